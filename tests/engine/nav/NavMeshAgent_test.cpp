#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "tests/engine/nav/NavScene.h"
#include "tests/support/EngineFixture.h"

namespace {

class NavMeshAgentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NavMesh::AddWalkableArea({0, 0, 0}, {30, 30});
    }
    NavMeshAgent* Walker(const Vector3& at) {
        GameObject* g = GameObject::Create("walker");
        g->transform()->position(at);
        return g->AddComponent<NavMeshAgent>();
    }
};

TEST_F(NavMeshAgentTest, AnAgentWalksAroundABoxToItsDestination) {
    // A wall 8 wide across the straight way from (0, 0, -6) to (0, 0, 6).
    Box({0, 1, 0}, {8, 2, 1});
    NavMeshAgent* agent = Walker({0, 0.3f, -6});
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_EQ(agent->transform()->position(), (Vector3{0, 0, -6}));  // put on the surface
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    EXPECT_TRUE(agent->hasPath());
    float planned = agent->remainingDistance();
    EXPECT_GT(planned, 12.5f);  // around the wall, not through it
    EXPECT_LT(planned, 18.0f);

    float previous = planned;
    int frames = 0;
    bool shrinking = true, withinSpeed = true, clearOfWall = true;
    bool done = StepUntilTrue(
        [&] {
            ++frames;
            Vector3 p = agent->transform()->position();
            if (std::fabs(p.x) < 4.0f && std::fabs(p.z) < 0.5f) clearOfWall = false;
            if (agent->velocity().magnitude() > agent->speed() + 1e-3f) withinSpeed = false;
            float left = agent->remainingDistance();
            if (agent->hasPath() && left > previous + 1e-4f) shrinking = false;
            previous = left;
            return !agent->hasPath();
        },
        2000);
    ASSERT_TRUE(done);
    EXPECT_TRUE(clearOfWall);
    EXPECT_TRUE(withinSpeed);
    EXPECT_TRUE(shrinking);
    Vector3 end = agent->transform()->position();
    EXPECT_LT(Vector3::Distance(end, {0, 0, 6}), 1e-3f);
    EXPECT_EQ(agent->velocity(), Vector3::zero);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // About the path's length at 3.5 units a second, plus speeding up and braking.
    float seconds = frames * kFrame;
    EXPECT_GT(seconds, planned / agent->speed());
    EXPECT_LT(seconds, planned / agent->speed() + 2.0f);
    // It turned towards where it went: last leg heads +z.
    EXPECT_GT((agent->transform()->rotation() * Vector3::forward).z, 0.5f);
}

TEST_F(NavMeshAgentTest, StoppingStoppingDistanceWarpAndReset) {
    NavMeshAgent* agent = Walker({-10, 0, 0});
    agent->stoppingDistance(2);
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    StepFrames(30);
    Vector3 at = agent->transform()->position();
    EXPECT_GT(at.x, -10.0f);
    agent->isStopped(true);
    StepFrames(10);
    EXPECT_EQ(agent->transform()->position(), at);
    EXPECT_EQ(agent->velocity(), Vector3::zero);
    EXPECT_TRUE(agent->hasPath());
    agent->isStopped(false);
    ASSERT_TRUE(StepUntilTrue([&] { return !agent->hasPath(); }, 2000));
    EXPECT_NEAR(agent->transform()->position().x, 8.0f, 1e-3f);

    ASSERT_TRUE(agent->Warp({3, 1, 3}));
    EXPECT_EQ(agent->transform()->position(), (Vector3{3, 0, 3}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->Warp({100, 0, 0}));
    EXPECT_EQ(agent->transform()->position(), (Vector3{3, 0, 3}));

    ASSERT_TRUE(agent->SetDestination({-10, 0, 3}));
    StepFrames(5);
    agent->ResetPath();
    Vector3 left = agent->transform()->position();
    StepFrames(5);
    EXPECT_EQ(agent->transform()->position(), left);
}

TEST_F(NavMeshAgentTest, PlansAgainFromScratchAfterEachChange) {
    // Searches reuse their state: the same plan each time, and a wall or a new area in between
    // changes it until they are gone again.
    NavMeshAgent* agent = Walker({0, 0, -6});
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    const float straight = agent->remainingDistance();
    EXPECT_NEAR(straight, 12.0f, 1e-3f);
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    EXPECT_EQ(agent->remainingDistance(), straight);

    GameObject* wall = Box({0, 1, 0}, {8, 2, 1});
    NavMesh::MarkObstaclesChanged();
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    const float around = agent->remainingDistance();
    EXPECT_GT(around, straight + 1.0f);
    ASSERT_TRUE(agent->SetDestination({4, 0, 6}));  // a new destination is planned anew
    EXPECT_NE(agent->remainingDistance(), around);
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    EXPECT_EQ(agent->remainingDistance(), around);

    const int extra = NavMesh::AddWalkableArea({40, 0, 0}, {4, 4});  // more cells than before
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    EXPECT_EQ(agent->remainingDistance(), around);
    wall->transform()->position({0, 1, 100});
    NavMesh::MarkObstaclesChanged();
    NavMesh::RemoveWalkableArea(extra);
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    EXPECT_EQ(agent->remainingDistance(), straight);
}

TEST_F(NavMeshAgentTest, RefusedDestinationsAndUnreachableOnes) {
    NavMeshAgent* agent = Walker({0, 0, 0});
    agent->enabled(false);
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
    EXPECT_TRUE(LoggedError("placed on a NavMesh"));
    agent->enabled(true);
    EXPECT_FALSE(agent->SetDestination({100, 0, 0}));
    EXPECT_TRUE(LoggedError("No walkable point"));

    NavMeshAgent* lost = Walker({0, 0, 100});
    EXPECT_FALSE(lost->isOnNavMesh());
    EXPECT_FALSE(lost->SetDestination({0, 0, 0}));

    // A destination walled in on all sides: the agent goes as near as it can and stops.
    Box({10, 1, 8}, {6, 2, 0.4f});
    Box({10, 1, 12}, {6, 2, 0.4f});
    Box({8, 1, 10}, {0.4f, 2, 6});
    Box({12, 1, 10}, {0.4f, 2, 6});
    NavMesh::MarkObstaclesChanged();
    ASSERT_TRUE(agent->SetDestination({10, 0, 10}));
    ASSERT_TRUE(StepUntilTrue([&] { return !agent->hasPath(); }, 3000));
    Vector3 end = agent->transform()->position();
    EXPECT_LT(Vector3::Distance(end, {10, 0, 10}), 3.2f);
    EXPECT_GT(Vector3::Distance(end, {10, 0, 10}), 2.0f);

    // Time scale 0: nothing moves.
    ASSERT_TRUE(agent->SetDestination({-10, 0, -10}));
    Time::timeScale(0);
    StepFrames(10);
    EXPECT_EQ(agent->transform()->position(), end);
}

}  // namespace
