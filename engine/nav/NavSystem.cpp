/*
 * Holds the single navigation module and ticks its agents. Get makes a new system when none exists
 * or the last was shut down, and registers it at the first call that finds the engine booted.
 */
#include "engine/nav/NavSystem.h"

#include <algorithm>
#include <memory>

#include "engine/nav/NavMeshAgent.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace engine::detail {

namespace {
std::unique_ptr<NavSystem> g_system;
}

NavSystem& NavSystem::Get() {
    if (!g_system || g_system->shutDown_) g_system = std::make_unique<NavSystem>();
    if (!g_system->registered_ && Engine::IsBooted()) {
        Engine::RegisterModule(g_system.get());
        g_system->registered_ = true;
    }
    return *g_system;
}

NavSystem* NavSystem::Existing() {
    return g_system && !g_system->shutDown_ ? g_system.get() : nullptr;
}

void NavSystem::Add(NavMeshAgent* agent) {
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) {
        agents_.push_back(agent);
    }
}

void NavSystem::Remove(NavMeshAgent* agent) {
    std::erase(agents_, agent);
    // The slot is nulled, not erased, so that Update's running loop neither skips an agent nor
    // calls one removed during another's tick.
    std::replace(ticking_.begin(), ticking_.end(), agent, static_cast<NavMeshAgent*>(nullptr));
}

void NavSystem::Update() {
    // Agents may be disabled or destroyed by what another one's move sets off.
    ticking_ = agents_;
    float dt = Time::deltaTime();
    for (size_t i = 0; i < ticking_.size(); ++i) {
        if (NavMeshAgent* a = ticking_[i]) a->Tick(dt);
    }
    ticking_.clear();
}

}  // namespace engine::detail
