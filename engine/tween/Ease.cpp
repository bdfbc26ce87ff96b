#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2.0f;

float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Elastic oscillation at fraction t (0 to 1), starting at rest and ending at 1.
float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float a = std::max(amplitude, 1.0f);
    float s = period / (2.0f * kPi) * std::asin(1.0f / a);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period) + 1.0f;
}

// Blinks between 0 and 1, `overshoot` (rounded, at least 1) times rising, ending on 1.
float FlashCurve(float t, float overshoot) {
    float count = std::max(1.0f, std::round(overshoot));
    return std::fabs(std::sin(t * (count - 0.5f) * kPi));
}

}  // namespace

float Easing::Evaluate(Ease ease, float time, float duration, float overshoot, float period) {
    if (duration <= 0.0f) return 1.0f;
    float t = std::clamp(time / duration, 0.0f, 1.0f);
    if (ease == Ease::Unset) ease = kDefaultEase;
    switch (ease) {
        case Ease::Unset:
        case Ease::Custom:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2.0f * t * t;
            return -2.0f * t * t + 4.0f * t - 1.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 1.0f - 0.5f * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        case Ease::InExpo:
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InElastic: {
            float p = period > 0.0f ? period : 0.3f;
            return 1.0f - OutElastic(1.0f - t, overshoot, p);
        }
        case Ease::OutElastic: {
            float p = period > 0.0f ? period : 0.3f;
            return OutElastic(t, overshoot, p);
        }
        case Ease::InOutElastic: {
            float p = period > 0.0f ? period : 0.45f;
            if (t < 0.5f) return 0.5f * (1.0f - OutElastic(1.0f - 2.0f * t, overshoot, p));
            return 0.5f * OutElastic(2.0f * t - 1.0f, overshoot, p) + 0.5f;
        }
        case Ease::InBack:
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            float s = overshoot * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
            return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
        case Ease::Flash:
            return FlashCurve(t, overshoot);
        case Ease::InFlash:
            return FlashCurve(t * t, overshoot);
        case Ease::OutFlash:
            return FlashCurve(1.0f - (1.0f - t) * (1.0f - t), overshoot);
        case Ease::InOutFlash: {
            float u = t < 0.5f ? 2.0f * t * t : -2.0f * t * t + 4.0f * t - 1.0f;
            return FlashCurve(u, overshoot);
        }
    }
    return t;
}

float Easing::Evaluate(const EaseFunction& curve, float fraction) {
    float t = std::clamp(fraction, 0.0f, 1.0f);
    return curve ? curve(t) : t;
}

float Easing::Value(float from, float to, float fraction, Ease ease) {
    return from + (to - from) * Evaluate(ease, fraction);
}

float Easing::Value(float from, float to, float fraction, const EaseFunction& curve) {
    return from + (to - from) * Evaluate(curve, fraction);
}
