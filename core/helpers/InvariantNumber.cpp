/*
 * Converts numbers to text and back without consulting the process locale. The fixed-decimal
 * formatter rounds by hand on a string of digits, while the shortest-text formatter and the parser
 * rest on std::to_chars and std::from_chars. Parsing checks the shape first and builds a
 * normalized copy for from_chars; the float reader then narrows what the double reader yields. The
 * functions share no state.
 */
#include "core/helpers/InvariantNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include <fmt/format.h>

namespace core::detail {

namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Expects a NaN or an infinity. Callers test std::isfinite first, since a finite value would also
// come out as one of the infinity texts.
std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// Adds one to the last digit of a plain digit string (carrying into a new leading digit).
void IncrementDigits(std::string& digits) {
    // The test happens before the decrement, so the unsigned index stops cleanly at 0. "199"
    // becomes "200" and returns early; "999" becomes "000" and falls through to the insert, giving
    // "1000".
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return;
        }
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

// Works on the magnitude and puts the sign back last. For 1234.75 with one decimal and groups, the
// digits are "12347" and the next digit is 5, so they become "12348" and the result is "1,234.8".
std::string FormatFixed(double value, int decimals, bool groups) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (decimals < 0) decimals = 0;
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);

    // A double has at most (53 - binary exponent) fractional binary digits, and as many decimal
    // ones; printing that many is exact, so the rounding below sees the true value.
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    // For large values the second term can be negative; decimals + 1 still guarantees a '.' and
    // one digit past the cut, which the rounding reads.
    const int exactDigits = std::max(decimals + 1, 53 - exponent + 1);
    std::string text = fmt::format("{:.{}f}", magnitude, exactDigits);

    const auto dot = text.find('.');
    std::string digits = text.substr(0, dot) + text.substr(dot + 1, decimals);
    // One digit settles the rounding because the text is exact: 5 or more means the dropped part
    // is at least half a unit.
    const char next = text[dot + 1 + decimals];
    if (next >= '5') IncrementDigits(digits);

    // Split from the end, because a carry may have added a leading digit: 9.96 with one decimal
    // goes from "99" to "100", which splits into "10" and "0".
    std::string integer = digits.substr(0, digits.size() - decimals);
    std::string fraction = digits.substr(digits.size() - decimals);
    if (groups) {
        std::string grouped;
        const int n = static_cast<int>(integer.size());
        for (int i = 0; i < n; ++i) {
            // A comma goes before a digit when the count of digits left is a multiple of three:
            // "1234567" gets one at i = 1 and i = 4.
            if (i > 0 && (n - i) % 3 == 0) grouped += ',';
            grouped += integer[i];
        }
        integer = std::move(grouped);
    }
    std::string out = integer;
    if (decimals > 0) out += "." + fraction;
    // Tested after rounding, so -0.04 with one decimal prints as "0.0" without a sign.
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    if (negative && !allZero) out.insert(out.begin(), '-');
    return out;
}

std::string FormatFloat(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    // The shortest form of a float fits well within 32 characters, so the error code is not
    // checked.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// `out` is written only on success. The special names are matched by exact case before the digit
// scan.
bool ParseDouble(std::string_view text, double& out, bool allowThousands) {
    std::string_view s = Trim(text);
    if (s == "NaN") return out = std::numeric_limits<double>::quiet_NaN(), true;
    if (s == "Infinity" || s == "+Infinity")
        return out = std::numeric_limits<double>::infinity(), true;
    if (s == "-Infinity") return out = -std::numeric_limits<double>::infinity(), true;

    // Checks the shape, and copies it without group separators for from_chars.
    std::string plain;
    std::size_t i = 0;
    // from_chars takes no leading '+', so only a '-' is copied.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') plain += '-';
        ++i;
    }
    // Counts integer and fraction digits together, so "5." and ".5" pass while "." alone fails.
    int digits = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            plain += c;
            ++digits;
        } else if (c == ',' && allowThousands && digits > 0) {
            // Group sizes are not checked: "1,2,34" reads as 1234. A comma before the first digit
            // ends the scan and fails the parse.
            continue;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        plain += '.';
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) plain += s[i];
    }
    if (digits == 0) return false;
    // 'E' is copied as 'e', which the search in the out-of-range branch relies on. A mark with no
    // digits after it, as in "1e", is rejected.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
        int expDigits = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++expDigits) plain += s[i];
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;

    double value = 0.0;
    auto res = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large gives an infinity, too small a zero, of the text's sign.
        const bool negative = plain.front() == '-';
        const auto e = plain.find('e');
        const bool tiny = e != std::string::npos && plain[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        if (negative) value = -value;
    } else if (res.ec != std::errc() || res.ptr != plain.data() + plain.size()) {
        return false;
    }
    out = value;
    return true;
}

// Group separators are refused here, so a comma inside the text makes it fail. "1e39" fits a
// double but not a float, and gives infinity.
bool ParseFloat(std::string_view text, float& out) {
    double d = 0.0;
    if (!ParseDouble(text, d, false)) return false;
    // Out of float range reads as an infinity (a plain conversion would be undefined).
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
        d = d > 0 ? std::numeric_limits<double>::infinity()
                  : -std::numeric_limits<double>::infinity();
    out = static_cast<float>(d);
    return true;
}

}  // namespace core::detail
