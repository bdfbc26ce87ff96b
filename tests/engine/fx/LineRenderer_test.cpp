/*
 * Checks that a line's point count decides which indexes can be written, and how resizing treats
 * the points already there.
 */
#include "engine/fx/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

class LineRendererTest : public EngineTest {};

TEST_F(LineRendererTest, PositionsWithinTheCountOnly) {
    auto* line = GameObject::Create("Laser")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_TRUE(line->useWorldSpace());
    line->positionCount(2);
    line->SetPosition(0, Vector3(1, 2, 3));
    line->SetPosition(1, Vector3(4, 5, 6));
    EXPECT_EQ(line->GetPosition(1), Vector3(4, 5, 6));
    line->SetPosition(2, Vector3::one);  // past the end: refused
    EXPECT_TRUE(LoggedError("SetPosition index 2"));
    // Reading outside the range yields zero instead of failing.
    EXPECT_EQ(line->GetPosition(-1), Vector3::zero);
    line->positionCount(3);  // grows with zeros, keeps the rest
    EXPECT_EQ(line->GetPosition(0), Vector3(1, 2, 3));
    EXPECT_EQ(line->GetPosition(2), Vector3::zero);
    // A negative count is taken as 0.
    line->positionCount(-4);
    EXPECT_EQ(line->positionCount(), 0);
    // Setting the whole list also sets the count, here from 0 to 2, with no resize needed first.
    line->SetPositions({Vector3::up, Vector3::down});
    EXPECT_EQ(line->positionCount(), 2);
}

}  // namespace
