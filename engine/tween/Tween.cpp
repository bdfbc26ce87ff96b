/*
 * Drives one tween through its delay, start, cycles, completion and kill. Advance handles
 * standalone tweens and SequencedGoto nested ones; both start the tween on first use through
 * DoStartup, then hand a time over the whole run to GotoFull. That turns the time into a cycle and
 * a position, lets the virtual Apply write the value, and fires callbacks. Because a callback may
 * kill or move the same tween, every move or kill raises moveSerial_, and code that has just run a
 * callback stops when the number has changed.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenWorld.h"

namespace {

// Time differences below this are taken as equal (float frame times add up unevenly).
constexpr double kTimeEpsilon = 1e-5;
// Most cycle ends reported one by one in a single update; beyond that only the last counts.
constexpr int kMaxCyclesPerUpdate = 1000;

}  // namespace

Tween::Tween(float duration, Ease ease) : duration_(std::max(0.0f, duration)), ease_(ease) {}

Tween& Tween::SetDelay(float seconds) {
    // Locked once started or nested, since a sequence already counts the delay in the tween's
    // placement.
    if (startedUp_ || inSequence_) return *this;
    delay_ = std::max(0.0f, seconds);
    elapsedDelay_ = 0.0;
    delayDone_ = delay_ <= 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (startedUp_) return *this;
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    // A nested tween needs a finite length, so endless loops become a single cycle here.
    if (inSequence_ && loops_ < 0) loops_ = 1;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease == Ease::Unset ? kDefaultEase : ease;
    // Resets both parameters, so the overloads below must call this first and store their own
    // values afterwards.
    overshoot_ = kDefaultOvershoot;
    period_ = 0.0f;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
    SetEase(ease);
    overshoot_ = overshootOrAmplitude;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    SetEase(ease);
    overshoot_ = amplitude;
    period_ = period;
    return *this;
}

Tween& Tween::SetEase(EaseFunction curve) {
    // An empty curve falls back to the default ease, so Ease::Custom always comes with a callable.
    // The test must precede the move on the next line.
    ease_ = curve ? Ease::Custom : kDefaultEase;
    customEase_ = std::move(curve);
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (speedBased && dynamic_cast<const Sequence*>(this)) {
        // A sequence has no distance of its own: its length comes from what it holds.
        engine::detail::TweenWorld::Warn(
            "a sequence cannot be speed-based; make the tweens inside it speed-based");
        return *this;
    }
    if (!startedUp_ && !inSequence_) speedBased_ = speedBased;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const void* target, std::function<bool()> isAlive) {
    target_ = target;
    targetAlive_ = std::move(isAlive);
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    // The check captures a Ref by value, so it can still be asked after the object is destroyed.
    Ref<Object> ref(target);
    return SetTarget(target, [ref] { return ref.alive(); });
}

Tween& Tween::SetLink(Object* object) {
    Ref<Object> ref(object);
    return SetLink([ref] { return ref.alive(); });
}

WaitUntil Tween::WaitForCompletion() {
    // The condition holds a shared pointer, keeping the tween readable until the wait ends, even
    // if the caller drops its handle.
    auto self = shared_from_this();
    return WaitUntil([self] { return !self->active_ || self->complete_; });
}

WaitUntil Tween::WaitForKill() {
    auto self = shared_from_this();
    return WaitUntil([self] { return !self->active_; });
}

Tween& Tween::SetLink(std::function<bool()> isAlive) {
    linkAlive_ = std::move(isAlive);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (!startedUp_) relative_ = relative;
    return *this;
}

Tween& Tween::OnStart(Callback cb) {
    onStart_ = std::move(cb);
    return *this;
}
Tween& Tween::OnUpdate(Callback cb) {
    onUpdate_ = std::move(cb);
    return *this;
}
Tween& Tween::OnStepComplete(Callback cb) {
    onStepComplete_ = std::move(cb);
    return *this;
}
Tween& Tween::OnComplete(Callback cb) {
    onComplete_ = std::move(cb);
    return *this;
}
Tween& Tween::OnKill(Callback cb) {
    onKill_ = std::move(cb);
    return *this;
}

void Tween::Play() {
    if (active_ && !inSequence_) playing_ = true;
}

void Tween::Pause() {
    if (active_ && !inSequence_) playing_ = false;
}

void Tween::Restart(bool includeDelay) {
    if (!active_ || inSequence_) return;
    if (startedUp_) {
        // Tells a GotoFull that is still running callbacks that its move is outdated. A restart
        // from OnComplete thus also skips the auto-kill. startedUp_ stays set, so the start values
        // are kept and OnStart does not fire again.
        ++moveSerial_;
        // Back to the start value, without callbacks.
        completedLoops_ = 0;
        position_ = 0.0;
        complete_ = false;
        if (TargetAlive()) Apply(0.0, 0);
    }
    complete_ = false;
    playing_ = true;
    if (includeDelay) {
        elapsedDelay_ = 0.0;
        delayDone_ = delay_ <= 0.0f;
    }
}

void Tween::Complete() {
    if (!active_ || inSequence_ || complete_) return;
    delayDone_ = true;
    if (!startedUp_ && !DoStartup()) return;
    // An endless run has no end to jump to, so it is cut after the current cycle: with 3 cycles
    // completed, loops_ becomes 4.
    if (loops_ < 0) loops_ = completedLoops_ + 1;
    GotoFull(FullDuration(), true);
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (inSequence_) {
        engine::detail::TweenWorld::Warn("a tween inside a sequence is controlled by its sequence");
        return;
    }
    if (complete && !complete_) {
        Complete();
        // Completing may already have killed the tween, through auto-kill or a callback.
        if (!active_) return;
    }
    MarkKilled();
}

float Tween::Duration(bool includeLoops) const {
    double d = duration_;
    // Until startup, duration_ still holds the speed, so the length is estimated from the current
    // distance: 10 units at speed 4 give 2.5 seconds.
    if (speedBased_ && !startedUp_) {
        float speed = static_cast<float>(duration_);
        d = speed > 0.0f ? SpeedDistance() / speed : 0.0;
    }
    if (!includeLoops) return static_cast<float>(d);
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(d * loops_);
}

float Tween::Elapsed(bool includeLoops) const {
    return static_cast<float>(includeLoops ? FullPosition() : position_);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    double total = includeLoops ? FullDuration() : duration_;
    if (std::isinf(total)) return 0.0f;
    // A zero-length run has no fraction to compute, so it counts as either not begun or done.
    if (total <= 0.0) return complete_ ? 1.0f : 0.0f;
    return static_cast<float>(std::clamp(Elapsed(includeLoops) / total, 0.0, 1.0));
}

float Tween::EasedFraction(double time) const {
    if (ease_ == Ease::Custom) {
        // Custom curves take a fraction from 0 to 1, while the built-in eases take time and
        // duration.
        double t = duration_ > 0.0 ? time / duration_ : 1.0;
        return Easing::Evaluate(customEase_, static_cast<float>(t));
    }
    return Easing::Evaluate(ease_, static_cast<float>(time), static_cast<float>(duration_),
                            overshoot_, period_);
}

double Tween::CycleTime(double position, int cycle) const {
    // Odd cycles run backwards under Yoyo: with a 2 second cycle, position 0.5 in cycle 1 reads as
    // 1.5.
    if (loopType_ == LoopType::Yoyo && cycle % 2 == 1) return duration_ - position;
    return position;
}

double Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return duration_ * loops_;
}

double Tween::FullPosition() const {
    // On completion completedLoops_ equals loops_ and position_ is a full cycle, so the sum below
    // would count one cycle too many: 3 loops of 2 seconds would give 8 instead of 6.
    if (complete_) return FullDuration();
    return completedLoops_ * duration_ + position_;
}

void Tween::ResolveSpeedDuration() {
    if (!speedBased_) return;
    double speed = duration_;
    if (speed > 0.0) {
        duration_ = SpeedDistance() / speed;
    } else {
        engine::detail::TweenWorld::Warn(
            "a speed-based tween needs a speed above 0; it ends at once");
        duration_ = 0.0;
    }
    // duration_ now holds seconds; clearing the flag prevents a second division.
    speedBased_ = false;
}

bool Tween::DoStartup() {
    if (startedUp_) return true;
    if (!Startup()) {
        MarkKilled();
        return false;
    }
    // Runs after Startup, so the distance can use the captured start values, and before OnStart,
    // so that callback sees the real duration.
    ResolveSpeedDuration();
    startedUp_ = true;
    return Fire(onStart_);
}

bool Tween::Fire(const Callback& cb) {
    if (!cb) return active_;
    std::uint64_t serial = moveSerial_;
    Callback keep = cb;  // the callback may replace itself
    keep();
    // False means the callback killed or moved the tween, and the caller must not touch its state
    // any further.
    return active_ && serial == moveSerial_;
}

void Tween::Advance(double dt) {
    if (!active_ || !playing_ || complete_) return;
    if (!delayDone_) {
        elapsedDelay_ += dt;
        if (elapsedDelay_ + kTimeEpsilon < delay_) return;
        // Time beyond the delay goes into the first cycle: a 0.5 second delay reached at 0.53
        // leaves 0.03.
        dt = std::max(0.0, elapsedDelay_ - delay_);
        delayDone_ = true;
    }
    if (!startedUp_) {
        std::uint64_t serial = moveSerial_;
        if (!DoStartup() || serial != moveSerial_) return;
    }
    GotoFull(FullPosition() + dt, true);
}

bool Tween::GotoFull(double target, bool callbacks) {
    std::uint64_t serial = ++moveSerial_;
    auto moved = [&] { return !active_ || serial != moveSerial_; };
    double total = FullDuration();
    target = std::max(0.0, target);
    bool done = false;
    int cycle = 0;
    double pos = 0.0;
    if (duration_ <= 0.0) {
        done = true;
        if (loops_ < 0) loops_ = 1;
        cycle = loops_ - 1;
    } else if (target >= total - kTimeEpsilon) {
        done = true;
        cycle = loops_ - 1;
        pos = duration_;
    } else {
        double q = target / duration_;
        double r = std::round(q);
        // Snaps to a cycle boundary within the tolerance: with 0.5 second cycles, target 1.499995
        // counts as the start of cycle 3, not the tail of cycle 2.
        if (std::fabs(q - r) * duration_ < kTimeEpsilon) q = r;
        cycle =
            static_cast<int>(std::min<double>(std::floor(q), std::numeric_limits<int>::max() - 1));
        pos = std::clamp(target - cycle * duration_, 0.0, duration_);
    }
    // Must be read before complete_ is cleared, because FullPosition depends on that flag.
    // Backward moves skip the cycle loop, so they report no finished cycles.
    bool forward = target >= FullPosition();
    if (complete_ && !done) complete_ = false;

    // Cycles finished on the way: each ends on its end value, then its step callback runs.
    int ended = done ? loops_ : cycle;
    if (forward && ended > completedLoops_) {
        // After a huge step only the latest cycle ends are reported: going from 0 to 5000 starts
        // at cycle 4000.
        int first = std::max(completedLoops_, ended - kMaxCyclesPerUpdate);
        for (int c = first; c < ended; ++c) {
            bool last = done && c == ended - 1;
            if (last) break;  // the final cycle ends below, with the complete callback
            Apply(duration_, c);
            // State is updated before the callback, so it sees the cycle as finished and may
            // restart or kill the tween.
            completedLoops_ = c + 1;
            position_ = 0.0;
            if (callbacks && !Fire(onStepComplete_)) return false;
            if (moved()) return false;
        }
    }
    // The last cycle is not counted until after OnUpdate, so that FullPosition is still correct
    // inside that callback.
    completedLoops_ = done ? std::max(0, loops_ - 1) : cycle;
    position_ = pos;
    Apply(pos, done ? loops_ - 1 : cycle);
    if (callbacks && !Fire(onUpdate_)) return false;
    if (!done) return !moved();

    completedLoops_ = loops_;
    position_ = duration_;
    complete_ = true;
    if (callbacks) {
        if (!Fire(onStepComplete_)) return false;
        if (!Fire(onComplete_)) return false;
    }
    // Nested tweens stay active after completing, because SequencedGoto ignores inactive ones and
    // the sequence may move them again.
    if (autoKill_ && !inSequence_ && active_) MarkKilled();
    return !moved();
}

void Tween::SequencedGoto(double target, bool forward) {
    if (!active_ || targetLost_) return;
    if (!TargetAlive()) {
        targetLost_ = true;  // the rest of the sequence goes on without it
        return;
    }
    if (!startedUp_) {
        // Rewinding over a tween that never started has nothing to undo, and starting it here
        // would capture start values at the wrong moment.
        if (!forward) return;
        if (!DoStartup()) return;
    }
    // Callbacks fire only on forward moves; rewinding is silent.
    GotoFull(target, forward);
}

void Tween::MarkKilled() {
    if (!active_) return;
    // Cleared before any hook or callback runs, so a Kill from inside OnKill returns at once and
    // OnKill fires only once.
    active_ = false;
    playing_ = false;
    ++moveSerial_;
    OnKilled();
    // silentKills suppresses only the user callback; the OnKilled hook has already run.
    if (onKill_ && !engine::detail::TweenWorld::Instance().silentKills) {
        Callback keep = onKill_;
        keep();
    }
}
