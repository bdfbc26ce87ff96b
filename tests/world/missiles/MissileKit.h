// Builders of the missile tests: targets tagged "Enemy", a standard missile (trigger sphere,
// body without gravity) placed by hand or handed out by the pool "Citizen" with the impact
// effect, and one physics step. Depends on world/missiles and the engine.
#pragma once

#include <string>

#include "core/lifetime/LifetimeComponents.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "packages/pool/NamedPool.h"
#include "tests/support/EngineFixture.h"
#include "world/missiles/MissileScript.h"

namespace missiletest {

inline GameObject* Target(const Vector3& at, const std::string& name = "Target",
                          const std::string& tag = "Enemy") {
    GameObject* g = GameObject::Create(name);
    g->tag(tag);
    g->transform()->position(at);
    return g;
}

template <class M>
void AddMissileParts(GameObject* g) {
    g->tag("Missile");
    g->AddComponent<SphereCollider>()->radius(0.2f);
    g->AddComponent<Rigidbody>();
    g->AddComponent<M>();
}

template <class M = MissileScript>
M* Missile(const Vector3& at = {}, const Quaternion& rotation = Quaternion::identity) {
    GameObject* g = GameObject::Create("Missile");
    g->transform()->position(at);
    g->transform()->rotation(rotation);
    AddMissileParts<M>(g);
    return g->GetComponent<M>();
}

inline void RegisterPoolTemplates() {
    Resources::RegisterTemplate("Test/IronMissile", [] {
        GameObject* g = GameObject::Create("IronMissile");
        AddMissileParts<MissileScript>(g);
        return g;
    });
    Resources::RegisterTemplate("Test/YellowRocketImpact", [] {
        GameObject* g = GameObject::Create("YellowRocketImpact");
        g->AddComponent<AutoDespawn>();
        return g;
    });
}

inline NamedPool* Pool() {
    RegisterPoolTemplates();
    GameObject* object = GameObject::Create("Citizen");
    object->SetActive(false);
    auto* pool = object->AddComponent<NamedPool>();
    pool->poolName = "Citizen";
    pool->items.push_back({"IronMissile", Resources::LoadTemplate("Test/IronMissile"), 0});
    pool->items.push_back(
        {"YellowRocketImpact", Resources::LoadTemplate("Test/YellowRocketImpact"), 0});
    object->SetActive(true);
    return pool;
}

class MissileTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f;
    // One frame of one physics step.
    void Step(int n = 1) { StepFrames(n, kStep); }
};

}  // namespace missiletest
