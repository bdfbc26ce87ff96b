/*
 * Measures nesting on the raw text, before any parsing, and words the reasons for a refusal.
 */
#include "engine/system/JsonText.h"

#include <algorithm>

#include <fmt/format.h>

int JsonText::NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == '}' || c == ']') && depth > 0) {
            // Stray closers never take the depth below zero: "]][[" gives 2, where a negative
            // depth would hide the openers.
            --depth;
        }
    }
    return deepest;
}

std::string JsonText::DepthProblem() {
    return fmt::format("nested deeper than {} levels", kMaxDepth);
}

std::string JsonText::ParserProblem(const std::string& what) {
    // nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
    auto close = what.find("] ");
    // Only a prefix at the very start is cut; other messages stay whole.
    return "invalid JSON: " + (what.rfind("[json.exception.", 0) == 0 && close != std::string::npos
                                   ? what.substr(close + 2)
                                   : what);
}
