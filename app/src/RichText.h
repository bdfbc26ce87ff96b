// The game's rich-text tags in console lines: <color=NAME>, <color=#RRGGBB> (the forms of
// ColorUtility) and </color>, <b> and </b>. Depends on the engine's ColorUtility.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace app {

// With `ansi`, the tags become terminal colours and bold (restored at their closing tag and
// reset at the end of the text); without, they are removed. Other tags, colour values that are
// not colours and closing tags without an opening one stay as they are.
std::string RenderRichText(std::string_view text, bool ansi);

// Whether a console on `out` should colour its lines: `out` is a terminal and NO_COLOR is
// unset or empty.
bool WantsColour(std::FILE* out);

}  // namespace app
