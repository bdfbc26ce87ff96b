/*
 * Forwards the library's free functions to the single TweenWorld, which owns the settings and the
 * running tweens. Factories build a tween and pass it through Run, which adds it to the world.
 * Kills and queries work on the snapshot from Live, so they include paused tweens unless they test
 * IsPlaying, and leave out nested ones.
 */
#include "engine/tween/Tweens.h"

#include <vector>

using engine::detail::TweenWorld;

TweenSetup& TweenSetup::SetCapacity(int tweeners, int sequences) {
    Tweens::SetTweensCapacity(tweeners, sequences);
    return *this;
}

namespace Tweens {

TweenSetup& Init(bool recycleAllByDefault, bool useSafeMode, LogBehaviour logBehaviour) {
    static TweenSetup setup;
    auto& world = TweenWorld::Instance();
    world.settings.recycleAllByDefault = recycleAllByDefault;
    world.settings.useSafeMode = useSafeMode;
    world.settings.logBehaviour = logBehaviour;
    if (world.initialised) {
        // The new log level is already stored, so it decides whether this message appears.
        TweenWorld::Info("the library was set up again; running tweens are kept");
    }
    world.initialised = true;
    return setup;
}

void SetTweensCapacity(int tweeners, int sequences) {
    TweenWorld::Instance().SetCapacity(tweeners, sequences);
}

bool IsSafeMode() {
    return TweenWorld::Instance().settings.useSafeMode;
}

TweenPtr DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale) {
    // With no apply function the tween only lets time pass. The callback can be attached after Run
    // because adding a tween does not advance it.
    auto t = Run(std::make_shared<ActionTween>(delay, Ease::Linear, nullptr));
    t->OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
    return t;
}

SequencePtr MakeSequence() {
    return Run(std::make_shared<Sequence>());
}

namespace {

template <class Pred>
int KillWhere(Pred pred, bool complete) {
    int n = 0;
    for (auto& t : TweenWorld::Instance().Live()) {
        // Checked again because a callback of an earlier kill may have ended a later tween in the
        // snapshot; that one is not counted.
        if (!t->IsActive() || !pred(*t)) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

}  // namespace

int KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

int KillByTarget(const void* target, bool complete) {
    // Without this, null would match every tween whose Target() is null.
    if (!target) return 0;
    return KillWhere([target](const Tween& t) { return t.Target() == target; }, complete);
}

int KillById(const std::string& id, bool complete) {
    return KillWhere([&id](const Tween& t) { return t.Id() == id; }, complete);
}

bool IsTweening(const void* target) {
    for (auto& t : TweenWorld::Instance().Live())
        if (t->Target() == target && t->IsPlaying()) return true;
    return false;
}

int TotalActiveTweens() {
    return static_cast<int>(TweenWorld::Instance().Live().size());
}

int TotalPlayingTweens() {
    int n = 0;
    for (auto& t : TweenWorld::Instance().Live())
        if (t->IsPlaying()) ++n;
    return n;
}

void ManualUpdate(float scaledDeltaTime, float unscaledDeltaTime) {
    // Runs the same Update as the engine module, so calling it while the engine also runs frames
    // advances the tweens twice.
    TweenWorld::Instance().Update(scaledDeltaTime, unscaledDeltaTime);
}

}  // namespace Tweens
