// A lane's geometry: places and directions along open and closed lanes, and how far one place
// lies ahead of another.
#include "packages/traffic/TrafficLane.h"

#include "engine/runtime/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorExpect.h"

namespace {

class TrafficLaneTest : public EngineTest {
protected:
    TrafficLane* Lane(std::vector<Vector3> points, bool closed) {
        auto* lane = GameObject::Create("Lane")->AddComponent<TrafficLane>();
        lane->SetPoints(std::move(points), closed);
        return lane;
    }
};

TEST_F(TrafficLaneTest, PlacesAndDirectionsAlongTheLane) {
    TrafficLane* open = Lane({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, false);
    TrafficLane* square = Lane({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
    EXPECT_FLOAT_EQ(open->Length(), 20.0f);
    // Closing adds the edge from the last point back to the first: 3 x 10 + 10 = 40, while the
    // open lane has two edges of 10.
    EXPECT_FLOAT_EQ(square->Length(), 40.0f);
    EXPECT_FLOAT_EQ(square->DistanceOf(3), 30.0f);
    const struct {
        TrafficLane* lane;
        float distance;
        Vector3 at, direction;
    } cases[] = {
        {open, 5, {5, 0, 0}, {1, 0, 0}},    {open, 10, {10, 0, 0}, {1, 0, 0}},
        {open, 15, {10, 0, 5}, {0, 0, 1}},  {open, 30, {10, 0, 10}, {0, 0, 1}},  // held at the end
        {open, -3, {0, 0, 0}, {1, 0, 0}},   {square, 35, {0, 0, 5}, {0, 0, -1}},
        {square, 45, {5, 0, 0}, {1, 0, 0}}, {square, -5, {0, 0, 5}, {0, 0, -1}},  // wrapped
    };
    // On the square, 45 reads as 45 - 40 = 5 and -5 as 35. At the corner at 10 the direction is
    // still that of the edge ending there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        Vector3 direction;
        ExpectNear(c.lane->PointAt(c.distance, &direction), c.at);
        ExpectNear(direction, c.direction);
    }
    // On an open lane the result is the signed difference, 2 - 5 = -3. On a closed one it is
    // measured forwards through the join, 5 - 35 + 40 = 10, so 35 lies 30 ahead of 5 and not 10
    // behind.
    EXPECT_FLOAT_EQ(open->Ahead(5, 2), -3.0f);
    EXPECT_FLOAT_EQ(square->Ahead(35, 5), 10.0f);
    EXPECT_FLOAT_EQ(square->Ahead(5, 35), 30.0f);
}

}  // namespace
