// Builders for the city's tests: a citizen template (simple melee AI, an enemy controller bound
// to its death, a trail), the pool "Citizen" holding it and the ground-hit effect, and waypoint
// areas. Depends on world/city, packages/pool, packages/tpc and the engine.
#pragma once

#include <string>
#include <vector>

#include "core/lifetime/LifetimeComponents.h"
#include "engine/Engine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "packages/pool/NamedPool.h"
#include "packages/tpc/SimpleMeleeAI.h"
#include "packages/tpc/WaypointArea.h"
#include "world/city/EnemyController.h"

namespace citytest {

// "CitizenMale": a simple melee AI (no agent: it stands where it is put) whose death event is
// bound to its EnemyController, as the scene's citizen is; "FloorHit0": a burst that despawns.
inline void RegisterTemplates() {
    Resources::RegisterTemplate("Test/CitizenMale", [] {
        GameObject* root = GameObject::Create("CitizenMale");
        auto* ai = root->AddComponent<tpc::SimpleMeleeAI>();
        auto* enemy = root->AddComponent<EnemyController>();
        ai->onDead.AddPersistentListener(enemy, "OnDead");
        GameObject* trail = GameObject::Create("Trail");
        trail->transform()->SetParent(root->transform(), false);
        enemy->trailRenderer = trail->AddComponent<TrailRenderer>();
        return root;
    });
    Resources::RegisterTemplate("Test/FloorHit0", [] {
        GameObject* root = GameObject::Create("FloorHit0");
        root->AddComponent<ParticleSystem>()->main().playOnAwake = false;
        root->AddComponent<AutoDespawn>();
        return root;
    });
}

// The pool "Citizen" with `preload` waiting citizens; without the citizen item when
// withCitizen is false.
inline NamedPool* MakePool(int preload = 0, bool withCitizen = true) {
    RegisterTemplates();
    GameObject* object = GameObject::Create("Citizen");
    object->SetActive(false);
    auto* pool = object->AddComponent<NamedPool>();
    pool->poolName = "Citizen";
    if (withCitizen)
        pool->items.push_back(
            {"CitizenMale", Resources::LoadTemplate("Test/CitizenMale"), preload});
    pool->items.push_back({"FloorHit0", Resources::LoadTemplate("Test/FloorHit0"), 0});
    object->SetActive(true);
    return pool;
}

// An area whose object stands at `anchor`, with one waypoint at `point` of radius 0 (so its
// random point is `point` itself).
inline tpc::WaypointArea* MakeArea(const Vector3& anchor, const Vector3& point) {
    GameObject* object = GameObject::Create("Area");
    object->transform()->position(anchor);
    auto* area = object->AddComponent<tpc::WaypointArea>();
    GameObject* wp = GameObject::Create("Waypoint");
    wp->transform()->position(point);
    area->waypoints.push_back({wp->transform(), 0.0f});
    return area;
}
inline tpc::WaypointArea* MakeArea(const Vector3& at) {
    return MakeArea(at, at);
}

}  // namespace citytest
