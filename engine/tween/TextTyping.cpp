#include "engine/tween/TextTyping.h"

#include <cctype>

namespace engine::detail {

namespace {

// Length of the markup tag starting at `i`, or 0 when the '<' there is plain text. A tag is
// "<" + optional "/" + a letter or "#" + anything but "<" up to the next ">".
std::size_t TagLength(std::string_view text, std::size_t i) {
    if (text[i] != '<') return 0;
    std::size_t j = i + 1;
    if (j < text.size() && text[j] == '/') ++j;
    if (j >= text.size()) return 0;
    unsigned char c = static_cast<unsigned char>(text[j]);
    if (!std::isalpha(c) && c != '#') return 0;
    for (; j < text.size(); ++j) {
        if (text[j] == '<') return 0;
        if (text[j] == '>') return j - i + 1;
    }
    return 0;
}

// Bytes of the UTF-8 character starting at `i`.
std::size_t CharLength(std::string_view text, std::size_t i) {
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

int VisibleCharacterCount(std::string_view text, bool richText) {
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t tag = richText ? TagLength(text, i) : 0;
        if (tag) {
            i += tag;
            continue;
        }
        i += CharLength(text, i);
        ++count;
    }
    return count;
}

std::string TypedPrefix(std::string_view text, int count, bool richText) {
    std::size_t i = 0;
    int shown = 0;
    while (i < text.size()) {
        std::size_t tag = richText ? TagLength(text, i) : 0;
        if (tag) {
            i += tag;
            continue;
        }
        if (shown >= count) break;
        i += CharLength(text, i);
        ++shown;
    }
    return std::string(text.substr(0, i));
}

}  // namespace engine::detail
