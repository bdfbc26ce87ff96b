// A tween: one timed change (of a value, or a sequence of tweens) with its options and callbacks.
// Depends on engine/tween/Ease.h and engine/runtime (Ref, routines); TweenWorld runs it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Ease.h"

enum class LoopType {
    Restart,      // every cycle runs from the start value to the end value
    Yoyo,         // cycles alternate forwards and backwards
    Incremental,  // every cycle adds the change once more
};

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

namespace engine::detail {
class TweenWorld;
}

// Timing, options, callbacks and control shared by value tweens and sequences. A tween starts
// playing at the first tween update after its creation (its clock counts from there), waits out
// its delay, then runs its loops; when it completes it is killed unless auto-kill is off.
// Handles are shared pointers: a killed tween stays readable (IsActive() false) while held.
// Options are meant to be set before the tween starts (in the frame that creates it).
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // --- options ---
    Tween& SetDelay(float seconds);
    // `loops` cycles (-1 = without end; 0 is taken as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude);
    Tween& SetEase(Ease ease, float amplitude, float period);
    Tween& SetEase(EaseFunction curve);
    // true: runs on unscaled (real) time, ignoring the global time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    // The duration given at creation is a speed (units per second): the duration becomes the
    // distance from the start value to the end value divided by it. Refused (with a warning)
    // on sequences, whose length is that of their contents.
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetId(std::string id);
    // The object the tween acts on (for kills by target); `isAlive` tells whether it still
    // exists: once it reports false the tween is killed (silently in safe mode).
    Tween& SetTarget(const void* target, std::function<bool()> isAlive = {});
    // An engine object as the target: alive until it is destroyed.
    Tween& SetTarget(Object* target);
    // Ties the tween to an object's lifetime: killed once the object is destroyed (or once
    // `isAlive` reports false), whatever the safe mode.
    Tween& SetLink(Object* object);
    Tween& SetLink(std::function<bool()> isAlive);
    // Value tweens: the end value is taken relative to the start value. Others ignore it.
    virtual Tween& SetRelative(bool relative = true);

    // --- callbacks ---
    Tween& OnStart(Callback cb);         // once, when it first starts after its delay
    Tween& OnUpdate(Callback cb);        // after every update that moved it
    Tween& OnStepComplete(Callback cb);  // at the end of every cycle
    Tween& OnComplete(Callback cb);      // when all cycles are done
    Tween& OnKill(Callback cb);          // when it is killed (also after completing)

    // --- control (ignored on killed tweens and on tweens nested in a sequence) ---
    void Play();
    void Pause();
    void Restart(bool includeDelay = true);
    // Jumps to the end (the end of the current cycle for endless loops) and completes.
    void Complete();
    // Kills the tween; with `complete` it first jumps to the end and completes.
    void Kill(bool complete = false);

    // --- waiting in a routine ---
    // `co_await tween->WaitForCompletion();` resumes once the tween has completed or was
    // killed; WaitForKill once it was killed (completing with auto-kill kills it).
    WaitUntil WaitForCompletion();
    WaitUntil WaitForKill();

    // --- state ---
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsInSequence() const { return inSequence_; }
    bool HasStarted() const { return startedUp_; }
    // Seconds of one cycle, or of all cycles (infinity for endless loops); excludes the delay.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_; }
    bool IgnoresTimeScale() const { return ignoreTimeScale_; }
    const std::string& Id() const { return id_; }
    const void* Target() const { return target_; }
    Ease EaseType() const { return ease_; }

protected:
    Tween(float duration, Ease ease);

    // Captures what the tween needs when it starts (start values); false kills it.
    virtual bool Startup() { return true; }
    // Puts the tween at `position` seconds into cycle `cycle` (0-based).
    virtual void Apply(double position, int cycle) = 0;
    // For speed-based tweens: the distance to cover, read from the current state.
    virtual float SpeedDistance() const { return 0.0f; }
    virtual void OnKilled() {}

    // The eased fraction at `time` seconds into a cycle (honours the ease and its parameters).
    float EasedFraction(double time) const;
    // Time into the current cycle as the ease sees it (mirrored on backward yoyo cycles).
    double CycleTime(double position, int cycle) const;
    bool TargetAlive() const { return !targetAlive_ || targetAlive_(); }
    double CycleDuration() const { return duration_; }
    LoopType GetLoopType() const { return loopType_; }
    bool IsRelative() const { return relative_; }

private:
    friend class Sequence;
    friend class engine::detail::TweenWorld;

    double FullDuration() const;
    double FullPosition() const;
    // Standalone update by `dt` seconds.
    void Advance(double dt);
    // Moves to `target` seconds into the whole run (loops included), firing callbacks when
    // `callbacks` is set. Returns false when the tween was killed or moved by a callback.
    bool GotoFull(double target, bool callbacks);
    // Update driven by a parent sequence; the tween's delay is already in its placement.
    void SequencedGoto(double target, bool forward);
    bool DoStartup();
    void ResolveSpeedDuration();
    void MarkKilled();
    bool Fire(const Callback& cb);
    bool LinkAlive() const { return !linkAlive_ || linkAlive_(); }

    double duration_ = 0.0;
    float delay_ = 0.0f;
    double elapsedDelay_ = 0.0;
    bool delayDone_ = true;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    float overshoot_ = kDefaultOvershoot;
    float period_ = 0.0f;
    EaseFunction customEase_;
    bool ignoreTimeScale_ = false;
    bool speedBased_ = false;
    bool autoKill_ = true;
    bool relative_ = false;
    std::string id_;
    const void* target_ = nullptr;
    std::function<bool()> targetAlive_;
    std::function<bool()> linkAlive_;

    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    bool active_ = true;
    bool playing_ = true;
    bool startedUp_ = false;
    bool complete_ = false;
    bool inSequence_ = false;
    bool targetLost_ = false;
    std::weak_ptr<Tween> parent_;
    int completedLoops_ = 0;
    double position_ = 0.0;
    std::uint64_t moveSerial_ = 0;
};
