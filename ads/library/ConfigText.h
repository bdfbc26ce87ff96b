// Safe reading of the ad library's configuration texts into records: a text nested too deeply
// or that is not a JSON object of the record gives the empty record and one error line, never
// an exception. Depends on JsonTool (field-name JSON) and the engine log.
#pragma once

#include <exception>
#include <string_view>

#include "core/data/JsonTool.h"
#include "engine/system/Debug.h"
#include "engine/system/JsonText.h"

namespace VQ_Library::NET {

class ConfigText {
public:
    // Deepest nesting of objects and arrays accepted in a configuration text.
    static constexpr int kMaxDepth = JsonText::kMaxDepth;

    // The deepest nesting of '{' and '[' outside quoted texts (0 for a plain value).
    static int NestingDepth(std::string_view text);

    // The record read from text; the empty record T{} when the text is empty, nested deeper
    // than kMaxDepth, or not a JSON object (each but the empty text logged as an error naming
    // `what`).
    template <class T>
    static T Read(std::string_view text, std::string_view what) {
        if (IsBlank(text)) return T{};
        if (NestingDepth(text) > kMaxDepth) {
            Debug::LogError(
                "[VQ AD] {} refused: nested deeper than {} levels; using the empty "
                "configuration",
                what, kMaxDepth);
            return T{};
        }
        try {
            if (auto record = VQ_Library::Common::JsonTool::DeserializeObject<T>(text))
                return *record;
        } catch (const std::exception& e) {
            Debug::LogError("[VQ AD] {} unreadable: {}", what, e.what());
            return T{};
        }
        Debug::LogError("[VQ AD] {} is not a valid JSON object; using the empty configuration",
                        what);
        return T{};
    }

    // True for a text of white space only (or none).
    static bool IsBlank(std::string_view text);
};

}  // namespace VQ_Library::NET
