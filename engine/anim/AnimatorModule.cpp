/*
 * Keeps the list of enabled animators and advances each with the time step that its update mode
 * asks for. Add and Remove reach one shared module instance, while the engine calls the hooks on
 * that same instance. Both may be called by an animator's handlers in the middle of a walk, so
 * ForEach and Remove cooperate to keep the list's indexes steady.
 */
#include "engine/anim/AnimatorModule.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/system/ProcessReset.h"

namespace engine::detail {

namespace {
AnimatorModule& Module() {
    static AnimatorModule module;
    return module;
}
}  // namespace

void AnimatorModule::Add(Animator* animator) {
    AnimatorModule& m = Module();
    if (!m.registered_) {
        Engine::RegisterModule(&m);
        m.registered_ = true;
    }
    if (std::find(m.animators_.begin(), m.animators_.end(), animator) == m.animators_.end())
        m.animators_.push_back(animator);
}

void AnimatorModule::Remove(Animator* animator) {
    AnimatorModule& m = Module();
    auto it = std::find(m.animators_.begin(), m.animators_.end(), animator);
    if (it == m.animators_.end()) return;
    // Erasing during a walk would shift later animators down and make the loop skip one, so the
    // slot is emptied and ForEach removes it afterwards.
    if (m.iterating_ > 0) {
        *it = nullptr;
        m.holes_ = true;
    } else {
        m.animators_.erase(it);
    }
}

// Walks may nest; the counter lets the outermost one alone compact the list. Indexing, unlike
// iterators, survives a reallocation by Add.
template <class F>
void AnimatorModule::ForEach(F&& f) {
    ++iterating_;
    // Animators enabled by a handler during the walk join it at the end.
    for (size_t i = 0; i < animators_.size(); ++i)
        if (Animator* a = animators_[i]) f(*a);
    if (--iterating_ == 0 && holes_) {
        animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr),
                         animators_.end());
        holes_ = false;
    }
}

void AnimatorModule::FixedStep(float fixedDt) {
    ForEach([&](Animator& a) {
        if (a.updateMode() == AnimatorUpdateMode::AnimatePhysics) a.ModuleUpdate(fixedDt);
    });
}

void AnimatorModule::Update() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    ForEach([&](Animator& a) {
        switch (a.updateMode()) {
            case AnimatorUpdateMode::Normal:
                a.ModuleUpdate(scaled);
                break;
            case AnimatorUpdateMode::UnscaledTime:
                a.ModuleUpdate(unscaled);
                break;
            case AnimatorUpdateMode::AnimatePhysics:
                break;
        }
    });
}

// Clearing the registered flag makes the next Add register the module again.
void AnimatorModule::OnShutdown() {
    animators_.clear();
    registered_ = false;
    holes_ = false;
}

}  // namespace engine::detail

namespace {
const ProcessReset::Entry kProcessReset{"RootMotionBodyMover",
                                        [] { engine::detail::SetRootMotionBodyMover(nullptr); }};
}  // namespace
