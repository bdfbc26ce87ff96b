#include "platform/sim/EngineLink.h"

namespace platform::detail {

int AddServicePump(std::function<void()>) {
    return -1;
}
void RemoveServicePump(int) {}
void PostToMainThread(std::function<void()> fn) {
    fn();
}
void SetApplicationPaused(bool) {}
double RealtimeSinceStartup() {
    return 0;
}

}  // namespace platform::detail
