/*
 * Forwards each call straight to the engine's static functions and keeps no state of its own, so
 * the simulated SDKs can use them without including the engine headers.
 */
#include "platform/sim/EngineLink.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace platform::detail {

int AddServicePump(std::function<void()> pump) {
    return Engine::AddServicePump(std::move(pump));
}
void RemoveServicePump(int id) {
    Engine::RemoveServicePump(id);
}
void PostToMainThread(std::function<void()> fn) {
    Engine::PostToMainThread(std::move(fn));
}
void SetApplicationPaused(bool paused) {
    Engine::SetApplicationPaused(paused);
}
double RealtimeSinceStartup() {
    return Time::realtimeSinceStartupAsDouble();
}

}  // namespace platform::detail
