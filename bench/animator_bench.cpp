// One frame of 500 animators, each with 20 states and 5 events per state.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ScriptComponent.h"

namespace {

class Listener : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<Listener>& c) { c.Method("OnStep", &Listener::OnStep); }
    // Adds the event's argument, not one: the five events of a state add 0 + 1 + 2 + 3 + 4 = 10.
    void OnStep(int i) { calls += i; }
    long calls = 0;
};

std::shared_ptr<AnimatorController> BuildController() {
    auto c = std::make_shared<AnimatorController>("bench");
    c->AddParameter("Next", AnimatorControllerParameterType::Int);
    AnimatorStateMachine* m = c->AddLayer("Base Layer")->stateMachine();
    std::vector<AnimatorState*> states;
    for (int i = 0; i < 20; ++i) {
        AnimatorState* s = m->AddState("S" + std::to_string(i));
        // Lengths run from 0.5 for S0 to 1.45 for S19, so the states do not all take equally long.
        s->length = 0.5f + 0.05f * i;
        s->loop = true;
        s->rootVelocity = Vector3(0, 0, 1);
        for (int e = 0; e < 5; ++e) s->AddEvent(0.2f * e, "OnStep", e);
        states.push_back(s);
    }
    // A second loop, because each transition needs its target to exist already. The modulo closes
    // the ring: S19 leads back to S0.
    for (int i = 0; i < 20; ++i) {
        auto* t = states[i]->AddTransition(states[(i + 1) % 20]);
        t->hasExitTime = true;
        t->exitTime = 0.9f;
        t->duration = 0.1f;
        // Nothing here writes Next, so unless it starts at -1 the condition holds and the exit
        // time alone paces the ring.
        t->AddCondition(AnimatorConditionMode::NotEqual, -1, "Next");
    }
    return c;
}

void BM_AnimatorFrame(benchmark::State& state) {
    Engine::Boot();
    auto controller = BuildController();
    for (int i = 0; i < 500; ++i) {
        GameObject* g = GameObject::Create("Animated");
        g->AddComponent<Listener>();
        auto* a = g->AddComponent<Animator>();
        a->runtimeAnimatorController(controller);
        a->applyRootMotion(true);
        // Speeds spread from 0.5 to 1.498, which pulls the animators out of step so their
        // transitions do not all fall in one frame.
        a->speed(0.5f + 0.002f * i);
    }
    // An untimed frame keeps first-frame work out of the measurement.
    Engine::Step(1.0f / 60);
    for (auto _ : state) Engine::Step(1.0f / 60);
    Engine::Shutdown();
}
BENCHMARK(BM_AnimatorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
