/*
 * Turns attack and block input into animator parameters, and the attack animation's events into a
 * running attack. A press only sets a trigger; stamina is spent and the manager's hit window
 * opened later, when the animation calls OnEnableAttack, and OnDisableAttack closes it. Input
 * handling sets isBlocking, and Update copies it to the animator after the base step.
 */
#include "packages/tpc/MeleeCombatInput.h"

#include "engine/anim/Animator.h"
#include "engine/runtime/ClassRegistry.h"
#include "packages/tpc/ControllerExtension.h"

namespace tpc {

void MeleeCombatInput::DefineClass(ClassDefinition<MeleeCombatInput>& c) {
    // Registers the animation event handlers by name; changing a string cuts off whatever calls
    // the handler by it.
    c.Method("OnEnableAttack", &MeleeCombatInput::OnEnableAttack)
        .Method("OnDisableAttack", &MeleeCombatInput::OnDisableAttack)
        .Method("OnStartEquip", &MeleeCombatInput::OnStartEquip)
        .Method("OnEndEquip", &MeleeCombatInput::OnEndEquip);
}

void MeleeCombatInput::Start() {
    ThirdPersonInput::Start();
    if (!meleeManager) meleeManager = gameObject()->GetComponent<MeleeManager>();
}

void MeleeCombatInput::Update() {
    ThirdPersonInput::Update();
    if (cc) UpdateMeleeAnimations();
}

void MeleeCombatInput::InputHandle() {
    if (!cc || cc->isDead()) return;
    ThirdPersonInput::InputHandle();
    MeleeInputs();
}

void MeleeCombatInput::MeleeInputs() {
    if (MeleeAttackConditions() && !LockMeleeInput()) {
        MeleeWeakAttackInput();
        MeleeStrongAttackInput();
        BlockingInput();
    } else {
        // An animator trigger stays set until a transition uses it, so a press left over from
        // before a jump or roll would otherwise start an attack afterwards.
        ResetAttackTriggers();
        isBlocking = false;
    }
}

bool MeleeCombatInput::MeleeAttackConditions() {
    return meleeManager && cc && cc->isGrounded && !cc->customAction && !cc->isJumping &&
           !cc->isRolling && !cc->isDead();
}

bool MeleeCombatInput::MeleeAttackStaminaConditions() {
    // Only tests the cost, without spending it: with a cost of 20, stamina of 20 passes and 19.5
    // does not.
    return meleeManager && cc->currentStamina >= meleeManager->GetAttackStaminaCost();
}

void MeleeCombatInput::MeleeWeakAttackInput() {
    if (!cc->animator()) return;
    using Key = ExtensionKey;
    // Weak attack, skill 1 and skill 2 are each evaluated every time, in this order.
    const bool weak = weakAttackInput.GetButtonDown() || ControllerExtension::Take(Key::WeakAttack);
    if (weak && MeleeAttackStaminaConditions()) TriggerWeakAttack();
    // The player's own press skips the stamina test, while the extension's key must pass it. Take
    // is called only when the binding was not pressed, and before stamina is looked at.
    if (skill1Input.GetButtonDown()) {
        TriggerSkill1();
    } else if (ControllerExtension::Take(Key::Skill1) && MeleeAttackStaminaConditions()) {
        TriggerSkill1();
    }
    if (skill2Input.GetButtonDown() || ControllerExtension::Take(Key::Skill2)) TriggerSkill2();
}

void MeleeCombatInput::TriggerWeakAttack() {
    Animator* a = cc->animator();
    if (!a) return;
    // The attack number is set before the trigger, so the transition the trigger starts already
    // sees the right one. meleeManager must exist here; the stamina conditions check that on the
    // input path.
    if (cc->HasAnimatorParameter("AttackID"))
        a->SetInteger("AttackID", meleeManager->GetAttackID());
    if (cc->HasAnimatorParameter("WeakAttack")) a->SetTrigger("WeakAttack");
}

void MeleeCombatInput::MeleeStrongAttackInput() {
    if (!cc->animator()) return;
    if (strongAttackInput.GetButtonDown() && MeleeAttackStaminaConditions()) TriggerStrongAttack();
}

void MeleeCombatInput::TriggerStrongAttack() {
    Animator* a = cc->animator();
    if (!a) return;
    if (cc->HasAnimatorParameter("AttackID"))
        a->SetInteger("AttackID", meleeManager->GetAttackID());
    if (cc->HasAnimatorParameter("StrongAttack")) a->SetTrigger("StrongAttack");
}

void MeleeCombatInput::BlockingInput() {
    // Holding the block key through an attack gives no block until the attack ends, and then it
    // takes effect without a new press.
    isBlocking = blockInput.GetButton() && !isAttacking;
}

void MeleeCombatInput::ResetAttackTriggers() {
    Animator* a = cc ? cc->animator() : nullptr;
    if (!a) return;
    if (cc->HasAnimatorParameter("WeakAttack")) a->ResetTrigger("WeakAttack");
    if (cc->HasAnimatorParameter("StrongAttack")) a->ResetTrigger("StrongAttack");
}

void MeleeCombatInput::UpdateMeleeAnimations() {
    Animator* a = cc->animator();
    if (!a || cc->disableAnimations) return;
    if (cc->HasAnimatorParameter("IsBlocking")) a->SetBool("IsBlocking", isBlocking);
}

void MeleeCombatInput::OnEnableAttack() {
    // Set even without a manager, since blocking depends on it.
    isAttacking = true;
    if (!meleeManager) return;
    if (cc) cc->ReduceStamina(meleeManager->GetAttackStaminaCost(), false);
    meleeManager->OpenAttackWindow();
}

void MeleeCombatInput::OnDisableAttack() {
    isAttacking = false;
    if (meleeManager) meleeManager->CloseAttackWindow();
}

}  // namespace tpc
