// The navigation module of the engine: owns the walkable grid of the running engine and moves
// the enabled agents once per frame, after the components' updates. Created on first use.
// Depends on EngineModule, NavGrid and NavMeshAgent.
#pragma once

#include <vector>

#include "engine/nav/NavGrid.h"
#include "engine/runtime/EngineModule.h"

class NavMeshAgent;

namespace engine::detail {

class NavSystem final : public EngineModule {
public:
    // The system of the running engine, created (and registered with it) on first use.
    static NavSystem& Get();
    // The system when one exists and its engine still runs; none otherwise.
    static NavSystem* Existing();

    NavGrid& grid() { return grid_; }
    void Add(NavMeshAgent* agent);
    void Remove(NavMeshAgent* agent);

    void Update() override;
    void OnShutdown() override { shutDown_ = true; }

private:
    NavGrid grid_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshAgent*> ticking_;
    bool registered_ = false;
    bool shutDown_ = false;
};

}  // namespace engine::detail
