/*
 * Turns a colour text into a Color in one of two ways: a leading '#' selects the hexadecimal
 * parser, anything else is looked up in a fixed name table. The two never mix, so a malformed '#'
 * text fails at once without trying the names.
 */
#include "engine/system/ColorUtility.h"

#include <array>
#include <cstdint>

#include "engine/system/TextCase.h"

namespace {

struct NamedColor {
    const char* name;
    std::uint8_t r, g, b;
};

// The basic HTML colour names and their common aliases.
constexpr std::array<NamedColor, 21> kNames = {{
    {"black", 0, 0, 0},       {"white", 255, 255, 255},  {"red", 255, 0, 0},
    {"lime", 0, 255, 0},      {"blue", 0, 0, 255},       {"yellow", 255, 255, 0},
    {"cyan", 0, 255, 255},    {"aqua", 0, 255, 255},     {"magenta", 255, 0, 255},
    {"fuchsia", 255, 0, 255}, {"silver", 192, 192, 192}, {"gray", 128, 128, 128},
    {"grey", 128, 128, 128},  {"maroon", 128, 0, 0},     {"olive", 128, 128, 0},
    {"green", 0, 128, 0},     {"purple", 128, 0, 128},   {"teal", 0, 128, 128},
    {"navy", 0, 0, 128},      {"orange", 255, 165, 0},   {"brown", 165, 42, 42},
}};

// Returns 0 to 15, or -1 for any other character, which callers must test before using the value
// in arithmetic.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view digits = text.substr(1);
        const std::size_t n = digits.size();
        if (n != 3 && n != 4 && n != 6 && n != 8) return false;
        // Alpha starts at 255 and is overwritten only when the text has a fourth channel, so
        // "#RGB" and "#RRGGBB" come out opaque.
        std::array<int, 4> channel = {0, 0, 0, 255};
        const bool shortForm = n <= 4;
        // One digit per channel in the short form, two in the long: 3 digits give 3 channels, 8
        // give 4.
        const std::size_t count = shortForm ? n : n / 2;
        for (std::size_t i = 0; i < count; ++i) {
            if (shortForm) {
                const int d = HexDigit(digits[i]);
                if (d < 0) return false;
                // Doubling a digit is d * 16 + d, so "#F80" gives 255, 136, 0.
                channel[i] = d * 17;  // "F" stands for "FF"
            } else {
                const int hi = HexDigit(digits[2 * i]);
                const int lo = HexDigit(digits[2 * i + 1]);
                if (hi < 0 || lo < 0) return false;
                channel[i] = hi * 16 + lo;
            }
        }
        // Assigned only once every digit has parsed, which keeps the caller's colour untouched on
        // failure.
        color =
            Color32(static_cast<std::uint8_t>(channel[0]), static_cast<std::uint8_t>(channel[1]),
                    static_cast<std::uint8_t>(channel[2]), static_cast<std::uint8_t>(channel[3]));
        return true;
    }
    // The whole text must match, ignoring case; spaces are not trimmed and an empty text matches
    // nothing.
    for (const auto& named : kNames) {
        if (engine::text::EqualsIgnoreCase(text, named.name)) {
            color = Color32(named.r, named.g, named.b, 255);
            return true;
        }
    }
    return false;
}
