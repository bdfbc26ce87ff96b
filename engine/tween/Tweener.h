// A tween of one value of type T from its current value to an end value, through a getter and
// a setter. Depends on engine/tween/Tween.h and the TweenValue traits of T.
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // Use the factories (Tweens::To and the shortcuts); they register the tween to run.
    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration, kDefaultEase),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          endInput_(std::move(endValue)) {}

    // Runs backwards: from the end value (or current + end value when `relative`) to the value
    // it has now; the property jumps to the start at once.
    Tweener& From(bool relative = false) {
        if (HasStarted()) return *this;
        T now = getter_();
        start_ = relative ? TweenValue<T>::Add(now, endInput_) : endInput_;
        endInput_ = now;
        fromSet_ = true;
        fromReversed_ = true;
        setter_(start_);
        return *this;
    }
    // Starts from `from` (or current + `from` when `relative`) instead of the current value.
    Tweener& From(const T& from, bool setImmediately = true, bool relative = false) {
        if (HasStarted()) return *this;
        start_ = relative ? TweenValue<T>::Add(getter_(), from) : from;
        fromSet_ = true;
        fromReversed_ = false;
        if (setImmediately) setter_(start_);
        return *this;
    }
    // Rounds every value set (whole units).
    Tweener& SetSnapping(bool snapping) {
        snapping_ = snapping;
        return *this;
    }
    // Changes the end value; before the tween starts only.
    Tweener& ChangeEndValue(const T& endValue) {
        if (!HasStarted()) endInput_ = endValue;
        return *this;
    }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    // Lets a kind of tween adjust its start and end values when it starts (rotation modes).
    virtual void AdjustStartup(T& /*start*/, T& /*end*/) {}

    bool Startup() override {
        if (!fromSet_) start_ = getter_();
        end_ = (IsRelative() && !fromReversed_) ? TweenValue<T>::Add(start_, endInput_) : endInput_;
        AdjustStartup(start_, end_);
        change_ = TweenValue<T>::Sub(end_, start_);
        return true;
    }

    void Apply(double position, int cycle) override {
        float e = EasedFraction(CycleTime(position, cycle));
        T from = start_;
        T to = end_;
        if (GetLoopType() == LoopType::Incremental && cycle > 0) {
            T offset = TweenValue<T>::Scale(change_, static_cast<float>(cycle));
            from = TweenValue<T>::Add(from, offset);
            to = TweenValue<T>::Add(to, offset);
        }
        T v = TweenValue<T>::Lerp(from, to, e);
        if (snapping_) v = TweenValue<T>::Round(v);
        setter_(v);
    }

    float SpeedDistance() const override {
        if (HasStarted()) return TweenValue<T>::Distance(start_, end_);
        T s = fromSet_ ? start_ : getter_();
        T e = (IsRelative() && !fromReversed_) ? TweenValue<T>::Add(s, endInput_) : endInput_;
        return TweenValue<T>::Distance(s, e);
    }

private:
    Getter getter_;
    Setter setter_;
    T endInput_;
    T start_{};
    T end_{};
    T change_{};
    bool fromSet_ = false;
    bool fromReversed_ = false;
    bool snapping_ = false;
};

// A tween that drives a function of its eased progress; the shortcuts for paths, jumps,
// punches, shakes and typed texts build on it.
class ActionTween : public Tween {
public:
    using StartupFn = std::function<bool()>;          // false cancels (kills) the tween
    using ApplyFn = std::function<void(float, int)>;  // eased fraction, cycle
    using DistanceFn = std::function<float()>;        // for speed-based durations

    ActionTween(float duration, Ease ease, ApplyFn apply, StartupFn startup = {},
                DistanceFn distance = {})
        : Tween(duration, ease),
          apply_(std::move(apply)),
          startup_(std::move(startup)),
          distance_(std::move(distance)) {}

protected:
    bool Startup() override { return !startup_ || startup_(); }
    void Apply(double position, int cycle) override {
        if (apply_) apply_(EasedFraction(CycleTime(position, cycle)), cycle);
    }
    float SpeedDistance() const override { return distance_ ? distance_() : 0.0f; }

private:
    ApplyFn apply_;
    StartupFn startup_;
    DistanceFn distance_;
};
