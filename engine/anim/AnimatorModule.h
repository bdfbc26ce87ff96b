// The engine module that updates every enabled animator: Normal and UnscaledTime ones after
// the frame's updates, AnimatePhysics ones in each fixed step. Depends on Animator, Engine.
#pragma once

#include <vector>

#include "engine/runtime/EngineModule.h"

class Animator;

namespace engine::detail {

class AnimatorModule final : public EngineModule {
public:
    // An animator joins when enabled and leaves when disabled or destroyed; the module
    // registers itself with the engine on the first join after each boot.
    static void Add(Animator* animator);
    static void Remove(Animator* animator);

    void FixedStep(float fixedDt) override;
    void Update() override;
    void OnShutdown() override;
    // Before the other modules of a hook point: root motion moves bodies before physics
    // simulates, and tweens or audio read the animated pose.
    int Order() const override { return -10; }

private:
    template <class F>
    void ForEach(F&& f);
    std::vector<Animator*> animators_;
    bool registered_ = false;
    int iterating_ = 0;
    bool holes_ = false;
};

}  // namespace engine::detail
