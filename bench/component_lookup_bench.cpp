// GetComponent on an object with eight components besides its Transform: the first added,
// the last added, one it does not have, and a base class that the last one derives from; then
// each of the eight in turn, more types than an object remembers answers for.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

template <int N>
class Part : public ScriptComponent {};

class Special : public ScriptComponent {};
class MoreSpecial : public Special {};
class Absent : public ScriptComponent {};

GameObject* Build() {
    Engine::Boot();
    Debug::SetConsoleEnabled(false);
    GameObject* g = GameObject::Create("eight");
    g->AddComponent<Part<0>>();
    g->AddComponent<Part<1>>();
    g->AddComponent<Part<2>>();
    g->AddComponent<Part<3>>();
    g->AddComponent<Part<4>>();
    g->AddComponent<Part<5>>();
    g->AddComponent<Part<6>>();
    g->AddComponent<MoreSpecial>();
    return g;
}

template <class T>
void BM_GetComponent(benchmark::State& state) {
    GameObject* g = Build();
    for (auto _ : state) benchmark::DoNotOptimize(g->GetComponent<T>());
    Engine::Shutdown();
}
BENCHMARK(BM_GetComponent<Part<0>>)->Name("BM_GetComponent/hit_first");
BENCHMARK(BM_GetComponent<MoreSpecial>)->Name("BM_GetComponent/hit_last");
BENCHMARK(BM_GetComponent<Absent>)->Name("BM_GetComponent/miss");
BENCHMARK(BM_GetComponent<Special>)->Name("BM_GetComponent/base_of_last");

void BM_GetComponentEachOfEight(benchmark::State& state) {
    GameObject* g = Build();
    for (auto _ : state) {
        benchmark::DoNotOptimize(g->GetComponent<Part<0>>());
        benchmark::DoNotOptimize(g->GetComponent<Part<1>>());
        benchmark::DoNotOptimize(g->GetComponent<Part<2>>());
        benchmark::DoNotOptimize(g->GetComponent<Part<3>>());
        benchmark::DoNotOptimize(g->GetComponent<Part<4>>());
        benchmark::DoNotOptimize(g->GetComponent<Part<5>>());
        benchmark::DoNotOptimize(g->GetComponent<Part<6>>());
        benchmark::DoNotOptimize(g->GetComponent<MoreSpecial>());
    }
    state.SetItemsProcessed(state.iterations() * 8);
    Engine::Shutdown();
}
BENCHMARK(BM_GetComponentEachOfEight);

}  // namespace
