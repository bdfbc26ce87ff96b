// The canvas refresh the engine runs after the late updates, on a screen canvas of 200
// rectangles (20 panels of 9 items each, nested in a root panel): unchanged, after one item
// moved, and after the root panel was resized (which re-lays every rectangle).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

struct Layout {
    RectTransform* root = nullptr;
    std::vector<RectTransform*> items;
};

Layout Build() {
    Engine::Boot();
    Debug::SetConsoleEnabled(false);
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->transform();
    Layout out;
    out.root = RectTransform::Create("Root", canvas);
    out.root->anchorMin({0.0f, 0.0f});
    out.root->anchorMax({1.0f, 1.0f});
    out.root->sizeDelta({-20.0f, -20.0f});
    for (int p = 0; p < 20; ++p) {
        RectTransform* panel = RectTransform::Create("Panel", out.root->transform());
        panel->anchorMin({0.05f * float(p), 0.0f});
        panel->anchorMax({0.05f * float(p + 1), 1.0f});
        panel->sizeDelta({-4.0f, -4.0f});
        for (int i = 0; i < 9; ++i) {
            RectTransform* item = RectTransform::Create("Item", panel->transform());
            item->anchorMin({0.0f, 1.0f - 0.1f * float(i + 1)});
            item->anchorMax({1.0f, 1.0f - 0.1f * float(i)});
            item->sizeDelta({-2.0f, -2.0f});
            item->anchoredPosition({0.0f, 1.0f});
            out.items.push_back(item);
        }
    }
    Canvas::ForceUpdateCanvases();
    return out;
}

void BM_CanvasRefreshUnchanged(benchmark::State& state) {
    Build();
    for (auto _ : state) Canvas::ForceUpdateCanvases();
    Engine::Shutdown();
}
BENCHMARK(BM_CanvasRefreshUnchanged)->Unit(benchmark::kMicrosecond);

void BM_CanvasRefreshOneItemMoved(benchmark::State& state) {
    Layout layout = Build();
    float x = 0.0f;
    for (auto _ : state) {
        layout.items[100]->anchoredPosition({x += 1.0f, 1.0f});
        Canvas::ForceUpdateCanvases();
    }
    Engine::Shutdown();
}
BENCHMARK(BM_CanvasRefreshOneItemMoved)->Unit(benchmark::kMicrosecond);

void BM_CanvasRefreshRootResized(benchmark::State& state) {
    Layout layout = Build();
    float d = -20.0f;
    for (auto _ : state) {
        layout.root->sizeDelta({d -= 1.0f, -20.0f});
        Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(layout.items[150]->GetWorldCorners());
    }
    Engine::Shutdown();
}
BENCHMARK(BM_CanvasRefreshRootResized)->Unit(benchmark::kMicrosecond);

// Reading every item's world corners on an unchanged canvas, as pointer hit tests do.
void BM_WorldCornersOfEveryItem(benchmark::State& state) {
    Layout layout = Build();
    for (auto _ : state)
        for (RectTransform* item : layout.items) benchmark::DoNotOptimize(item->GetWorldCorners());
    Engine::Shutdown();
}
BENCHMARK(BM_WorldCornersOfEveryItem)->Unit(benchmark::kMicrosecond);

}  // namespace
