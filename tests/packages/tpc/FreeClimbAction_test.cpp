// Free climbing on the test wall: entry by forward input at a wall, moving up it, leaving at
// its top or by the exit key, the climb jump, and the re-entry delay.
#include "packages/tpc/FreeClimbAction.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "tests/packages/tpc/TestCharacter.h"
#include "tests/support/EngineFixture.h"

using namespace tpc;
using namespace tpctest;

namespace {

class ClimbTest : public EngineTest {
protected:
    // A character facing a 4 high wall 0.3 in front of its capsule.
    void Build() {
        MakeGround();
        MakeBox(Vector3{0, 2, 1.2f}, Vector3{4, 4, 1}, "Wall");
        cc = MakeCharacter(Vector3{0, 0, 0});
        input = cc->gameObject()->AddComponent<ThirdPersonInput>();
        climb = cc->gameObject()->AddComponent<FreeClimbAction>();
        climb->climbSpeed = 3.0f;
        ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
        StepFrames(2);
    }
    void Enter() {
        InputSimulator::KeyDown(KeyCode::W);
        ASSERT_TRUE(StepUntilTrue([&] { return climb->isClimbing; }, 60));
    }
    ThirdPersonController* cc = nullptr;
    ThirdPersonInput* input = nullptr;
    FreeClimbAction* climb = nullptr;
};

TEST_F(ClimbTest, ForwardInputAtAWallEntersAndTheClimbEndsAtTheTop) {
    Build();
    EXPECT_TRUE(climb->canGo);
    int entered = 0, exited = 0;
    climb->onEnterClimb.AddListener([&] { ++entered; });
    climb->onExitClimb.AddListener([&] { ++exited; });
    Enter();
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(input->lockInput);
    EXPECT_TRUE(cc->rigidBody()->isKinematic());
    EXPECT_FLOAT_EQ(climb->enterClimbTime, Time::time());
    // Up the wall until the hands pass its top: a plain exit, control handed back.
    ASSERT_TRUE(StepUntilTrue([&] { return !climb->isClimbing; }, 300));
    InputSimulator::KeyUp(KeyCode::W);
    EXPECT_EQ(exited, 1);
    EXPECT_FALSE(climb->canGo);
    EXPECT_GT(cc->transform()->position().y, 2.0f);
    EXPECT_FALSE(input->lockInput);
    EXPECT_FALSE(cc->rigidBody()->isKinematic());
    EXPECT_FALSE(cc->disableCheckGround);
}

TEST_F(ClimbTest, TheExitKeyLeavesTheWallAndReentryWaits) {
    Build();
    Enter();
    InputSimulator::KeyUp(KeyCode::W);
    StepFrames(5);
    EXPECT_EQ(climb->climbMoveInput.sqrMagnitude(), 0.0f);
    InputSimulator::PressKey(KeyCode::C);
    StepFrames(2);
    EXPECT_FALSE(climb->isClimbing);
    const float exitAt = Time::time();
    // Forward again at once: no new entry within the re-entry delay.
    ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
    InputSimulator::KeyDown(KeyCode::W);
    StepFrames(30);
    EXPECT_FALSE(climb->isClimbing);
    ASSERT_TRUE(StepUntilTrue([&] { return climb->isClimbing; }, 180));
    EXPECT_GE(climb->enterClimbTime - exitAt, climb->reentryDelay - 0.05f);
    InputSimulator::KeyUp(KeyCode::W);
}

TEST_F(ClimbTest, TheClimbJumpPushesAwayFromTheWall) {
    Build();
    Enter();
    StepFrames(30);  // a little way up
    InputSimulator::KeyUp(KeyCode::W);
    StepFrames(2);
    const float z = cc->transform()->position().z;
    InputSimulator::PressKey(KeyCode::Space);
    StepFrames(10);
    EXPECT_FALSE(climb->isClimbing);
    EXPECT_LT(cc->transform()->position().z, z - 0.2f);
}

}  // namespace
