// The controller on the test character in the test scene: ground contact after a fall,
// jumping, rolling and crouching through its input, fall damage, death and revival.
#include "packages/tpc/ThirdPersonController.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/InputSimulator.h"
#include "packages/tpc/ThirdPersonInput.h"
#include "tests/packages/tpc/TestCharacter.h"
#include "tests/support/EngineFixture.h"

using namespace tpc;
using namespace tpctest;

namespace {

// Holds one character and its input. Tests of a grounded character begin with StandingCharacter;
// the fall tests build their own scene and leave the input null.
class ControllerTest : public EngineTest {
protected:
    // A character with an input, standing on the ground at the origin (settled).
    ThirdPersonController* StandingCharacter(const Vector3& feet = {0, 0, 0}) {
        MakeGround();
        cc = MakeCharacter(feet);
        input = cc->gameObject()->AddComponent<ThirdPersonInput>();
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
        // function returns a pointer.
        EXPECT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
        StepFrames(10);
        return cc;
    }
    bool InState(const char* name) const {
        return cc->animator()->GetCurrentAnimatorStateInfo(0).IsName(name);
    }
    ThirdPersonController* cc = nullptr;
    ThirdPersonInput* input = nullptr;
};

TEST_F(ControllerTest, FallOntoABoxEndsGroundedOnItsTopThroughTheFallState) {
    MakeGround();
    MakeBox(Vector3{0, 0.5f, 0}, Vector3{2, 1, 2});
    // The box's top is at 0.5 + 0.5 = 1, so the feet drop 2 units.
    cc = MakeCharacter(Vector3{0, 3, 0});
    int grounded = 0, exited = 0;
    cc->onGrounded.AddListener([&] { ++grounded; });
    cc->onExitGround.AddListener([&] { ++exited; });
    bool sawFall = false;
    ASSERT_TRUE(StepUntilTrue(
        [&] {
            // Latched on each step, because the fall state may be over by the time the test looks
            // after landing.
            sawFall = sawFall || cc->gameObject()
                                         ->GetComponent<Animator>()
                                         ->GetCurrentAnimatorStateInfo(0)
                                         .tagHash == Animator::StringToHash("fall");
            return cc->isGrounded;
        },
        180));
    StepFrames(30);
    EXPECT_TRUE(cc->isGrounded);
    // One landing and no exit, even after 30 more frames: contact does not flicker, and starting
    // in the air does not count as leaving the ground.
    EXPECT_EQ(grounded, 1);
    EXPECT_EQ(exited, 0);
    EXPECT_TRUE(sawFall);
    EXPECT_NEAR(cc->transform()->position().y, 1.0f, 0.05f);
    EXPECT_LE(cc->groundDistance, cc->groundMinDistance);
    EXPECT_TRUE(InState("Free Movement"));
    // A short drop hurts nobody.
    EXPECT_EQ(cc->currentHealth, 100.0f);
}

TEST_F(ControllerTest, JumpNeedsItsStaminaAndCostsIt) {
    struct Case {
        float stamina;
        bool jumps;
    };
    for (Case c : {Case{200.0f, true}, Case{29.0f, false}}) {
        SCOPED_TRACE(c.stamina);
        // Each case gets a fresh scene by calling SetUp and TearDown by hand, so the second does
        // not inherit the first's character or ground.
        SetUp();
        StandingCharacter();
        // Without recovery the stamina can be compared exactly after 60 frames.
        cc->staminaRecovery = 0.0f;
        cc->currentStamina = c.stamina;
        int exited = 0;
        cc->onExitGround.AddListener([&] { ++exited; });
        InputSimulator::PressKey(KeyCode::Space);
        float top = 0.0f;
        for (int i = 0; i < 60; ++i) {
            StepFrames(1);
            // The peak is kept, since the character may be on its way down or landed when the loop
            // ends.
            top = std::max(top, cc->transform()->position().y);
        }
        EXPECT_EQ(top > 0.5f, c.jumps) << top;
        EXPECT_EQ(exited, c.jumps ? 1 : 0);
        // A jump takes exactly its cost; a refused one leaves the 29 untouched.
        EXPECT_FLOAT_EQ(cc->currentStamina, c.jumps ? c.stamina - cc->jumpStamina : c.stamina);
        EXPECT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
        TearDown();
    }
    // The loop's last TearDown has ended the scene, and gtest calls TearDown once more after the
    // body; this gives it a scene to end.
    SetUp();
}

TEST_F(ControllerTest, RollCostsItsStaminaMovesForwardAndIsRefusedWithoutIt) {
    StandingCharacter();
    cc->staminaRecovery = 0.0f;
    // Enough for one roll and not for two: 40 - 25 = 15.
    cc->currentStamina = 40.0f;
    const Vector3 start = cc->transform()->position();
    InputSimulator::PressKey(KeyCode::Q);
    StepFrames(2);
    EXPECT_TRUE(cc->isRolling);
    EXPECT_FLOAT_EQ(cc->currentStamina, 40.0f - cc->rollStamina);
    ASSERT_TRUE(StepUntilTrue([&] { return !cc->isRolling; }, 120));
    // No movement key is down, so the distance comes from the roll alone.
    EXPECT_GT(cc->transform()->position().z - start.z, 2.0f);
    // 15 left is not more than the roll's 25: refused, nothing taken.
    InputSimulator::PressKey(KeyCode::Q);
    StepFrames(3);
    EXPECT_FALSE(cc->isRolling);
    EXPECT_FLOAT_EQ(cc->currentStamina, 15.0f);
}

TEST_F(ControllerTest, CrouchStaysUnderALowCeilingAndEndsInTheOpen) {
    StandingCharacter();
    // Ceiling from 1.3 up, centred 3 to the right: a crouched character (1.08) fits below.
    MakeBox(Vector3{3, 1.55f, 0}, Vector3{2, 0.5f, 2}, "Ceiling");
    InputSimulator::PressKey(KeyCode::C);
    StepFrames(3);
    ASSERT_TRUE(cc->isCrouching);
    EXPECT_NEAR(cc->capsule()->height(), kCapsuleHeight * cc->crouchHeightFactor, 1e-4f);
    InputSimulator::KeyDown(KeyCode::D);
    // The ceiling spans x from 2 to 4, so at 3 the character is under its middle; the 20 frames
    // after the key is released let it come to rest there.
    ASSERT_TRUE(StepUntilTrue([&] { return cc->transform()->position().x >= 3.0f; }, 300));
    InputSimulator::KeyUp(KeyCode::D);
    StepFrames(20);
    EXPECT_FALSE(cc->CanExitCrouch());
    // A request to stand up, which must be refused here. The height check below also makes sure
    // the character was not pushed upwards.
    InputSimulator::PressKey(KeyCode::C);
    StepFrames(3);
    EXPECT_TRUE(cc->isCrouching);
    EXPECT_LT(cc->transform()->position().y, 0.1f);
    InputSimulator::KeyDown(KeyCode::A);
    // At 0.5 the capsule, with radius 0.4, reaches to 0.9, well clear of the ceiling's edge at 2.
    ASSERT_TRUE(StepUntilTrue([&] { return cc->transform()->position().x <= 0.5f; }, 300));
    InputSimulator::KeyUp(KeyCode::A);
    StepFrames(5);
    EXPECT_TRUE(cc->CanExitCrouch());
    InputSimulator::PressKey(KeyCode::C);
    StepFrames(3);
    EXPECT_FALSE(cc->isCrouching);
    EXPECT_NEAR(cc->capsule()->height(), kCapsuleHeight, 1e-4f);
}

TEST_F(ControllerTest, AutoCrouchUnderACeilingStandsUpWhenItIsGone) {
    StandingCharacter();
    // Crouched before the ceiling appears: at 1.08 high the capsule fits below 1.3, while at its
    // standing 1.8 the box would be created inside it.
    cc->isCrouching = true;
    StepFrames(2);
    BoxCollider* ceiling = MakeBox(Vector3{0, 1.55f, 0}, Vector3{2, 0.5f, 2}, "Ceiling");
    cc->isCrouching = false;  // as if the character stood up under it
    StepFrames(2);
    EXPECT_TRUE(cc->isCrouching);
    // Marks the crouch as forced by the ceiling. That is why the character stands up by itself
    // once the box is gone, with no key pressed.
    EXPECT_TRUE(cc->autoCrouch);
    Object::Destroy(ceiling->gameObject());
    StepFrames(3);
    EXPECT_TRUE(cc->CanExitCrouch(true));
    EXPECT_FALSE(cc->isCrouching);
}

TEST_F(ControllerTest, HighFallHurtsByTheExcessDropAndAsksForTheRagdoll) {
    MakeGround();
    cc = MakeCharacter(Vector3{0, 12, 0});
    Damage got;
    // The listener keeps the record, so the amount and the ragdoll request can be checked after
    // landing.
    cc->onReceiveDamage.AddListener([&](Damage d) { got = d; });
    ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 300));
    // About 12 - 6 = 6 units too far at 10 a unit.
    EXPECT_NEAR(got.damageValue, 60, 2);
    EXPECT_TRUE(got.activeRagdoll);
    EXPECT_NEAR(cc->currentHealth, 100.0f - static_cast<float>(got.damageValue), 1e-4f);
}

TEST_F(ControllerTest, DeathPlaysTheDeadStateStopsTheCharacterAndAReviveFreesIt) {
    StandingCharacter();
    int deaths = 0;
    GameObject* who = nullptr;
    cc->onDead.AddListener([&](GameObject* g) {
        ++deaths;
        who = g;
    });
    // W stays down until the end of the test. The standstill after death is therefore the death's
    // doing, and the character runs again after the revival without a new press.
    InputSimulator::KeyDown(KeyCode::W);
    StepFrames(20);
    EXPECT_GT(cc->rigidBody()->velocity().z, 1.0f);
    Damage d;
    d.damageValue = 150;
    cc->TakeDamage(d);
    EXPECT_TRUE(cc->isDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(who, cc->gameObject());
    StepFrames(20);
    EXPECT_TRUE(InState("Dead"));
    EXPECT_NEAR(cc->rigidBody()->velocity().z, 0.0f, 0.05f);
    // A second hit on a dead character must not raise onDead again.
    cc->TakeDamage(d);
    EXPECT_EQ(deaths, 1);

    // Health and the dead flag are restored within the call; the animator and the movement are
    // given 20 frames to follow.
    cc->ResetHealth();
    EXPECT_FALSE(cc->isDead());
    EXPECT_EQ(cc->currentHealth, 100.0f);
    StepFrames(20);
    EXPECT_TRUE(InState("Free Movement"));
    EXPECT_GT(cc->rigidBody()->velocity().z, 1.0f);
    InputSimulator::KeyUp(KeyCode::W);
}

}  // namespace
