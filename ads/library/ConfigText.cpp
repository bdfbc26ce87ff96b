/*
 * Backs the two checks that ConfigText::Read makes before it parses a text.
 */
#include "ads/library/ConfigText.h"

#include <algorithm>
#include <cctype>

#include "core/data/JsonTool.h"

namespace VQ_Library::NET {

int ConfigText::NestingDepth(std::string_view text) {
    return Common::JsonTool::NestingDepth(text);
}

bool ConfigText::IsBlank(std::string_view text) {
    // all_of is true for an empty range, so empty text counts as blank.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace VQ_Library::NET
