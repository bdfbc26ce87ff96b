// The add-on's inputs on the test character: the roll conditions, the melee input's order of
// steps, and the shooter input's camera state by posture.
#include "hero/addon/mvThirdPersonInput.h"

#include <functional>
#include <string>
#include <vector>

#include "packages/tpc/MeleeManager.h"
#include "tests/hero/addon/AddonTestKit.h"

using namespace com::torvane::games;
using namespace addontest;

namespace {

// The fixture's StandingCharacter fills cc and input before a test body uses them. A test that
// needs a derived input names its type as the template argument and casts input back to that type.
class InputTest : public AddonCharacterTest {};

TEST_F(InputTest, TheInputTakesTheAddOnControllerWhenCreated) {
    tpctest::MakeGround();
    auto* controller = tpctest::MakeCharacter<mvThirdPersonController>({0, 0, 0});
    auto* created = controller->gameObject()->AddComponent<mvThirdPersonInput>();
    // No frame is stepped after AddComponent, so both the controller reference and the full
    // stamina must already be in place when the component is created.
    EXPECT_EQ(created->cc.get(), controller);                             // before its first frame
    EXPECT_FLOAT_EQ(controller->currentStamina, controller->maxStamina);  // initialised
}

TEST_F(InputTest, RollConditions) {
    StandingCharacter();
    struct Case {
        const char* name;
        std::function<void()> setUp;
        bool canRoll;
    };
    // Each case departs from a state in which rolling is allowed, so a refusal can be put down to
    // what its setUp changed.
    const Case cases[] = {
        {"moving on the ground", [] {}, true},
        {"a faint input still counts",
         [&] {
             // Together with the 1e-6 case below this brackets the threshold: 0.0001 along one
             // axis counts as input, 0.000001 does not.
             cc->input = {1e-4f, 0, 0};
         },
         true},
        {"no input", [&] { cc->input = {}; }, false},
        {"an input below the threshold",
         [&] {
             cc->input = {1e-6f, 0, 0};
         },
         false},
        {"rolling", [&] { cc->isRolling = true; }, false},
        {"rolling, rolling again allowed",
         [&] {
             // isRolling alone refuses the roll, as the case above shows; canRollAgain lifts that
             // refusal.
             cc->isRolling = true;
             cc->canRollAgain = true;
         },
         true},
        {"airborne", [&] { cc->isGrounded = false; }, false},
        {"custom action", [&] { cc->customAction = true; }, false},
        {"stamina equal to the cost", [&] { cc->currentStamina = cc->rollStamina; }, false},
        {"stamina just above the cost", [&] { cc->currentStamina = cc->rollStamina + 0.01f; },
         true},
        {"jumping", [&] { cc->isJumping = true; }, false},
        {"sliding", [&] { cc->isSliding = true; }, false},
    };
    for (const Case& c : cases) {
        // The cases share one character, so everything a setUp may change is put back first.
        // Without this, customAction from its own case would still be set in the later stamina
        // case that expects true.
        cc->input = {0, 0, 1};
        cc->isRolling = cc->canRollAgain = cc->customAction = false;
        cc->isJumping = cc->isSliding = false;
        cc->isGrounded = true;
        cc->currentStamina = cc->maxStamina;
        c.setUp();
        EXPECT_EQ(input->RollConditions(), c.canRoll) << c.name;
    }
}

// Records the steps of a frame's input handling instead of running them.
class RecordingMelee : public mvMeleeCombatInput {
public:
    // The overrides append a name and do not call the base, so the list shows what InputHandle
    // itself calls and in which order.
    std::vector<std::string> steps;
    void MoveInput() override { steps.push_back("move"); }
    void SprintInput() override { steps.push_back("sprint"); }
    void CrouchInput() override { steps.push_back("crouch"); }
    void StrafeInput() override { steps.push_back("strafe"); }
    void JumpInput() override { steps.push_back("jump"); }
    void RollInput() override { steps.push_back("roll"); }
    void MeleeWeakAttackInput() override { steps.push_back("weak"); }
    void MeleeStrongAttackInput() override { steps.push_back("strong"); }
    void BlockingInput() override { steps.push_back("block"); }
    // This override leaves isBlocking alone, so the cleared flag the test checks after a reset has
    // to come from elsewhere in InputHandle.
    void ResetAttackTriggers() override { steps.push_back("reset"); }
};

TEST_F(InputTest, TheMeleeInputRunsLocomotionThenAttacksOrResetsThem) {
    StandingCharacter<RecordingMelee>();
    auto* melee = static_cast<RecordingMelee*>(input);
    // The melee manager arrives after the input started: the conditions fetch it.
    ASSERT_FALSE(melee->meleeManager);
    cc->gameObject()->AddComponent<tpc::MeleeManager>();
    using Steps = std::vector<std::string>;
    const Steps locomotion{"move", "sprint", "crouch", "strafe", "jump", "roll"};
    // The first list is taken by value, so appending to it leaves locomotion intact for the other
    // rows. The free case becomes 6 + 3 = 9 steps.
    auto with = [](Steps a, const Steps& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* name;
        std::function<void()> setUp;
        Steps expected;
    };
    // The two halves are gated separately. A basic lock or a ragdoll drops the six locomotion
    // steps and keeps the attacks; a melee lock or failed attack conditions keep locomotion and
    // put a single reset in place of the three attack steps. Without a controller nothing runs.
    const Case cases[] = {
        {"free", [] {}, with(locomotion, {"weak", "strong", "block"})},
        {"basic input locked", [&] { melee->lockInput = true; }, {"weak", "strong", "block"}},
        {"ragdolled", [&] { cc->ragdolled = true; }, {"weak", "strong", "block"}},
        {"melee input locked", [&] { melee->SetLockMeleeInput(true); },
         with(locomotion, {"reset"})},
        {"attack conditions fail", [&] { cc->customAction = true; }, with(locomotion, {"reset"})},
        {"no controller", [&] { melee->cc = nullptr; }, {}},
    };
    for (const Case& c : cases) {
        melee->lockInput = cc->ragdolled = cc->customAction = false;
        melee->SetLockMeleeInput(false);
        melee->cc = cc;
        // Set to true so that the false expected after a reset is a real change and not the
        // starting value.
        melee->isBlocking = true;
        melee->steps.clear();
        c.setUp();
        melee->InputHandle();
        EXPECT_EQ(melee->steps, c.expected) << c.name;
        // The case without a controller expects an empty list, and calling back() on an empty
        // vector is undefined, so emptiness is tested first.
        if (!c.expected.empty() && c.expected.back() == "reset") {
            EXPECT_FALSE(melee->isBlocking) << c.name;
        }
    }
    EXPECT_TRUE(melee->meleeManager);
    // The last case left the input without a controller, which by itself gives no steps. It is
    // restored here so that the empty list below is due to the death.
    melee->cc = cc;
    melee->steps.clear();
    tpc::Damage lethal;
    lethal.damageValue = 1000;
    cc->TakeDamage(lethal);
    melee->InputHandle();
    EXPECT_TRUE(melee->steps.empty());  // dead
}

TEST_F(InputTest, TheShooterInputChoosesTheCameraStateByPosture) {
    StandingCharacter<mvShooterMeleeInput>();
    auto* shooter = static_cast<mvShooterMeleeInput*>(input);
    // The camera comes after the input started; the first state update finds it.
    GameObject* rig = GameObject::Create("Camera Rig");
    auto* camera = rig->AddComponent<tpc::ThirdPersonCamera>();
    // Only the states added below remain, so a name the input asks for can match nothing but this
    // list.
    camera->states.clear();
    for (const char* name :
         {"Default", "Crouch", "Strafing", "Aiming", "CrouchingAiming", "Scoped", "Ability"}) {
        tpc::CameraState s;
        s.name = name;
        camera->states.push_back(s);
    }
    auto* weapon = cc->gameObject()->AddComponent<mvShooterWeapon>();
    struct Case {
        bool aiming, crouching, strafing, weaponState, ability;
        const char* expected;
    };
    // The rows fix the precedence. Crouching beats strafing; aiming has a standing and a crouching
    // state; the weapon's own state replaces CrouchingAiming but is ignored when not aiming; a
    // state set by an ability beats Aiming.
    const Case cases[] = {
        {false, false, false, false, false, "Default"},
        {false, true, false, false, false, "Crouch"},
        {false, true, true, false, false, "Crouch"},
        {false, false, true, false, false, "Strafing"},
        {true, false, true, false, false, "Aiming"},
        {true, true, false, false, false, "CrouchingAiming"},
        {true, true, false, true, false, "Scoped"},
        {false, false, false, true, false, "Default"},
        {true, false, false, false, true, "Ability"},
    };
    for (const Case& c : cases) {
        shooter->isAiming = c.aiming;
        cc->isCrouching = c.crouching;
        cc->isStrafing = c.strafing;
        shooter->shooterWeapon = weapon;
        weapon->customAimCameraState = c.weaponState ? "Scoped" : "";
        // The override is set or cleared before the update that reads it. Clearing it in every
        // other row keeps the rows independent of their order.
        if (c.ability)
            shooter->ChangeCameraState("Ability");
        else
            shooter->ResetCameraState();
        shooter->UpdateCameraStates();
        EXPECT_EQ(camera->currentState().name, c.expected)
            << "aiming " << c.aiming << " crouching " << c.crouching << " strafing " << c.strafing
            << " weapon state " << c.weaponState << " ability " << c.ability;
    }
    // The test never assigns tpCamera, so the input must have found the camera by itself.
    EXPECT_EQ(shooter->tpCamera.get(), camera);
}

}  // namespace
