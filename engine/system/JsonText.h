// Bounded JSON text: the one way text from outside (files, remote texts, profiles) is parsed into
// a document and a document is written back to text. Documents nested deeper than kMaxDepth are
// refused both ways, so the recursive writer, comparer and copies cannot exhaust the stack, and
// every parser error (numbers out of a double's range too) becomes a refusal with a reason.
// Depends on nlohmann-json.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class JsonText {
public:
    // Deepest nesting of objects and arrays accepted ("[[1]]" is 2 deep, a plain value 0).
    static constexpr int kMaxDepth = 64;

    // The deepest nesting of '{' and '[' in a text, counted without parsing it (brackets inside
    // quoted texts do not count), so that a hostile text is refused before it is read.
    static int NestingDepth(std::string_view text);

    // The document, or none and the reason in `problem`: "nested deeper than 64 levels", or
    // "invalid JSON: " and the parser's message without its exception prefix.
    template <class Json = nlohmann::json>
    static std::optional<Json> Parse(std::string_view text, std::string* problem = nullptr) {
        if (NestingDepth(text) > kMaxDepth) {
            Refuse(problem, DepthProblem());
            return std::nullopt;
        }
        try {
            return Json::parse(text.begin(), text.end());
        } catch (const nlohmann::json::exception& e) {
            Refuse(problem, ParserProblem(e.what()));
            return std::nullopt;
        }
    }

    // The document as text (compact when indent < 0, invalid UTF-8 replaced), or none when it
    // is nested deeper than kMaxDepth.
    template <class Json>
    static std::optional<std::string> Dump(const Json& value, int indent = -1,
                                           char indentChar = ' ') {
        if (DeeperThan(value, kMaxDepth)) return std::nullopt;
        return value.dump(indent, indentChar, false, nlohmann::json::error_handler_t::replace);
    }

    // True when the document nests deeper than `depth`; looks no deeper than one level past it.
    template <class Json>
    static bool DeeperThan(const Json& value, int depth) {
        if (!value.is_structured()) return false;
        if (depth <= 0) return true;
        for (const auto& child : value)
            if (DeeperThan(child, depth - 1)) return true;
        return false;
    }

    static std::string DepthProblem();

private:
    static std::string ParserProblem(const std::string& what);
    static void Refuse(std::string* problem, std::string text) {
        if (problem) *problem = std::move(text);
    }
};
