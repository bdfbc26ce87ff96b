/*
 * Lets a MissileSpawner fire three ricochet missiles and checks their pace, angles and jump count,
 * and the end of the spawner itself. The spawner is set up before the first Step, since that step
 * already fires.
 */
#include "world/missiles/MissileSpawner.h"

#include <gtest/gtest.h>

#include "tests/world/missiles/MissileKit.h"
#include "world/missiles/MissileVariants.h"

namespace {

using missiletest::MissileTest;

TEST_F(MissileTest, SpawnerFiresAFanTenDegreesApartAndEndsAtTheTickAfterTheLast) {
    Resources::RegisterTemplate("Test/Ricochet", [] {
        GameObject* g = GameObject::Create("Ricochet");
        missiletest::AddMissileParts<Ricochet>(g);
        // The missiles stay where they are released, and with no target in the scene their
        // rotation remains the one the spawner gave them.
        g->GetComponent<Ricochet>()->startSpeed = 0.0f;
        g->GetComponent<Ricochet>()->accelerationSpeed = 0.0f;
        return g;
    });
    GameObject* g = GameObject::Create("Spawner");
    Ref<GameObject> spawnerObject = g;
    auto* spawner = g->AddComponent<MissileSpawner>();
    spawner->missile = Resources::LoadTemplate("Test/Ricochet");
    spawner->number = 3;
    spawner->way = AxisToRotate::AroundY;
    spawner->spawnTicTime = 0.1f;
    spawner->ricochetNumber = 4;
    Step();  // first tick at once
    EXPECT_EQ(Object::FindObjectsOfType<Ricochet>().size(), 1u);
    ASSERT_TRUE(
        StepUntilTrue([] { return Object::FindObjectsOfType<Ricochet>().size() == 3; }, 20, kStep));
    std::vector<Ricochet*> fired = Object::FindObjectsOfType<Ricochet>();
    for (size_t i = 0; i < fired.size(); ++i) {
        // The first missile is already turned by one step, hence i + 1: 10, 20 and 30 degrees.
        // This relies on the search listing them in the order they were created.
        EXPECT_NEAR(fired[i]->transform()->rotation().eulerAngles().y, 10.0f * (i + 1), 0.01f);
        EXPECT_EQ(fired[i]->numberOfJump, 4);
    }
    EXPECT_TRUE(spawnerObject.alive());
    // One more tick of 0.1 s is 5 steps, well within the 10 allowed.
    ASSERT_TRUE(StepUntilTrue([&] { return !spawnerObject.alive(); }, 10, kStep));
    EXPECT_EQ(Object::FindObjectsOfType<Ricochet>().size(), 3u);
}

}  // namespace
