/*
 * Turns the rich-text tags of a console line into terminal escape codes, or strips them, in one
 * pass from left to right. A stack of open colours and a count of open bold tags carry the
 * nesting, so a closing tag can bring back what was in force around it. Both are kept up without
 * ansi too, so that the same tags are recognised in either mode. WantsColour gives callers the
 * value to pass as ansi.
 */
#include "app/src/RichText.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/system/ColorUtility.h"

namespace app {
namespace {

constexpr const char* kDefaultColour = "\x1b[39m";
constexpr const char* kBold = "\x1b[1m";
constexpr const char* kNotBold = "\x1b[22m";
constexpr const char* kReset = "\x1b[0m";

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The terminal's own colours for the basic names, so that they follow its palette; any other
// colour as 24-bit RGB. Empty when the value is not a colour.
std::string ColourCode(std::string_view value) {
    // Matching quotes around the value are dropped, so "red" in quotes works like red. The length
    // test keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    static constexpr std::array<std::pair<const char*, int>, 10> kBasic = {{{"black", 30},
                                                                            {"red", 31},
                                                                            {"green", 32},
                                                                            {"yellow", 33},
                                                                            {"blue", 34},
                                                                            {"magenta", 35},
                                                                            {"cyan", 36},
                                                                            {"white", 37},
                                                                            {"grey", 90},
                                                                            {"gray", 90}}};
    // The names are tried before the general parser, which would otherwise turn them into fixed
    // RGB: red gives code 31, while #FF0000 gives 38;2;255;0;0.
    for (const auto& [name, code] : kBasic)
        if (EqualsIgnoreCase(value, name)) return fmt::format("\x1b[{}m", code);
    Color colour;
    if (!ColorUtility::TryParseHtmlString(value, colour)) return "";
    Color32 rgb = colour;
    return fmt::format("\x1b[38;2;{};{};{}m", int(rgb.r), int(rgb.g), int(rgb.b));
}

}  // namespace

std::string RenderRichText(std::string_view text, bool ansi) {
    std::string out;
    out.reserve(text.size() + 16);
    // Open colour tags: the code of each, or empty for one that stays as text.
    std::vector<std::string> colours;
    int bold = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        // Ordinary characters, and a '<' with no '>' after it, are copied one at a time.
        if (close == std::string_view::npos) {
            out += text[i++];
            continue;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        std::string_view whole = text.substr(i, close - i + 1);
        i = close + 1;
        // The length must exceed 6, so "<color=>" with no value is not taken as a colour tag and
        // stays as text.
        if (tag.size() > 6 && EqualsIgnoreCase(tag.substr(0, 6), "color=")) {
            // A value that is no colour is pushed as well, as an empty code. Its closing tag then
            // pairs with it and stays as text, instead of closing the colour around it.
            colours.push_back(ColourCode(tag.substr(6)));
            if (colours.back().empty())
                out += whole;
            else if (ansi)
                out += colours.back();
        } else if (EqualsIgnoreCase(tag, "/color") && !colours.empty()) {
            std::string closed = std::move(colours.back());
            colours.pop_back();
            if (closed.empty()) {
                out += whole;
            } else if (ansi) {
                // The colour around it again.
                std::string outer = kDefaultColour;
                // Searches from the innermost open tag outwards, passing over empty codes because
                // they changed nothing. In "<color=red>a<color=blue>b</color>c</color>" the first
                // closing tag emits red again for c, and the second finds no colour left and emits
                // the default.
                for (auto it = colours.rbegin(); it != colours.rend(); ++it)
                    if (!it->empty()) {
                        outer = *it;
                        break;
                    }
                out += outer;
            }
        } else if (EqualsIgnoreCase(tag, "b")) {
            ++bold;
            if (ansi) out += kBold;
        } else if (EqualsIgnoreCase(tag, "/b") && bold > 0) {
            // Only the closing tag that brings the count to zero ends bold, so in
            // "<b><b>x</b>y</b>" the y is still bold.
            if (--bold == 0 && ansi) out += kNotBold;
        } else {
            out += whole;
        }
    }
    bool open = bold > 0;
    // Tags left open would otherwise colour whatever the terminal prints next. Empty codes do not
    // count, as they emitted nothing.
    for (const std::string& code : colours) open |= !code.empty();
    if (ansi && open) out += kReset;
    return out;
}

bool WantsColour(std::FILE* out) {
    const char* noColour = std::getenv("NO_COLOR");
    if (noColour && *noColour) return false;
    // A null stream gives false before fileno is reached.
    return out && ::isatty(::fileno(out)) == 1;
}

}  // namespace app
