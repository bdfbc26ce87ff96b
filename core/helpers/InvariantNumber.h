// Culture-free number texts shared by the core helpers: '.' before decimals, ',' between
// thousands, whatever the process locale. Depends on the standard library only.
#pragma once

#include <string>
#include <string_view>

namespace core::detail {

// `value` rounded half away from zero (on its exact decimal expansion) to `decimals` places,
// with ',' between thousands when `groups`. Negative zero prints as "0"; the non-finite values
// print as "NaN", "Infinity" and "-Infinity".
std::string FormatFixed(double value, int decimals, bool groups);

// The shortest text that reads back as the same float ("0.1", "1e+20", "NaN", "Infinity").
std::string FormatFloat(float value);

// Reads a decimal number: blanks around it, an optional sign, digits with an optional '.' and
// fraction, an optional exponent; ',' between integer digits when `allowThousands`; "NaN",
// "Infinity" and "-Infinity" too. False when the text is anything else. Too large values give
// an infinity.
bool ParseDouble(std::string_view text, double& out, bool allowThousands);
bool ParseFloat(std::string_view text, float& out);

}  // namespace core::detail
