// Rich-text aware typing of a text: how much of it shows after n visible characters, keeping
// markup tags (<b>, </color>, <size=20>...) whole. Depends on the standard library.
#pragma once

#include <string>
#include <string_view>

namespace engine::detail {

// Visible characters of `text`: UTF-8 code points outside markup tags (every code point when
// `richText` is off).
int VisibleCharacterCount(std::string_view text, bool richText = true);
// `text` up to its first `count` visible characters, with every tag up to the next visible
// character; never splits a tag or a multi-byte character. The whole text when `count` covers it.
std::string TypedPrefix(std::string_view text, int count, bool richText = true);

}  // namespace engine::detail
