/*
 * Does the FieldJson work that needs no templates: text is parsed under JsonText's depth limit,
 * and refusals and mismatches go to the Debug log.
 */
#include "engine/system/FieldJson.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "engine/system/Debug.h"
#include "engine/system/JsonText.h"

namespace engine::detail {

std::string DemangledName(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free; when it fails, the mangled name
    // is used as it stands.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::optional<nlohmann::json> ParseJsonObject(std::string_view text, const char* typeName) {
    std::string problem;
    std::optional<nlohmann::json> doc = JsonText::Parse(text, &problem);
    if (!doc) {
        Debug::LogError("FieldJson: cannot read {} from JSON: {}", DemangledName(typeName),
                        problem);
        return std::nullopt;
    }
    // Text such as [1] parses but has no named fields; if let through, each field would count as
    // absent and the read would report success.
    if (!doc->is_object()) {
        Debug::LogError("FieldJson: cannot read {} from JSON: the text is not an object",
                        DemangledName(typeName));
        return std::nullopt;
    }
    return doc;
}

void WarnJsonMismatch(const std::string& path, const char* expected, const nlohmann::json& got) {
    Debug::LogWarning("FieldJson: field '{}' expects {} but holds {}; kept its value", path,
                      expected, JsonText::Dump(got).value_or(JsonText::DepthProblem()));
}

std::string DumpJson(const OrderedJson& doc, bool pretty) {
    // A document nested deeper than JsonText::kMaxDepth gives an empty string.
    return JsonText::Dump(doc, pretty ? 4 : -1).value_or("");
}

double FloatForJson(float f) {
    // The shortest text that reads back as f, read as a double: printing that double again
    // gives the same short text.
    char buf[32];
    // Widening 0.1f directly would give 0.10000000149011612; going through the text "0.1" gives
    // the double 0.1.
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = f;
    std::from_chars(buf, res.ptr, d);
    return d;
}

}  // namespace engine::detail
