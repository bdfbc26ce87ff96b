/*
 * Chooses between the engine's scaled and unscaled clocks and ties the physics step to a motion
 * time scale. The getters ask UnscaledMode on each call, so they switch clocks as soon as the flag
 * or the time scale changes. SetMotionTimeScale remembers the original step and
 * ResetMotionTimeScale restores and forgets it.
 */
#include "hero/addon/mvTime.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/runtime/Time.h"
#include "engine/system/ProcessReset.h"
#include "hero/addon/AddonUtility.h"

namespace com::torvane::games {

std::optional<float>& mvTime::MotionBaseStep() {
    static std::optional<float> step;
    return step;
}

bool mvTime::UnscaledMode() {
    // At a scale of 1 the scaled clock is read even with the flag set. Values of time() taken in
    // different modes come from different clocks, so their difference is not an elapsed time.
    return UseUnscaledTime && Time::timeScale() != 1.0f;
}

float mvTime::timeScale() {
    return Time::timeScale();
}
void mvTime::timeScale(float value) {
    Time::timeScale(value);
}
float mvTime::deltaTime() {
    return UnscaledMode() ? Time::unscaledDeltaTime() : Time::deltaTime();
}
float mvTime::smoothDeltaTime() {
    return UnscaledMode() ? Time::unscaledDeltaTime() : Time::smoothDeltaTime();
}
float mvTime::fixedDeltaTime() {
    return UnscaledMode() ? Time::fixedUnscaledDeltaTime() : Time::fixedDeltaTime();
}
void mvTime::fixedDeltaTime(float value) {
    Time::fixedDeltaTime(value);
}
float mvTime::time() {
    return UnscaledMode() ? Time::unscaledTime() : Time::time();
}

void mvTime::SetMotionTimeScale(float s) {
    if (!(s >= 0.0f)) {
        Time::timeScale(s);  // logs the refusal
        return;
    }
    std::optional<float>& base = MotionBaseStep();
    // Stored once, before the step is changed: from 0.02, a scale of 0.5 gives 0.01 and a
    // following 0.25 gives 0.005, not 0.0025.
    if (!base) base = Time::fixedDeltaTime();
    Time::timeScale(s);
    Time::fixedDeltaTime(*base * s);
}

void mvTime::ResetMotionTimeScale() {
    std::optional<float>& base = MotionBaseStep();
    if (base) Time::fixedDeltaTime(*base);
    // Forgetting the base lets the next motion scale start from whatever step is then in force.
    base.reset();
    Time::timeScale(1.0f);
}

float mvTime::GetNormalizedTime(Animator* animator, int layer, int digits) {
    if (!animator) return 0.0f;
    AnimatorStateInfo info = animator->IsInTransition(layer)
                                 ? animator->GetNextAnimatorStateInfo(layer)
                                 : animator->GetCurrentAnimatorStateInfo(layer);
    // At 2 digits, 2.375 becomes 0.375 and then 0.38; a fraction of 0.999 rounds up to 1, so the
    // result can reach 1.
    return RoundToDigits(std::fmod(info.normalizedTime, 1.0f), digits);
}

// Clears this class's own state without writing the engine's time scale or physics step.
void mvTime::Reset() {
    UseUnscaledTime = false;
    MotionBaseStep().reset();
}

}  // namespace com::torvane::games

namespace {
const ProcessReset::Entry kProcessReset{"mvTime", com::torvane::games::mvTime::Reset};
}  // namespace
