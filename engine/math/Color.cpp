/*
 * Blends colours and converts them between RGB, HSV and byte channels. The two HSV conversions
 * mirror each other by splitting the hue circle into six sectors, and ToByte does the clamping and
 * rounding for Color32.
 */
#include "engine/math/Color.h"

#include <cmath>

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, MathUtil::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return a + (b - a) * t;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    // Hue wraps, so 1.25 acts as 0.25. Repeat may return 1 itself, making hh 6; the % 6 folds that
    // back to sector 0.
    float hh = MathUtil::Repeat(h, 1.0f) * 6.0f;
    int sector = static_cast<int>(std::floor(hh)) % 6;
    float f = hh - std::floor(hh);
    // With h = 0.5 and s = v = 1 the sector is 3, f = 0, p = 0 and q = 1, which gives cyan.
    float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    float mx = MathUtil::Max(MathUtil::Max(c.r, c.g), c.b);
    float mn = MathUtil::Min(MathUtil::Min(c.r, c.g), c.b);
    float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    // Greys have no hue, so 0 is reported and the divisions by d are avoided.
    if (d <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hh;
    if (mx == c.r)
        hh = (c.g - c.b) / d;
    else if (mx == c.g)
        hh = 2.0f + (c.b - c.r) / d;
    else
        hh = 4.0f + (c.r - c.g) / d;
    // Around red the quotient can be negative: magenta gives hh = -1, which wraps to 5/6.
    h = MathUtil::Repeat(hh / 6.0f, 1.0f);
}

bool operator==(const Color& x, const Color& y) {
    return Vector4(x) == Vector4(y);
}

namespace {
std::uint8_t ToByte(float f) {
    return static_cast<std::uint8_t>(std::lround(MathUtil::Clamp01(f) * 255.0f));
}
}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 x, Color32 y, float t) {
    t = MathUtil::Clamp01(t);
    auto l = [t](std::uint8_t p, std::uint8_t q) {
        // The cast truncates: halfway from 0 to 255 is 127.5, stored as 127, where ToByte would
        // round to 128.
        return static_cast<std::uint8_t>(p + (q - p) * t);
    };
    return {l(x.r, y.r), l(x.g, y.g), l(x.b, y.b), l(x.a, y.a)};
}
