/*
 * Checks what each missile variant adds to the plain flight: a falling start, timed releases, a
 * brake and dive, ground following, splitting, a spawner for the next jump, and templates left
 * behind on contact. The fields are set before the first Step, on the missile or in its template;
 * the outcome is then read from the missile or from objects found in the scene by type, tag or
 * name.
 */
#include "world/missiles/MissileVariants.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "tests/world/missiles/MissileKit.h"
#include "world/missiles/MissileSpawner.h"

namespace {

using missiletest::Missile;
using missiletest::MissileTest;
using missiletest::Target;

TEST_F(MissileTest, AirToAirDropsUntilActiveThenHomes) {
    Target({0, 0, 30});
    auto* m = Missile<AirToAir>({0, 10, 0});
    m->activateMissile = 0.1f;
    // It falls 10 x 0.02 = 0.2 a step, from 10 to 9 in five. An age of 0.1 is not yet past
    // activateMissile, so the sixth step is the first to fly forward.
    Step(5);  // ages 0.02 .. 0.1: falling only
    EXPECT_NEAR(m->transform()->position().y, 10.0f - 10.0f * 5 * kStep, 1e-3f);
    EXPECT_NEAR(m->transform()->position().z, 0.0f, 1e-4f);
    Step();
    EXPECT_EQ(m->offSet, 2.0f);
    EXPECT_GT(m->transform()->position().z, 1.0f);  // flies at its start speed now
}

TEST_F(MissileTest, CarrierReleasesWithinItsWindowMirroringTheAngle) {
    Resources::RegisterTemplate("Test/Bomblet", [] { return GameObject::Create("Bomblet"); });
    // Its window is set when it is created: a template carries the settings.
    Resources::RegisterTemplate("Test/Carrier", [] {
        GameObject* g = GameObject::Create("Carrier");
        missiletest::AddMissileParts<Carrier>(g);
        auto* c = g->GetComponent<Carrier>();
        c->startSpeed = 0.0f;
        c->accelerationSpeed = 0.0f;
        c->carrierSpawn = Resources::LoadTemplate("Test/Bomblet");
        c->startSpawn = 0.1f;
        c->spawnTimeTic = 0.1f;
        c->spawAngle = {0, 30, 0};
        c->mirror = true;
        // The test runs for about 7 s. A carrier that ended earlier would stop releasing for that
        // reason and hide the end of its window.
        c->lifeTime = 100.0f;
        return g;
    });
    auto* m = Object::Instantiate(Resources::LoadTemplate("Test/Carrier"))->GetComponent<Carrier>();
    auto count = [] {
        int n = 0;
        for (GameObject* g : GameObject::FindGameObjectsWithTag("Untagged"))
            if (g->name().starts_with("Bomblet")) ++n;
        return n;
    };
    Step(4);
    EXPECT_EQ(count(), 0);  // before startSpawn
    ASSERT_TRUE(StepUntilTrue([&] { return count() == 1; }, 20, kStep));
    // Each release flips the sign for the next one: 30 has become -30 after the first.
    EXPECT_EQ(m->spawAngle.y, -30.0f);
    Step(300);  // the window ends 5 s after startSpawn
    const int released = count();
    // A window of 5 s with a tick of 0.1 s gives about 50 releases; 40 leaves room for ticks that
    // fall between steps.
    EXPECT_GE(released, 40);
    Step(50);
    EXPECT_EQ(count(), released);
}

TEST_F(MissileTest, JavelinBrakesHangsThenDivesAtTheTarget) {
    GameObject* target = Target({0, 0, 20});
    auto* m = Missile<JavelinMissile>({0, 20, 0});
    m->startSpeed = 1.0f;
    m->timeInactive = 0.2f;
    Step();
    EXPECT_LT(m->currentSpeed, 1.0f);  // braking
    EXPECT_FALSE(m->SelectedTarget);
    // The target is taken only when braking has brought the speed to 0, which may need up to 200
    // steps, or 4 s. It then hangs with the lower turn speed of 50.
    ASSERT_TRUE(StepUntilTrue([&] { return m->SelectedTarget.get() == target; }, 200, kStep));
    EXPECT_EQ(m->turnSpeed, 50.0f);
    EXPECT_EQ(m->currentSpeed, 0.0f);
    // 0.4 s, longer than timeInactive of 0.2, so the hang is over: the full turn speed is back and
    // the missile accelerates.
    Step(20);
    EXPECT_EQ(m->turnSpeed, 180.0f);
    EXPECT_GT(m->currentSpeed, 0.0f);
}

TEST_F(MissileTest, LowFlySinksUntilItFindsTheGroundAndStaysLevel) {
    GameObject* ground = GameObject::Create("Ground");
    // The box is 1 high, so its top lies at y = 0 and a distanceToGround of 2 means a height of 2.
    ground->transform()->position({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size({200, 1, 200});
    Target({0, 30, 50});  // high up: the ground-plane pursuit ignores its height
    auto* m = Missile<LowFlyMissile>({0, 5, 0});
    m->whatIsGround = 1;
    m->distanceToGround = 2.0f;
    Step(30);
    EXPECT_NEAR(m->transform()->position().y, 2.0f, 0.25f);
    EXPECT_GT(m->transform()->position().z, 5.0f);
}

TEST_F(MissileTest, RacemeSplitsIntoCopiesAndEnds) {
    Resources::RegisterTemplate("Test/Child", [] {
        GameObject* g = GameObject::Create("Child");
        g->tag("Missile");
        return g;
    });
    auto* m = Missile<RacemeMissile>();
    Ref<GameObject> parent = m->gameObject();
    m->missile = Resources::LoadTemplate("Test/Child");
    m->startSpeed = 0.0f;
    m->accelerationSpeed = 0.0f;
    m->numberToSpaw = 4;
    m->activateOthersTime = 0.1f;
    ASSERT_TRUE(StepUntilTrue([&] { return !parent.alive(); }, 20, kStep));
    // The parent has the same tag, so the copies are counted only after it is gone; before that it
    // would be a fifth.
    std::vector<GameObject*> copies = GameObject::FindGameObjectsWithTag("Missile");
    EXPECT_EQ(copies.size(), 4u);
    // The parent stood at the origin, so the distance from there is how far a copy was scattered,
    // at most 0.2.
    for (GameObject* c : copies) EXPECT_LE(c->transform()->position().magnitude(), 0.2f + 1e-4f);
}

TEST_F(MissileTest, RicochetLeavesASpawnerForTheNextJumpOnce) {
    Resources::RegisterTemplate("Test/Spawner", [] {
        GameObject* g = GameObject::Create("Spawner");
        g->AddComponent<MissileSpawner>();
        return g;
    });
    GameObject* hit = Target({0, 0, 30});
    auto* collider = hit->AddComponent<SphereCollider>();
    // With 3 jumps the spawner is left with 2; with 1 this was the last jump and no spawner may
    // appear.
    for (int jumps : {3, 1}) {
        SCOPED_TRACE(jumps);
        auto* m = Missile<Ricochet>();
        m->numberOfJump = jumps;
        m->missileSpawner = Resources::LoadTemplate("Test/Spawner");
        Step();
        m->OnTriggerEnter(collider);
        m->OnTriggerEnter(collider);  // once only
        std::vector<MissileSpawner*> spawners = Object::FindObjectsOfType<MissileSpawner>();
        ASSERT_EQ(spawners.size(), jumps > 1 ? 1u : 0u);
        if (!spawners.empty()) {
            EXPECT_EQ(spawners[0]->ricochetNumber, jumps - 1);
            // Removed so that the second pass counts only what its own missile leaves.
            Object::Destroy(spawners[0]->gameObject());
        }
        Step();
    }
}

TEST_F(MissileTest, SpawnMissileLeavesItsTemplatesAndIsDestroyed) {
    Resources::RegisterTemplate("Test/Fire", [] { return GameObject::Create("Fire"); });
    auto* m = Missile<SpawnMissile>({0, 0, 3});
    Ref<GameObject> missile = m->gameObject();
    // The empty entry in the middle is skipped without ending the loop: three entries give two
    // fires.
    m->spawn = {Resources::LoadTemplate("Test/Fire"), nullptr,
                Resources::LoadTemplate("Test/Fire")};
    m->rotation = {0, 90, 0};
    Step();
    // Called directly, so no collider or target is needed to make the missile end.
    m->MissileContact();
    Step();
    EXPECT_FALSE(missile.alive());
    int fires = 0;
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Untagged")) {
        if (!g->name().starts_with("Fire")) continue;
        ++fires;
        EXPECT_NEAR(g->transform()->rotation().eulerAngles().y, 90.0f, 0.01f);
    }
    EXPECT_EQ(fires, 2);
}

}  // namespace
