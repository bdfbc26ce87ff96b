#include "hero/addon/AddonUtility.h"

#include <cmath>

namespace com::torvane::games {

float RoundToDigits(float value, int digits) {
    if (!std::isfinite(value)) return value;
    if (digits < 0) digits = 0;
    if (digits > 15) digits = 15;
    // In double the product of a float and 10^digits is exact up to 12 digits, so a tie is a
    // tie of the float's own decimal expansion and not an artefact of the multiplication.
    const double scale = std::pow(10.0, digits);
    const double scaled = static_cast<double>(value) * scale;
    double rounded = std::round(scaled);  // halves away from zero
    if (std::fabs(scaled - std::trunc(scaled)) == 0.5) rounded = 2.0 * std::round(scaled * 0.5);
    return static_cast<float>(rounded / scale);
}

}  // namespace com::torvane::games
