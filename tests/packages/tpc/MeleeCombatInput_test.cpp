// The melee input: its attack steps run after the locomotion steps while the attack conditions
// hold, the weak attack can be overridden, stamina gates attacks, and the melee manager and
// weapon draw/hide answer from the hand weapons.
#include "packages/tpc/MeleeCombatInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/InputSimulator.h"
#include "tests/packages/tpc/TestCharacter.h"
#include "tests/support/EngineFixture.h"

using namespace tpc;
using namespace tpctest;

namespace {

// Records the order in which the melee input runs its steps, while the real behaviour still
// happens: each override notes its name first and then calls the base. The fixture below builds a
// grounded character with this input and a melee manager, and clears the record once things have
// settled. Tests then press keys or change state, step frames, and read the record, the animator
// or the weapons.
class RecordingMelee : public MeleeCombatInput {
public:
    std::vector<std::string> steps;
    int weakAttacks = 0;
    void RollInput() override {
        steps.push_back("RollInput");
        MeleeCombatInput::RollInput();
    }
    void MeleeWeakAttackInput() override {
        steps.push_back("MeleeWeakAttackInput");
        MeleeCombatInput::MeleeWeakAttackInput();
    }
    void TriggerWeakAttack() override {
        // Counted apart from the steps, so the recorded order of a frame is the same whether or
        // not an attack is triggered.
        ++weakAttacks;
        MeleeCombatInput::TriggerWeakAttack();
    }
    void MeleeStrongAttackInput() override {
        steps.push_back("MeleeStrongAttackInput");
        MeleeCombatInput::MeleeStrongAttackInput();
    }
    void BlockingInput() override {
        steps.push_back("BlockingInput");
        MeleeCombatInput::BlockingInput();
    }
    void ResetAttackTriggers() override {
        steps.push_back("ResetAttackTriggers");
        MeleeCombatInput::ResetAttackTriggers();
    }
    void UpdateMeleeAnimations() override {
        steps.push_back("UpdateMeleeAnimations");
        MeleeCombatInput::UpdateMeleeAnimations();
    }
};

// Stands in for a game's own manager, with a number that no weapon or default in these tests uses.
class FixedAttackManager : public MeleeManager {
public:
    int GetAttackID() override { return 7; }
};

class MeleeTest : public EngineTest {
protected:
    // The manager type is a parameter so that a test can put a derived manager on the character;
    // the field keeps it as the base type.
    template <class Manager = MeleeManager>
    void Build() {
        MakeGround();
        cc = MakeCharacter(Vector3{0, 0, 0});
        manager = cc->gameObject()->AddComponent<Manager>();
        input = cc->gameObject()->AddComponent<RecordingMelee>();
        ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
        StepFrames(5);
        // Drops the steps recorded while the character was landing, so a test sees only the frames
        // it steps itself.
        input->steps.clear();
    }
    // The weapon's object becomes a child of the character and the manager's right weapon, so its
    // active flag and useForAttack decide whether its number is used.
    MeleeWeapon* AddWeapon(int attackID, bool forAttack = true) {
        GameObject* w = GameObject::Create("Sword");
        w->transform()->parent(cc->transform());
        auto* weapon = w->AddComponent<MeleeWeapon>();
        weapon->attackID = attackID;
        weapon->useForAttack = forAttack;
        manager->rightWeapon = weapon;
        return weapon;
    }
    ThirdPersonController* cc = nullptr;
    MeleeManager* manager = nullptr;
    RecordingMelee* input = nullptr;
};

// RollInput is the one locomotion step recorded, and marks where locomotion ends and the attack
// steps begin.
TEST_F(MeleeTest, AttackStepsFollowLocomotionOnlyWhileTheConditionsHold) {
    Build();
    StepFrames(1);
    EXPECT_EQ(input->steps, (std::vector<std::string>{"RollInput", "MeleeWeakAttackInput",
                                                      "MeleeStrongAttackInput", "BlockingInput",
                                                      "UpdateMeleeAnimations"}));
    // Airborne (or with melee input locked) the triggers are reset instead.
    for (int airborne = 0; airborne < 2; ++airborne) {
        input->steps.clear();
        // The first pass locks melee input, the second sets customAction; the character stays on
        // the ground in both. Each cause is tested alone, which is why both are undone at the end
        // of the pass.
        if (airborne)
            cc->customAction = true;
        else
            input->SetLockMeleeInput(true);
        StepFrames(1);
        EXPECT_EQ(input->steps, (std::vector<std::string>{"RollInput", "ResetAttackTriggers",
                                                          "UpdateMeleeAnimations"}));
        cc->customAction = false;
        input->SetLockMeleeInput(false);
    }
}

TEST_F(MeleeTest, WeakAttackNeedsThePressAndTheStaminaAndSetsTheAttackNumber) {
    Build();
    AddWeapon(3);
    InputSimulator::PressKey(KeyCode::Mouse0);
    StepFrames(2);
    EXPECT_EQ(input->weakAttacks, 1);
    EXPECT_EQ(cc->animator()->GetInteger("AttackID"), 3);

    // The attack animation's events: the attack runs and costs its stamina.
    cc->staminaRecovery = 0.0f;
    const float before = cc->currentStamina;
    input->OnEnableAttack();
    EXPECT_TRUE(input->isAttacking);
    EXPECT_FLOAT_EQ(cc->currentStamina, before - manager->GetAttackStaminaCost());
    input->OnDisableAttack();
    EXPECT_FALSE(input->isAttacking);

    // One point short of the cost: the press is read, but the count must stay at 1.
    cc->currentStamina = manager->GetAttackStaminaCost() - 1.0f;
    InputSimulator::PressKey(KeyCode::Mouse0);
    StepFrames(2);
    EXPECT_EQ(input->weakAttacks, 1);
}

TEST_F(MeleeTest, AttackNumberComesFromAUsableActiveRightWeaponElseTheDefault) {
    Build();
    manager->defaultAttackID = 1;
    EXPECT_EQ(manager->GetAttackID(), 1);
    MeleeWeapon* w = AddWeapon(4);
    EXPECT_EQ(manager->GetAttackID(), 4);
    // One condition is broken at a time and restored before the next, so each fallback to the
    // default 1 has a single cause.
    w->useForAttack = false;
    EXPECT_EQ(manager->GetAttackID(), 1);
    w->useForAttack = true;
    w->gameObject()->SetActive(false);
    EXPECT_EQ(manager->GetAttackID(), 1);
}

// The character has no weapon, so a 7 in the animator can only have come through the virtual
// GetAttackID.
TEST_F(MeleeTest, AnOverriddenAttackNumberReachesTheAnimator) {
    Build<FixedAttackManager>();
    InputSimulator::PressKey(KeyCode::Mouse0);
    StepFrames(2);
    EXPECT_EQ(cc->animator()->GetInteger("AttackID"), 7);
}

TEST_F(MeleeTest, HiddenWeaponsAreDrawnAtOnceOnAnAttackAndRestored) {
    Build();
    MeleeWeapon* w = AddWeapon(2);
    auto* drawHide = cc->gameObject()->AddComponent<DrawHideMeleeWeapons>();
    StepFrames(1);
    drawHide->HideWeapons(true);
    // Checked before any frame is stepped: with true the weapon is hidden within the call itself.
    EXPECT_FALSE(w->gameObject()->activeSelf());
    StepFrames(2);
    EXPECT_TRUE(drawHide->isHidden());
    // Restoring after a hide from the drawn state shows them again.
    drawHide->RestoreWeapons(true);
    EXPECT_TRUE(w->gameObject()->activeSelf());

    drawHide->HideWeapons(true);
    cc->customAction = true;
    // The key is held down rather than pressed once, so the attack input is still there when the
    // custom action ends. The weapons are then drawn without a new press.
    InputSimulator::KeyDown(KeyCode::Mouse0);
    StepFrames(2);
    EXPECT_TRUE(drawHide->isHidden());  // not during a custom action
    cc->customAction = false;
    StepFrames(2);
    EXPECT_FALSE(drawHide->isHidden());
    EXPECT_TRUE(w->gameObject()->activeSelf());
    InputSimulator::KeyUp(KeyCode::Mouse0);
}

}  // namespace
