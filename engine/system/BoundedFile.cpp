#include "engine/system/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace {

std::string TooLarge(std::size_t maxBytes) {
    return fmt::format("is larger than {} MB", maxBytes >> 20);
}

// Why a file of this kind and size is refused, or "".
std::string Refusal(const struct stat& st, std::size_t maxBytes) {
    if (S_ISDIR(st.st_mode)) return "is a folder, not a file";
    if (!S_ISREG(st.st_mode)) return "is not a regular file";
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return TooLarge(maxBytes);
    return {};
}

std::string Unreadable() {
    return std::string("cannot be read: ") + std::strerror(errno);
}

}  // namespace

std::optional<std::string> ReadBoundedFile(const std::string& path, std::string* problem,
                                           std::size_t maxBytes) {
    std::string why;
    auto refuse = [&](std::string text) -> std::optional<std::string> {
        if (problem) *problem = std::move(text);
        return std::nullopt;
    };
    // Checked before opening (opening a device or pipe may block or act), then again on the
    // opened file, which may have been replaced in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return refuse(Unreadable());
    if (why = Refusal(st, maxBytes); !why.empty()) return refuse(why);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return refuse(Unreadable());
    if (::fstat(fd, &st) != 0 || !(why = Refusal(st, maxBytes)).empty()) {
        if (why.empty()) why = Unreadable();
        ::close(fd);
        return refuse(why);
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = Unreadable();
            break;
        }
        if (n == 0) break;
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            why = TooLarge(maxBytes);  // it grew while being read
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!why.empty()) return refuse(why);
    return text;
}
