/*
 * Checks that a trail adds a point when its object has moved, drops points by age, and can be
 * emptied at once.
 */
#include "engine/fx/TrailRenderer.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

class TrailRendererTest : public EngineTest {};

TEST_F(TrailRendererTest, RecordsMovesWhileEmittingAndForgetsOldPoints) {
    GameObject* hand = GameObject::Create("Hand");
    auto* trail = hand->AddComponent<TrailRenderer>();
    // Points last 0.3 s, long enough for the three recorded 0.1 s apart to be counted together.
    trail->time(0.3f);
    for (int i = 0; i < 3; ++i) {
        hand->transform()->position(Vector3(static_cast<float>(i), 0, 0));
        StepFrames(1, 0.1f);
    }
    EXPECT_EQ(trail->positionCount(), 3);
    StepFrames(1, 0.1f);  // standing still adds nothing
    EXPECT_EQ(trail->positionCount(), 3);
    EXPECT_EQ(trail->GetPosition(2), Vector3(2, 0, 0));
    trail->emitting(false);
    // Switching emission off keeps the existing points; these frames let them expire.
    StepFrames(3, 0.1f);
    EXPECT_EQ(trail->positionCount(), 0);  // aged out
    trail->emitting(true);
    StepFrames(1, 0.1f);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
