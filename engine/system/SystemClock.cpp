/*
 * Holds one atomic time value, read without a lock. It moves only when it is set, and the process
 * reset puts it back to 0.
 */
#include "engine/system/SystemClock.h"

#include <atomic>

#include "engine/system/ProcessReset.h"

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

namespace {
const ProcessReset::Entry kProcessReset{"SystemClock", [] { engine::detail::SetSystemNow(0.0); }};
}  // namespace
