#include "engine/system/SystemClock.h"

#include <atomic>

namespace engine::detail {
namespace {
std::atomic<double> g_now{0.0};
}
double SystemNow() {
    return g_now.load(std::memory_order_relaxed);
}
void SetSystemNow(double realtimeSinceStartup) {
    g_now.store(realtimeSinceStartup, std::memory_order_relaxed);
}
}  // namespace engine::detail
