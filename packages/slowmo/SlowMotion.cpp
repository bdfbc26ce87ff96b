/*
 * Refuses an unusable scale before touching the clock; a scale of 0.5 gives physics steps of 0.01
 * s.
 */
#include "packages/slowmo/SlowMotion.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"

void SlowMotion::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        Debug::LogError("SlowMotion::SetTimeScale: refused time scale {}", scale);
        return;
    }
    Time::timeScale(scale);
    Time::fixedDeltaTime(kBaseFixedStep * scale);
}
