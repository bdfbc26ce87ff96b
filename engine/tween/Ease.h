// Easing curves of the tweening library and an evaluator usable without a tween.
// Depends on nothing but the standard library.
#pragma once

#include <functional>

// The easing families. Each maps the elapsed fraction of a tween (0 to 1) to the fraction of
// the change applied; Back and Elastic overshoot, Flash blinks.
enum class Ease {
    Unset,  // take the library's default ease
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    Custom,  // a curve given as a function
};

// The one place that names the library's default ease; tweens created without an ease use it.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Default overshoot of the Back family; also the Elastic amplitude and the Flash count.
inline constexpr float kDefaultOvershoot = 1.70158f;

// A custom easing curve: elapsed fraction (0 to 1) to applied fraction.
using EaseFunction = std::function<float(float)>;

class Easing {
public:
    // The eased fraction at `time` of `duration` seconds. `overshootOrAmplitude` is the Back
    // overshoot, the Elastic amplitude (at least 1) or the number of flashes (rounded, at least
    // 1); `period` is the Elastic period as a share of the duration (0 = the ease's own: 0.3,
    // or 0.45 for in-out). A duration of 0 or less gives 1. Unset evaluates the default ease;
    // Custom without a curve evaluates as Linear.
    static float Evaluate(Ease ease, float time, float duration,
                          float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);
    // The eased fraction at `fraction` (0 to 1) of a tween.
    static float Evaluate(Ease ease, float fraction) { return Evaluate(ease, fraction, 1.0f); }
    static float Evaluate(const EaseFunction& curve, float fraction);
    // The value between `from` and `to` at `fraction` under the ease (unclamped for overshoots).
    static float Value(float from, float to, float fraction, Ease ease = kDefaultEase);
    static float Value(float from, float to, float fraction, const EaseFunction& curve);
};
