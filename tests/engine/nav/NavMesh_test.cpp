/*
 * Exercises the registering of walkable areas and the search for the nearest walkable point. Tests
 * add flat areas, put box colliders on them, then ask SamplePosition for the closest point within
 * a distance and an area mask. The mesh is static state behind NavMesh, so calls see what earlier
 * ones in the test left there. Area index n answers to bit n of the mask, and a miss shows both in
 * the return value and in the hit record.
 */
#include "engine/nav/NavMesh.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/nav/NavScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorExpect.h"

namespace {

using NavMeshTest = EngineTest;

TEST_F(NavMeshTest, SamplePositionFindsTheNearestWalkablePoint) {
    Box({0, -0.5f, 0}, {20, 1, 20});  // the ground itself does not block
    ASSERT_GT(NavMesh::AddWalkableArea({0, 0, 0}, {20, 20}), 0);
    // The last argument is the area index, matched by bit 3 of a mask. The roof spans x 28 to 32
    // at height 10, so seen from (1, 0, 1) its nearest point is (28, 10, 1).
    const int roof = NavMesh::AddWalkableArea({30, 10, 0}, {4, 4}, 3);
    struct Case {
        const char* name;
        Vector3 from;
        float maxDistance;
        int mask;
        bool found;
        Vector3 expected;
    };
    const Case cases[] = {
        {"above the ground", {2.3f, 1.5f, -4.1f}, 2, NavMesh::AllAreas, true, {2.3f, 0, -4.1f}},
        {"beside the edge", {11, 0, 3}, 2, NavMesh::AllAreas, true, {10, 0, 3}},
        {"too far", {13, 0, 3}, 2, NavMesh::AllAreas, false, {}},
        {"on the roof", {30, 11, 1}, 2, NavMesh::AllAreas, true, {30, 10, 1}},
        {"roof not in the mask", {30, 11, 1}, 2, 1, false, {}},
        {"only the roof", {1, 0, 1}, 1000, 1 << 3, true, {28, 10, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        ASSERT_EQ(NavMesh::SamplePosition(c.from, hit, c.maxDistance, c.mask), c.found);
        // The record is written on a miss too, so its flag has to agree with the return value.
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        ExpectNear(hit.position, c.expected);
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.from, c.expected), 1e-4f);
    }
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({30, 11, 1}, hit, 2, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 3);
    EXPECT_TRUE(NavMesh::RemoveWalkableArea(roof));
    EXPECT_FALSE(NavMesh::RemoveWalkableArea(roof));
    EXPECT_FALSE(NavMesh::SamplePosition({30, 11, 1}, hit, 2, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, UnlimitedSamplesFindTheNearestCellAnywhere) {
    // Two areas 30 apart, and a crate cutting a hole x 1.5 to 4.5, z -1.5 to 1.5 in the first.
    NavMesh::AddWalkableArea({0, 0, 0}, {10, 10});
    NavMesh::AddWalkableArea({40, 2, 0}, {4, 4}, 1);
    // Added after both areas, yet it still has to cut them. The crate covers x 2 to 4; the hole
    // reaches 0.5 further on each side.
    Box({3, 1, 0}, {2, 2, 2});
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Vector3 from;
        int mask;
        bool found;
        Vector3 expected;
    };
    // A point beyond a corner lands on that corner: (900, 0, 800) gives (42, 2, 2). From x = 30
    // the second area is 8 away and the first 25, so the second wins.
    const Case cases[] = {
        {"far west", {-1000, 0, 3}, NavMesh::AllAreas, true, {-5, 0, 3}},
        {"far east", {1000, 2, 0}, NavMesh::AllAreas, true, {42, 2, 0}},
        {"far north-east", {900, 0, 800}, NavMesh::AllAreas, true, {42, 2, 2}},
        {"between, nearer the second", {30, 2, 0}, NavMesh::AllAreas, true, {38, 2, 0}},
        {"between, nearer the first", {12, 0, 1}, NavMesh::AllAreas, true, {5, 0, 1}},
        {"only the second area", {-1000, 0, 3}, 1 << 1, true, {38, 2, 2}},
        // Four edges of the hole lie 1.5 away: the first cell of the area (lowest x, then
        // lowest z) wins, as a scan of every cell picks it.
        {"in the hole", {3, 0, 0}, NavMesh::AllAreas, true, {1.5f, 0, 0}},
        {"no area in the mask", {0, 0, 0}, 1 << 5, false, {}},
        {"not a number", {std::nanf(""), 0, 0}, NavMesh::AllAreas, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        ASSERT_EQ(NavMesh::SamplePosition(c.from, hit, inf, c.mask), c.found);
        if (c.found) ExpectNear(hit.position, c.expected);
    }
    // The bounded search agrees on the tie.
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({3, 0, 0}, hit, 2, NavMesh::AllAreas));
    ExpectNear(hit.position, {1.5f, 0, 0});
}

TEST_F(NavMeshTest, StaticObstaclesCutHolesButMovingBodiesDoNot) {
    NavMesh::AddWalkableArea({0, 0, 0}, {20, 20});
    Box({0, 1, 0}, {2, 2, 2});        // a crate standing on the ground
    Box({5, 0.1f, 0}, {2, 0.2f, 2});  // a kerb low enough to walk over
    GameObject* ball = Box({-5, 1, 0}, {2, 2, 2});
    ball->AddComponent<Rigidbody>()->useGravity(false);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0.2f}, hit, 5, NavMesh::AllAreas));
    // Out of the crate by at least the agent's radius.
    EXPECT_GE(std::max(std::fabs(hit.position.x), std::fabs(hit.position.z)), 1.0f);
    // The hole reaches 0.5 past the crate's side, to z = 1.5, so the way out from z = 0.2 is about
    // 1.3.
    EXPECT_LT(hit.distance, 1.6f);
    // A range of 0.01 leaves no room to slide aside: the point itself has to be walkable.
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0, 0}, hit, 0.01f, NavMesh::AllAreas));
    ASSERT_TRUE(NavMesh::SamplePosition({-5, 0, 0}, hit, 0.01f, NavMesh::AllAreas));

    // Moved obstacles count once the mesh is told.
    ball->GetComponent<Rigidbody>()->isKinematic(true);
    NavMesh::MarkObstaclesChanged();
    // The box reaches 1 unit from its centre, so nothing walkable lies within 0.5.
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, BadAreasAndSettingsAreRefusedWithAnError) {
    EXPECT_EQ(NavMesh::AddWalkableArea({0, 0, 0}, {0, 5}), 0);
    EXPECT_TRUE(LoggedError("positive size"));
    // Area indices are bits of a 32-bit mask, and 32 is the first without a bit.
    EXPECT_EQ(NavMesh::AddWalkableArea({0, 0, 0}, {5, 5}, 32), 0);
    EXPECT_TRUE(LoggedError("out of range"));
    NavMeshHit hit;
    // Neither refused call left an area behind, and a miss puts infinity in the position, not a
    // plausible point.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10, NavMesh::AllAreas));
    EXPECT_TRUE(std::isinf(hit.position.x));

    NavMeshBuildSettings s;
    s.cellSize = 0;
    NavMesh::buildSettings(s);
    NavMesh::AddWalkableArea({0, 0, 0}, {1, 1});
    // The mesh still builds after the zero cell size, and the error is logged by the time a sample
    // returns.
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_TRUE(LoggedError("cell size"));
    // An area far too large for the cell size is skipped, not built.
    NavMesh::AddWalkableArea({0, 0, 0}, {1e6f, 1e6f});
    // Even one-unit cells would number 1e12 here, more than a 32-bit int counts. The small area
    // keeps working beside the skipped one.
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_TRUE(LoggedError("cells"));
}

}  // namespace
