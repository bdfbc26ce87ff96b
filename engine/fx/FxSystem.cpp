/*
 * Keeps a list of objects paired with their tickers and advances every live one in Update with
 * both the scaled and the unscaled frame time. Track fills the list and ignores a pair it already
 * holds; pairs whose object has died are skipped, then erased after the loop.
 */
#include "engine/fx/FxSystem.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace engine::detail {

FxSystem& FxSystem::Instance() {
    static FxSystem system;
    return system;
}

void FxSystem::Track(Object* object, FxTicker* ticker) {
    if (!registered_ && Engine::IsBooted()) {
        Engine::RegisterModule(this);
        registered_ = true;
    }
    for (auto& [o, t] : items_)
        if (t == ticker && o.get() == object) return;
    items_.emplace_back(Ref<Object>(object), ticker);
}

void FxSystem::Update() {
    float scaled = Time::deltaTime();
    float unscaled = Time::unscaledDeltaTime();
    // The count is taken first and each pair is copied, so a Track call made during FxAdvance may
    // grow the vector; what it adds waits for the next Update.
    std::size_t n = items_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto [object, ticker] = items_[i];
        if (object.alive()) ticker->FxAdvance(scaled, unscaled);
    }
    std::erase_if(items_, [](const auto& item) { return !item.first.alive(); });
}

void FxSystem::OnShutdown() {
    items_.clear();
    registered_ = false;
}

}  // namespace engine::detail
