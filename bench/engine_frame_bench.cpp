// One frame of the engine with 10,000 components that have a frame update and 1,000 live
// routines waiting a frame each, plus the same frame with components that have no update.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {
class Mover : public ScriptComponent {
public:
    float x = 0.0f;
    void Update() override { x += Time::deltaTime(); }
};

class Still : public ScriptComponent {};

class Looper : public ScriptComponent {
public:
    long steps = 0;
    Routine Loop() {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
};

void Build(int components, int routines, bool withUpdate) {
    Engine::Boot();
    Debug::SetConsoleEnabled(false);
    for (int i = 0; i < components; ++i) {
        GameObject* g = GameObject::Create("c");
        if (withUpdate) {
            g->AddComponent<Mover>();
        } else {
            g->AddComponent<Still>();
        }
    }
    for (int i = 0; i < routines; ++i) {
        auto* l = GameObject::Create("r")->AddComponent<Looper>();
        l->StartRoutine(l->Loop());
    }
    Engine::Step(1.0f / 60.0f);  // starts and first-frame work out of the measurement
}

void BM_FrameUpdatesAndRoutines(benchmark::State& state) {
    Build(10000, 1000, true);
    for (auto _ : state) Engine::Step(1.0f / 60.0f);
    Engine::Shutdown();
}
BENCHMARK(BM_FrameUpdatesAndRoutines)->Unit(benchmark::kMicrosecond);

void BM_FrameComponentsWithoutUpdate(benchmark::State& state) {
    Build(10000, 0, false);
    for (auto _ : state) Engine::Step(1.0f / 60.0f);
    Engine::Shutdown();
}
BENCHMARK(BM_FrameComponentsWithoutUpdate)->Unit(benchmark::kMicrosecond);
}  // namespace
