// Builders for the missions' tests: the world fixture with a hero (kinematic body, tagged
// "Player") held by the hub, the banner, both result panels, the arrow, a lock-on, the main
// camera and the dispatcher, plus trigger boxes, a Start probe and a guard. Depends on world/,
// the hero's and the world's test kits.
#pragma once

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/camera/LockOnCamera.h"
#include "packages/tpc/SimpleMeleeAI.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/world/WorldFixture.h"

namespace missiontest {

// Counts its Start: a component under a hidden site must not start before the site is shown.
class StartProbe final : public ScriptComponent {
public:
    int started = 0;

protected:
    void Start() override { ++started; }
};

class MissionTest : public worldtest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        hero = herotest::MakeHero({}, "Hero", true);
        hero.root->GetComponent<Rigidbody>()->isKinematic(true);
        hub->player = hero.pc;
        Banner();
        Panels();
        Arrow();
        lockOn = GameObject::Create("LockOn")->AddComponent<LockOnCamera>();
        hub->cameraLockOn = lockOn;
        GameObject* cam = GameObject::Create("MainCamera");
        cam->tag("MainCamera");
        camera = cam->AddComponent<Camera>();
        GameObject* dispatcher = GameObject::Create("GameMission");
        missions = dispatcher->AddComponent<GameMisison>();
        hub->gameMission = missions;
    }

    // An object at `at` under `parent` (none: the scene root), shown unless `shown` is false.
    static GameObject* Put(const char* name, const Vector3& at, Transform* parent = nullptr,
                           bool shown = true) {
        GameObject* g = GameObject::Create(name);
        if (parent) g->transform()->SetParent(parent, false);
        g->transform()->position(at);
        g->SetActive(shown);
        return g;
    }
    // A trigger box of `size` on the object.
    static BoxCollider* Trigger(GameObject* g, const Vector3& size) {
        auto* box = g->AddComponent<BoxCollider>();
        box->size(size);
        box->isTrigger(true);
        return box;
    }
    // A character of the package with `health`, standing at `at`.
    static tpc::SimpleMeleeAI* Guard(const Vector3& at, Transform* parent = nullptr,
                                     int health = 100) {
        auto* ai = Put("Guard", at, parent)->AddComponent<tpc::SimpleMeleeAI>();
        ai->maxHealth = health;
        ai->gameObject()->tag("Enemy");
        return ai;
    }
    static void Kill(tpc::HealthController* h) {
        tpc::Damage d;
        d.damageValue = 100000;
        h->TakeDamage(d);
    }

    // The hero walks to `at`; the physics step reports the triggers.
    void MoveHero(const Vector3& at) {
        hero.root->transform()->position(at);
        StepFrames(2);
    }
    bool Succeeded() const { return hub->missionComplete->gameObject()->activeSelf(); }
    bool Failed() const { return hub->missionFailed->gameObject()->activeSelf(); }
    std::string BannerText() const { return banner->textMission->text(); }

    herotest::Hero hero;
    LockOnCamera* lockOn = nullptr;
    Camera* camera = nullptr;
};

}  // namespace missiontest
