// Real time since start-up as the system services see it (web request delays). The frame loop
// feeds it through Trace::SetNow at each frame start; tests may set it directly.
// Depends on nothing.
#pragma once

namespace engine::detail {
double SystemNow();
void SetSystemNow(double realtimeSinceStartup);
}  // namespace engine::detail
