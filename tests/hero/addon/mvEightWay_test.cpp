/*
 * Tests turning a stick vector into one of eight directions or None, and the separate clamp to
 * whole steps. An axis counts as pushed from a magnitude of 0.5 and as centred below 0.25;
 * anything between gives None. Both functions also take a three-component vector, using x and z.
 */
#include "hero/addon/mvEightWay.h"

#include <gtest/gtest.h>

using namespace com::torvane::games;
using W = mv8WayType;

namespace {

TEST(EightWayTest, DirectionsAndTheBandsBetweenThem) {
    struct Case {
        Vector2 input;
        W expected;
    };
    // For example, (0.5, 0.24) is East because y is centred, while (0.5, 0.3) is None because y is
    // neither centred nor pushed.
    const Case cases[] = {
        {{0, 0}, W::None},
        {{1e-6f, 0}, W::None},  // zero input
        {{0.5f, 0.5f}, W::NorthEast},
        {{1, 0}, W::East},
        {{0.5f, 0.24f}, W::East},
        {{0.5f, -0.5f}, W::SouthEast},
        {{0, -1}, W::South},
        {{0.24f, -0.5f}, W::South},
        {{-0.5f, -0.5f}, W::SouthWest},
        {{-1, 0}, W::West},
        {{-0.5f, -0.24f}, W::West},
        {{-0.5f, 0.5f}, W::NorthWest},
        {{0, 1}, W::North},
        {{0.2f, 0.9f}, W::North},
        // The bands: one axis between 0.25 and 0.5, or a centred axis at its band's edge.
        {{0.4f, 0.9f}, W::None},
        {{0.5f, 0.3f}, W::None},
        {{0.25f, 0.5f}, W::None},
        {{-0.25f, -0.9f}, W::None},
        {{-0.7f, 0.25f}, W::None},
        {{0.49f, 0.49f}, W::None},
        {{0.3f, 0.1f}, W::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input.x << ", " << c.input.y);
        EXPECT_EQ(EightWayTypeExtension::Get8WayType(c.input), c.expected);
        // The three-component form reads x and z, whatever y holds.
        EXPECT_EQ(EightWayTypeExtension::Get8WayType(Vector3{c.input.x, 7.0f, c.input.y}),
                  c.expected);
    }
    EXPECT_EQ(EightWayTypeExtension::Get8WayType(Vector3{0, 1, 0}), W::None);
}

TEST(EightWayTest, ClampInputGivesAUnitStepPerAxisAndKeepsZero) {
    // There is no dead zone here: -0.01 becomes a full -1, though Get8WayType would treat it as
    // centred.
    EXPECT_EQ(EightWayTypeExtension::ClampInput(Vector2{0.3f, -0.01f}), Vector2(1, -1));
    EXPECT_EQ(EightWayTypeExtension::ClampInput(Vector2{0, -2}), Vector2(0, -1));
    // Negative zero equals zero, so it must not turn into -1.
    EXPECT_EQ(EightWayTypeExtension::ClampInput(Vector2{-0.0f, 5}), Vector2(0, 1));
    EXPECT_EQ(EightWayTypeExtension::ClampInput(Vector3{0.2f, 7, -0.5f}), Vector3(1, 0, -1));
    EXPECT_EQ(EightWayTypeExtension::ClampInput(Vector3{0, -3, 0}), Vector3::zero);
}

}  // namespace
