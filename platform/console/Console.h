// Simulated in-game debug console and options panel: it is only started, and the start is
// recorded. Depends on platform/sim (trace).
#pragma once

namespace platform::console {

void Start();
bool IsStarted();

}  // namespace platform::console
