/*
 * Keeps the current context behind a mutex and hands out shared ownership, so a caller's copy
 * outlives a replacement.
 */
#include "platform/sim/Context.h"

#include <mutex>

namespace platform::detail {

namespace {
std::mutex gMutex;
std::shared_ptr<Context> gCurrent;
}  // namespace

std::shared_ptr<Context> CurrentContext() {
    std::lock_guard lock(gMutex);
    return gCurrent;
}

void SetCurrentContext(std::shared_ptr<Context> context) {
    // Declared outside the locked block so that the old context is released after unlocking; its
    // destructors may then call CurrentContext without deadlocking.
    std::shared_ptr<Context> old;
    {
        std::lock_guard lock(gMutex);
        old = std::move(gCurrent);
        gCurrent = std::move(context);
    }
}

}  // namespace platform::detail
