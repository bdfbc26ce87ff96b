// The common shape of the shortcuts: a value tween of one property of an engine object, with
// the object as its target. Depends on engine/tween/Tweens.h and engine/runtime/Ref.h.
#pragma once

#include <memory>

#include "engine/runtime/Ref.h"
#include "engine/tween/Tweens.h"

namespace engine::detail {

// Reads and writes through a Ref, so a destroyed object is never touched; a missing object
// gives a warning and a tween that safe mode drops at its first update.
template <class T, class Obj, class Get, class Set>
std::shared_ptr<Tweener<T>> ObjectTween(Obj* obj, Get get, Set set, const T& to, float duration) {
    if (!obj) TweenWorld::Warn("a tween shortcut was given no target object");
    Ref<Obj> ref(obj);
    auto tw = Tweens::To<T>(
        [ref, get]() -> T {
            Obj* o = ref.get();
            return o ? get(*o) : T{};
        },
        [ref, set](const T& v) {
            if (Obj* o = ref.get()) set(*o, v);
        },
        to, duration);
    tw->SetTarget(obj);
    return tw;
}

}  // namespace engine::detail
