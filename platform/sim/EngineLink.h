// The simulated SDKs' few calls into the engine: service pumps, main-thread posts, the
// pause notices and real time. Depends on engine/runtime/Engine, engine/runtime/Time.
#pragma once

#include <functional>

namespace platform::detail {

int AddServicePump(std::function<void()> pump);
void RemoveServicePump(int id);
void PostToMainThread(std::function<void()> fn);
void SetApplicationPaused(bool paused);
double RealtimeSinceStartup();

}  // namespace platform::detail
