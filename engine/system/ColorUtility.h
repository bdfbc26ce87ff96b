// HTML colour texts: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal digits of either
// case) and a fixed table of common colour names. Depends on the math Color type.
#pragma once

#include <string_view>

#include "engine/math/Color.h"

class ColorUtility {
public:
    // True and the colour when the text is one of the forms above (forms without alpha are
    // opaque); false, with `color` untouched, for anything else.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color);
};
