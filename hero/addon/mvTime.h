// mvTime: the add-on's time source. It reads scaled time, or unscaled time while
// UseUnscaledTime is set and the game runs slowed or sped up, and offers a motion time scale
// that keeps the physics step in proportion to the time scale. Depends on engine/runtime
// (Time) and engine/anim (Animator).
#pragma once

#include <optional>

class Animator;

namespace com::torvane::games {

class mvTime {
public:
    // Read unscaled time whenever the time scale is not exactly 1.
    static inline bool UseUnscaledTime = false;

    static float timeScale();
    static void timeScale(float value);
    // The frame time: unscaled in unscaled mode, else scaled.
    static float deltaTime();
    // Unscaled frame time in unscaled mode, else the smoothed frame time.
    static float smoothDeltaTime();
    // The real time between the last two physics steps in unscaled mode, else the physics step.
    static float fixedDeltaTime();
    // Sets the physics step.
    static void fixedDeltaTime(float value);
    // Unscaled time since start in unscaled mode, else scaled time.
    static float time();

    // The time scale becomes s and the physics step the step in force before the first motion
    // scale, times s: repeated calls do not compound. A scale the engine refuses (negative or
    // not a number) changes nothing.
    static void SetMotionTimeScale(float s);
    // The physics step goes back to the step in force before the first motion scale (left as
    // it is when no motion scale was set), and the time scale becomes 1.
    static void ResetMotionTimeScale();

    // The fraction of the layer's state's normalized time (the next state's while the layer is
    // in a transition), rounded to `digits` decimals, halves to even. 0 without an animator.
    static float GetNormalizedTime(Animator* animator, int layer, int digits);

    // Process-wide state back to its start: unscaled mode off, no motion scale in force.
    static void Reset();

private:
    static bool UnscaledMode();
    static std::optional<float>& MotionBaseStep();
};

}  // namespace com::torvane::games
