// One frame of 5,000 running tweens: free float values advanced by the library alone, and
// transform moves, scales and rotations (a third each) inside a full engine frame.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 5000;
constexpr float kFrame = 1.0f / 60.0f;

void BM_FloatTweensOneFrame(benchmark::State& state) {
    Engine::Boot();
    Debug::SetConsoleEnabled(false);
    Tweens::Init(false, true, LogBehaviour::ErrorsOnly).SetCapacity(kTweens, 10);
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f + i, 2.0f)
            ->SetLoops(-1, LoopType::Yoyo);
    }
    Tweens::ManualUpdate(0.0f, 0.0f);  // starts them out of the measurement
    for (auto _ : state) {
        Tweens::ManualUpdate(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = Tweens::TotalPlayingTweens();
    Engine::Shutdown();
}
BENCHMARK(BM_FloatTweensOneFrame)->Unit(benchmark::kMicrosecond);

void BM_TransformTweensEngineFrame(benchmark::State& state) {
    Engine::Boot();
    Debug::SetConsoleEnabled(false);
    Tweens::Init(false, true, LogBehaviour::ErrorsOnly).SetCapacity(kTweens, 10);
    for (int i = 0; i < kTweens; ++i) {
        Transform* t = GameObject::Create("t")->transform();
        TweenPtr tween;
        switch (i % 3) {
            case 0:
                tween = Tweens::LocalMove(t, Vector3(1.0f * i, 2, 3), 2.0f);
                break;
            case 1:
                tween = Tweens::Scale(t, 2.0f, 2.0f);
                break;
            default:
                tween = Tweens::LocalRotate(t, Vector3(0, 90, 30), 2.0f);
                break;
        }
        tween->SetLoops(-1, LoopType::Yoyo);
    }
    Engine::Step(kFrame);  // starts them out of the measurement
    for (auto _ : state) Engine::Step(kFrame);
    state.counters["tweens"] = Tweens::TotalPlayingTweens();
    Engine::Shutdown();
}
BENCHMARK(BM_TransformTweensEngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
