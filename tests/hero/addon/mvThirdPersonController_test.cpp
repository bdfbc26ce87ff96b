// The add-on's controller chain on the test character: rotation toward a direction, the
// crouch-exit check under a low ceiling, fall damage with the caller's limits, and the
// animator layer.
#include "hero/addon/mvThirdPersonController.h"

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/Physics.h"
#include "tests/hero/addon/AddonTestKit.h"

using namespace com::torvane::games;
using namespace addontest;

namespace {

class MotorTest : public AddonCharacterTest {};

TEST_F(MotorTest, RotateToDirectionTakesTheYawAtOnceAndKeepsPitchAndRoll) {
    StandingCharacter();
    struct Case {
        const char* name;
        std::function<void()> setUp;
        Vector3 direction;
        // In degrees as eulerAngles reports them: +x is 90, and -x reads 270 rather than -90. 30
        // is the starting yaw, so it stands both for a refused turn and for the fallback to the
        // character's own forward.
        float expectedYaw;
    };
    const Case cases[] = {
        {"a slanted direction gives its flat yaw", [] {}, {1, 0.5f, 0}, 90},
        {"a vertical direction falls back to the forward", [] {}, {0, 3, 0}, 30},
        {"a zero direction falls back to the forward", [] {}, {0, 0, 0}, 30},
        {"airborne, turning while jumping allowed",
         [&] {
             cc->isGrounded = false;
             cc->jumpAndRotate = true;
         },
         {-1, 0, 0},
         270},
        {"airborne without turning while jumping",
         [&] {
             cc->isGrounded = false;
             cc->jumpAndRotate = false;
         },
         {-1, 0, 0},
         30},
        {"custom action", [&] { cc->customAction = true; }, {-1, 0, 0}, 30},
        {"ragdolled", [&] { cc->ragdolled = true; }, {-1, 0, 0}, 30},
        {"sliding", [&] { cc->isSliding = true; }, {-1, 0, 0}, 30},
    };
    for (const Case& c : cases) {
        // The flags are put back before each case, as one left over from the case before, such as
        // customAction, would block the turn. The case's own setUp has to run after this.
        cc->isGrounded = true;
        cc->jumpAndRotate = true;
        cc->customAction = cc->ragdolled = cc->isSliding = false;
        // Pitch 10 and roll 5 are there to be lost if the turn replaced the whole rotation instead
        // of the yaw alone.
        cc->transform()->rotation(Quaternion::Euler(10, 30, 5));
        c.setUp();
        cc->RotateToDirection(c.direction);
        const Vector3 e = cc->transform()->eulerAngles();
        EXPECT_NEAR(e.x, 10, 1e-3f) << c.name;
        EXPECT_NEAR(e.y, c.expectedYaw, 1e-3f) << c.name;
        EXPECT_NEAR(e.z, 5, 1e-3f) << c.name;
    }
}

TEST_F(MotorTest, CanExitCrouchSweepsTheHeadRoomUnlessCrouchingAndNotForced) {
    StandingCharacter();
    cc->autoCrouch = false;
    // The sweep starts 0.9 - 0.4 = 0.5 above the feet with a 0.36 sphere over 0.95 - 0.04:
    // its top reaches 1.77.
    struct Case {
        float ceiling;  // underside height; 0 for none
        bool crouching, forced;
        bool canExit;
    };
    // 1.75 and 1.79 lie 0.02 on either side of the sweep's top, 0.5 + 0.91 + 0.36 = 1.77, so a
    // small change in start, distance or radius flips one of the two results.
    const Case cases[] = {
        {1.75f, false, true, false},
        {1.79f, false, true, true},
        {0.0f, false, true, true},
        {1.30f, true, true, false},
        // Not forced: a standing character is checked, a crouching one may stand at once.
        {1.30f, false, false, false},
        {1.30f, true, false, true},
    };
    for (const Case& c : cases) {
        BoxCollider* ceiling = c.ceiling > 0 ? Ceiling(0, c.ceiling) : nullptr;
        // The ceiling has just been placed outside a physics step, so its transform is passed on
        // to physics before the sweep looks for it.
        Physics::SyncTransforms();
        cc->isCrouching = c.crouching;
        EXPECT_EQ(cc->CanExitCrouch(c.forced), c.canExit)
            << "ceiling " << c.ceiling << " crouching " << c.crouching << " forced " << c.forced;
        if (ceiling) {
            Object::Destroy(ceiling->gameObject());
            // The destroy needs the frame to take effect; a ceiling still in place would block the
            // next case, such as the open one after 1.79.
            StepFrames(1);
        }
    }
    // Triggers and other layers do not count.
    Ceiling(0, 1.3f)->isTrigger(true);
    // The underside is at 1.55 - 0.25 = 1.3, as for the trigger above. A solid ceiling at that
    // height blocks in the table, and the forced call below makes sure that the sweep is not
    // skipped.
    tpctest::MakeBox(Vector3{0, 1.55f, 0}, Vector3{2, 0.5f, 2}, "Awning");
    Physics::SyncTransforms();
    cc->isCrouching = false;
    EXPECT_TRUE(cc->CanExitCrouch(true));
}

TEST_F(MotorTest, TheAutomaticCrouchRefusesStandingUnderALowCeilingAndStandsInTheOpen) {
    StandingCharacter();
    Ceiling(3, 1.3f);  // spans x 2 to 4; a crouched character (1.08) fits below
    InputSimulator::PressKey(KeyCode::C);
    StepFrames(3);
    ASSERT_TRUE(cc->isCrouching);
    InputSimulator::KeyDown(KeyCode::D);
    // x = 3 is the middle of the ceiling, a full unit from either edge.
    ASSERT_TRUE(StepUntilTrue([&] { return cc->transform()->position().x >= 3.0f; }, 300));
    InputSimulator::KeyUp(KeyCode::D);
    StepFrames(20);
    // Asking to stand up: the toggle stands the crouching character, and the automatic crouch
    // takes it down again because the head room is blocked.
    InputSimulator::PressKey(KeyCode::C);
    StepFrames(3);
    EXPECT_TRUE(cc->isCrouching);
    EXPECT_TRUE(cc->autoCrouch);
    StepFrames(60);
    EXPECT_TRUE(cc->isCrouching);
    // The feet are still near the floor, so the blocked attempt to stand has not lifted the
    // character.
    EXPECT_LT(cc->transform()->position().y, 0.1f);
    // Walking out, it stands up by itself once the head room is clear.
    InputSimulator::KeyDown(KeyCode::A);
    // 100 means "has not stood yet" and lies far outside the walk from 3 to 0.5. If the character
    // never stands up, it stays 100 and the comparison with 2.0 below fails.
    float stoodAt = 100;
    ASSERT_TRUE(StepUntilTrue(
        [&] {
            // The predicate doubles as a sampler: it is called while the walk goes on, and only
            // the first standing position is kept.
            if (!cc->isCrouching && stoodAt == 100) stoodAt = cc->transform()->position().x;
            return cc->transform()->position().x <= 0.5f;
        },
        300));
    InputSimulator::KeyUp(KeyCode::A);
    StepFrames(3);
    EXPECT_FALSE(cc->isCrouching);
    EXPECT_FALSE(cc->autoCrouch);
    EXPECT_LT(stoodAt, 2.0f);  // not before the ceiling's edge
    // Clearing the flag is not enough: the capsule has to be back at its full standing height.
    EXPECT_NEAR(cc->capsule()->height(), tpctest::kCapsuleHeight, 1e-4f);
}

TEST_F(MotorTest, FallDamageIsTheWholePartOfTheExcessTimesTheDamageAndAsksForTheRagdoll) {
    StandingCharacter();
    std::vector<tpc::Damage> got;
    cc->onReceiveDamage.AddListener([&](tpc::Damage d) { got.push_back(d); });
    // The fall is measured from heightReached down to where the character stands, so the cases
    // give their heights relative to this.
    const float y = cc->transform()->position().y;
    struct Case {
        const char* name;
        float reached, vertical, minHeight, minVertical, fallDamage;
        bool customAction;
        int expected;  // 0: no damage
    };
    // The fraction is dropped after the multiplication: 3.79 - 0.5 = 3.29, times 10 is 32.9, which
    // gives 32 and not 30. In the second row 10 - 3 = 7 gives 70, and a speed exactly at the limit
    // still counts.
    const Case cases[] = {
        {"excess 3.29 at 10 a unit", y + 3.79f, -12, 0.5f, -10, 10, false, 32},
        {"at the velocity limit", y + 10, -10, 3, -10, 10, false, 70},
        {"slower than the limit", y + 10, -9.9f, 3, -10, 10, false, 0},
        {"no least height", y + 10, -12, 0, -10, 10, false, 0},
        {"custom action", y + 10, -12, 3, -10, 10, true, 0},
        {"fall damage off", y + 10, -12, 3, -10, 0, false, 0},
        {"no excess", y + 3, -12, 3, -10, 10, false, 0},
    };
    for (const Case& c : cases) {
        got.clear();
        // Health is refilled so that the damage of earlier cases does not add up over the loop.
        cc->ResetHealth();
        cc->heightReached = c.reached;
        cc->verticalVelocity = c.vertical;
        cc->fallDamage = c.fallDamage;
        cc->customAction = c.customAction;
        // Called directly after the fields are set, with no frame between in which the character's
        // own motion could overwrite the height and the velocity.
        cc->KVRCheckFallDamage(c.minHeight, c.minVertical);
        if (c.expected == 0) {
            EXPECT_TRUE(got.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(got.size(), 1u) << c.name;
        EXPECT_EQ(got[0].damageValue, c.expected) << c.name;
        EXPECT_TRUE(got[0].activeRagdoll) << c.name;
    }
}

TEST_F(MotorTest, TheAnimatorLayerResetsToGroundedAndPlaysDeathOnlyWhileDead) {
    StandingCharacter();
    Animator* a = cc->animator();
    // Each parameter is first moved off the value it should be reset to, so the checks cannot pass
    // on untouched defaults.
    a->SetBool("IsGrounded", false);
    a->SetBool("IsSprinting", true);
    a->SetFloat("InputMagnitude", 1);
    cc->ResetInputAnimatorParameters();
    EXPECT_TRUE(a->GetBool("IsGrounded"));
    EXPECT_FALSE(a->GetBool("IsSprinting"));
    EXPECT_FLOAT_EQ(a->GetFloat("InputMagnitude"), 0);

    cc->DeadAnimation();  // alive: nothing
    EXPECT_FALSE(cc->lockMovement);
    tpc::Damage lethal;
    lethal.damageValue = 1000;
    cc->TakeDamage(lethal);
    cc->DeadAnimation();
    EXPECT_TRUE(cc->lockMovement);

    // Lowered first, so that the refill to the maximum can be seen.
    cc->currentStamina = 1;
    cc->ResetStamina();
    EXPECT_FLOAT_EQ(cc->currentStamina, cc->maxStamina);
}

}  // namespace
