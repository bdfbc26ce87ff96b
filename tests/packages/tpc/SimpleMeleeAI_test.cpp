// The simple melee AI: it walks its waypoint area in order, stands while stopped or dead,
// chases and hits a living target in reach, and is warped onto the walkable ground when spawned.
#include "packages/tpc/SimpleMeleeAI.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/nav/NavMesh.h"
#include "tests/support/EngineFixture.h"

using namespace tpc;

namespace {

// One AI with a three-waypoint path. The tests call Build themselves because the spawn position
// differs between them.
class AITest : public EngineTest {
protected:
    void Build(const Vector3& spawn = {0, 0, 0}) {
        NavMesh::AddWalkableArea(Vector3{0, 0, 0}, Vector2{30, 30});
        GameObject* areaObject = GameObject::Create("Path");
        area = areaObject->AddComponent<WaypointArea>();
        // With a spawn at the origin these are the other corners of a square with sides of 6. The
        // way back from the last waypoint to the first is its diagonal, about 8.5.
        for (Vector3 p : {Vector3{6, 0, 0}, Vector3{6, 0, 6}, Vector3{0, 0, 6}}) {
            GameObject* anchor = GameObject::Create("Waypoint");
            anchor->transform()->position(p);
            area->waypoints.push_back(Waypoint{anchor->transform(), 0.0f});
        }
        GameObject* g = GameObject::Create("Citizen");
        g->transform()->position(spawn);
        g->AddComponent<NavMeshAgent>()->speed(4.0f);
        behaviour = g->AddComponent<AIBehaviourController>();
        ai = g->AddComponent<SimpleMeleeAI>();
        ai->walkSpeed = 4.0f;
        ai->pathArea = area;
    }
    // Distance on the ground plane: height is dropped, so an AI at (6, 0.5, 0.5) is 0.5 from
    // waypoint 0.
    float DistanceTo(int waypoint) const {
        Vector3 d = ai->transform()->position() - area->AnchorPosition(waypoint);
        d.y = 0.0f;
        return d.magnitude();
    }
    WaypointArea* area = nullptr;
    AIBehaviourController* behaviour = nullptr;
    SimpleMeleeAI* ai = nullptr;
};

TEST_F(AITest, WalksTheWaypointsInOrderAndRoundAgain) {
    Build();
    std::vector<int> visits;
    ASSERT_TRUE(StepUntilTrue(
        [&] {
            // The predicate records visits as it is polled. Comparing with the last entry turns
            // the many frames spent near one waypoint into one visit. The waypoints are at least 6
            // apart, so no two are within 0.6 at once, and the spawn is near none of them.
            for (int i = 0; i < 3; ++i)
                if (DistanceTo(i) < 0.6f && (visits.empty() || visits.back() != i))
                    visits.push_back(i);
            return visits.size() >= 4;
        },
        60 * 30));
    EXPECT_EQ(visits, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(AITest, StandsWhileItsBehaviourIsStoppedOrItIsDead) {
    Build();
    StepFrames(30);
    behaviour->StopBehaviour();
    // The stop gets two frames to take effect before the resting position is sampled.
    StepFrames(2);
    const Vector3 at = ai->transform()->position();
    StepFrames(60);
    // Walking at speed 4 for these 60 frames would cover about 4 units, so 0.05 means standing.
    EXPECT_LT(Vector3::Distance(ai->transform()->position(), at), 0.05f);
    behaviour->StartBehaviour();
    StepFrames(30);
    EXPECT_GT(Vector3::Distance(ai->transform()->position(), at), 0.5f);

    GameObject* dead = nullptr;
    ai->onDead.AddListener([&](GameObject* g) { dead = g; });
    Damage d;
    // More than the full health, so one hit kills; onDead must be raised within the TakeDamage
    // call, as it is checked before the next frame.
    d.damageValue = 200;
    ai->TakeDamage(d);
    EXPECT_EQ(dead, ai->gameObject());
    StepFrames(2);
    const Vector3 diedAt = ai->transform()->position();
    StepFrames(60);
    EXPECT_LT(Vector3::Distance(ai->transform()->position(), diedAt), 0.05f);
}

TEST_F(AITest, ChasesAndHitsALivingTargetInReachOnly) {
    Build();
    GameObject* hero = GameObject::Create("Hero");
    // Off the path, on the side away from the waypoints: the AI has to leave its route to get
    // here.
    hero->transform()->position(Vector3{0, 0, -5});
    auto* health = hero->AddComponent<HealthController>();
    ai->SetCurrentTarget(hero->transform());
    ai->attackInterval = 1.0f;
    std::vector<Damage> hits;
    health->onReceiveDamage.AddListener([&](Damage d) { hits.push_back(d); });
    ASSERT_TRUE(StepUntilTrue([&] { return !hits.empty(); }, 60 * 5));
    EXPECT_EQ(hits[0].damageValue, ai->attackDamage);
    EXPECT_EQ(hits[0].sender.get(), ai->transform());
    // Three more seconds at one hit a second add three hits to the first, or two if the last falls
    // just after the end: 3 to 4 in all.
    StepFrames(60 * 3);
    EXPECT_GE(hits.size(), 3u);
    EXPECT_LE(hits.size(), 4u);  // one hit per attack interval

    // Once the target is dead (or far away) the AI walks its path again.
    health->ChangeHealth(-1000);
    ASSERT_TRUE(health->isDead());
    // Taken after the death, so a single hit on the dead hero during the walk back would show.
    const size_t count = hits.size();
    ASSERT_TRUE(StepUntilTrue([&] { return DistanceTo(ai->currentWaypoint()) < 0.6f; }, 60 * 10));
    EXPECT_EQ(hits.size(), count);
}

TEST_F(AITest, ASpawnedAIIsWarpedOntoTheWalkableGround) {
    Build(Vector3{2, 1.5f, 2});
    StepFrames(1);
    EXPECT_NEAR(ai->transform()->position().y, 0.0f, 1e-3f);
    ai->gameObject()->SetActive(false);
    // Moved off the ground while inactive. No frame is stepped after the reactivation, so the warp
    // has to happen as the object is enabled, not in a later update.
    ai->transform()->position(Vector3{-3, 1.5f, 1});
    ai->gameObject()->SetActive(true);
    EXPECT_NEAR(ai->transform()->position().y, 0.0f, 1e-3f);
}

TEST_F(AITest, RandomPointsStayInsideTheirWaypointsRadius) {
    Build();
    area->waypoints[1].radius = 2.0f;
    for (int i = 0; i < 50; ++i) {
        const Vector3 p = area->RandomPointInside(1);
        EXPECT_LE(Vector3::Distance(p, area->AnchorPosition(1)), 2.0f + 1e-4f);
    }
    // Waypoint 0 still has the zero radius from Build, so its random point is exactly the anchor.
    EXPECT_EQ(area->RandomPointInside(0), area->AnchorPosition(0));
    Object::Destroy(area->waypoints[0].anchor->gameObject());
    StepFrames(1);
    // A waypoint whose anchor is destroyed no longer counts: 3 become 2.
    EXPECT_EQ(area->Count(), 2);
    WaypointArea* empty = GameObject::Create("Empty")->AddComponent<WaypointArea>();
    // With no waypoints any index, here 3, falls back to the area's own position.
    EXPECT_EQ(empty->RandomPointInside(3), empty->transform()->position());
}

}  // namespace
