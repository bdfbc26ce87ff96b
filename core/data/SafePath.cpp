/*
 * Decides whether a caller's path may be joined to a folder, by looking at the text alone; the
 * disk is not consulted.
 */
#include "core/data/SafePath.h"

namespace core::detail {

std::string UnsafePathReason(std::string_view path) {
    if (path.empty()) return "the path is empty";
    if (path.find('\0') != std::string_view::npos) return "the path contains a NUL character";
    if (path.front() == '/' || path.front() == '\\' || path.front() == '~')
        return "absolute paths are not allowed";
    if (path.size() >= 2 && path[1] == ':') return "absolute paths are not allowed";
    // Both separators count: a path may be written for either platform.
    std::size_t start = 0;
    // Compares whole segments, so "a/../b" is refused while "a..b" passes. With a trailing
    // separator the last segment is empty, which is accepted.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return "\"..\" is not allowed in a path";
        start = end + 1;
    }
    return {};
}

}  // namespace core::detail
