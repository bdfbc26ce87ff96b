// The tweening library's entry points: set-up, value tweens, delayed calls, sequences, kills
// and queries. Depends on the tween types in engine/tween/; shortcuts for engine objects live
// in TransformTweens.h, ComponentTweens.h and ui/UiTweens.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenWorld.h"
#include "engine/tween/Tweener.h"

// What Tweens::Init returns: the capacity can be set right after.
class TweenSetup {
public:
    // Room for this many tweens and sequences; more still run (the capacity grows).
    TweenSetup& SetCapacity(int tweeners, int sequences);
};

namespace Tweens {

// Sets the library up. Safe mode kills tweens whose target was destroyed without logging an
// error. Tween objects are never reused while a handle holds them, so recycling only records
// the choice. A second call changes the settings and keeps the running tweens.
TweenSetup& Init(bool recycleAllByDefault = false, bool useSafeMode = true,
                 LogBehaviour logBehaviour = LogBehaviour::Default);
void SetTweensCapacity(int tweeners, int sequences);
bool IsSafeMode();

// Registers a tween built by a shortcut so that it runs; returns it.
template <class T>
std::shared_ptr<T> Run(std::shared_ptr<T> tween) {
    engine::detail::TweenWorld::Instance().Add(tween);
    return tween;
}

// A tween of any value through a getter and a setter, from its current value to `endValue`
// over `duration` seconds (a speed with SetSpeedBased).
template <class T>
std::shared_ptr<Tweener<T>> To(typename Tweener<T>::Getter getter,
                               typename Tweener<T>::Setter setter, T endValue, float duration) {
    return Run(std::make_shared<Tweener<T>>(std::move(getter), std::move(setter),
                                            std::move(endValue), duration));
}

// A tween of a free value from `from` to `to`; every update passes the value to `onValue`.
template <class T>
std::shared_ptr<Tweener<T>> Value(T from, T to, float duration,
                                  std::type_identity_t<std::function<void(T)>> onValue) {
    auto value = std::make_shared<T>(from);
    return To<T>([value] { return *value; },
                 [value, cb = std::move(onValue)](const T& v) {
                     *value = v;
                     if (cb) cb(v);
                 },
                 std::move(to), duration);
}

// Calls `callback` after `delay` seconds (scaled time unless `ignoreTimeScale`).
TweenPtr DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale = false);

// A new, empty sequence.
SequencePtr MakeSequence();

// Kills tweens (not those nested in sequences); with `complete` they first complete.
// Each returns how many were killed.
int KillAll(bool complete = false);
int KillByTarget(const void* target, bool complete = false);
int KillById(const std::string& id, bool complete = false);

bool IsTweening(const void* target);
int TotalActiveTweens();
int TotalPlayingTweens();

// Advances the library by hand (the engine does it every frame); for tools and tests that
// drive time themselves.
void ManualUpdate(float scaledDeltaTime, float unscaledDeltaTime);

}  // namespace Tweens
