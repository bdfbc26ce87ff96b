#include "platform/sim/Log.h"

#include <cstdio>

namespace platform::detail {

void Log(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}
void LogWarning(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}
void LogError(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace platform::detail
