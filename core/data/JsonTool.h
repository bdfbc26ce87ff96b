// JSON text helpers of the ad library: field-name records in and out (over FieldJson), a
// pretty printer, and writing JSON files under the app's data folder. Depends on FieldJson,
// Application and Debug.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/system/FieldJson.h"

namespace VQ_Library::Common {

class JsonTool {
public:
    // The indentation unit of FormatJson.
    static constexpr const char* INDENT_STRING = "    ";

    // A new T filled by field name (missing keys keep their defaults); none, with an error
    // line, when the text is not a JSON object.
    template <class T>
    static std::optional<T> DeserializeObject(std::string_view st) {
        return FieldJson::FromJson<T>(st);
    }
    template <class T>
    static std::string SerializeObject(const T& obj) {
        return FormatJson(FieldJson::ToJson(obj));
    }

    // Breaks lines after '{', '[' and ',' and before '}' and ']', indents by level and puts one
    // blank after ':', all outside quoted texts; every other character is copied as it is.
    static std::string FormatJson(std::string_view str);
    // The deepest nesting of objects and arrays in a JSON text, counted without parsing it
    // (brackets inside strings do not count) as JsonText does, so a hostile text is refused first.
    static int NestingDepth(std::string_view text);

    // Writes the text to <data folder>/<path>.json (created or replaced). `path` must be
    // relative and free of ".."; false, with an error line, when refused or not written.
    static bool CreateJsonFile(const std::string& path, const std::string& jsonString);
    static bool SaveJson(const std::string& path, const std::string& jsonString);
};

}  // namespace VQ_Library::Common
