/*
 * Checks the lookup of the scene's camera across its destruction, and the zoom of the top-down
 * follower. The second test feeds wheel input a frame at a time and compares the stored height
 * with the object's position above its target.
 */
#include "hero/addon/mvThirdPersonCamera.h"

#include "engine/input/InputSimulator.h"
#include "tests/support/EngineFixture.h"

using namespace com::torvane::games;

namespace {

class CameraTest : public EngineTest {};

TEST_F(CameraTest, InstanceFindsTheSceneCameraAndForgetsItWhenItIsGone) {
    EXPECT_EQ(mvThirdPersonCamera::Instance(), nullptr);
    auto* camera = GameObject::Create("Rig")->AddComponent<mvThirdPersonCamera>();
    EXPECT_EQ(mvThirdPersonCamera::Instance(), camera);
    Object::Destroy(camera->gameObject());
    StepFrames(1);
    EXPECT_EQ(mvThirdPersonCamera::Instance(), nullptr);
}

TEST_F(CameraTest, TopDownFollowKeepsItsHeightAboveTheTargetWithinTheZoomRange) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->position({1, 2, 3});
    auto* follow = GameObject::Create("Top")->AddComponent<mvSimpleFollowTopDown>();
    StepFrames(1);
    EXPECT_FLOAT_EQ(follow->transform()->position().y, 0.0f);  // no target: stays
    follow->target = target->transform();
    // The wheel axis reads a tenth of the scroll; each unit of it moves 100.
    const struct {
        float scroll;
        float height;
    } steps[] = {{0, 10}, {-10, 110}, {-50, 300}, {25, 50}, {10, 10}};
    // Each height builds on the last: 10 + 100 = 110, 110 + 500 is cut to 300, 300 - 250 = 50, and
    // 50 - 100 is raised to 10.
    for (const auto& s : steps) {
        InputSimulator::Scroll({0, s.scroll});
        StepFrames(1);
        EXPECT_FLOAT_EQ(follow->height.now, s.height) << s.scroll;
        EXPECT_FLOAT_EQ(follow->transform()->position().y, 2 + s.height) << s.scroll;
        EXPECT_FLOAT_EQ(follow->transform()->position().x, 1) << s.scroll;
    }
    follow->cameraZoomInput.useInput = false;
    InputSimulator::Scroll({0, -1});
    StepFrames(1);
    // With input on, this scroll would give 20, so the lower limit cannot hide a change.
    EXPECT_FLOAT_EQ(follow->height.now, 10);
}

}  // namespace
