/*
 * Reads and sets the clock values held in the World's TimeState; the clocks are not advanced here.
 * Access goes through T(), which asks World::Get() for the state, so the first use of a clock can
 * boot the engine. The scaled time and delta switch to their fixed-step values while inFixedStep
 * is set.
 */
#include "engine/runtime/Time.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/detail/World.h"
#include "engine/system/Trace.h"

using engine::detail::World;

namespace {
engine::detail::TimeState& T() {
    return World::Get().time;
}
}  // namespace

float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    // The same call therefore suits both kinds of update: script code inside a fixed step sees the
    // step's own clock without asking for it.
    return T().inFixedStep ? T().fixedTime : T().time;
}
float Time::deltaTime() {
    return T().inFixedStep ? T().fixedDeltaTime : static_cast<float>(T().deltaTime);
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(T().unscaledDeltaTime);
}
float Time::smoothDeltaTime() {
    return static_cast<float>(T().smoothDeltaTime);
}
float Time::timeScale() {
    return T().timeScale;
}

void Time::timeScale(float value) {
    // Written as a negated comparison so that NaN is refused too; value < 0 would let it through.
    if (!(value >= 0.0f)) {
        Debug::LogError("Time.timeScale must be a positive number or 0, not {}", value);
        return;
    }
    if (T().timeScale == value) return;
    T().timeScale = value;
    Trace::Write("timescale", {{"value", value}});
}

float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::fixedDeltaTime(float value) {
    // Negative values and NaN both end up as 0.
    T().fixedDeltaTime = value > 0.0f ? value : 0.0f;
}
float Time::fixedTime() {
    return static_cast<float>(T().fixedTime);
}
float Time::fixedUnscaledDeltaTime() {
    return static_cast<float>(T().fixedUnscaledDeltaTime);
}
float Time::maximumDeltaTime() {
    return T().maximumDeltaTime;
}
void Time::maximumDeltaTime(float value) {
    // Zero, negative values and NaN are ignored and the old cap stays.
    if (value > 0.0f) T().maximumDeltaTime = value;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return T().realtime;
}
long Time::frameCount() {
    return T().frameCount;
}
int Time::targetFrameRate() {
    return T().targetFrameRate;
}
void Time::targetFrameRate(int value) {
    T().targetFrameRate = value;
}
bool Time::inFixedTimeStep() {
    return T().inFixedStep;
}
