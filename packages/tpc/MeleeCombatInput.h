// MeleeCombatInput: the third-person input of a melee fighter: weak and strong attacks and
// blocking on top of the locomotion inputs, gated by attack and stamina conditions, with the
// attack-running flag set by the attack animations. Depends on ThirdPersonInput and
// MeleeManager.
#pragma once

#include "packages/tpc/MeleeManager.h"
#include "packages/tpc/ThirdPersonInput.h"

namespace tpc {

class MeleeCombatInput : public ThirdPersonInput {
public:
    GenericInput weakAttackInput{"Mouse0", "RB", "WeakAttack"};
    GenericInput strongAttackInput{"Alpha1", "RT", "StrongAttack"};
    GenericInput blockInput{"Mouse1", "LB", "Block"};
    // Two spare bindings for skills (no default names), read by subclasses.
    GenericInput skill1Input{"", "", ""};
    GenericInput skill2Input{"", "", ""};

    Ref<MeleeManager> meleeManager;
    bool isAttacking = false;  // between the attack animation's enable and disable events
    bool isBlocking = false;
    // A weapon is being equipped: set and cleared by the equip animation's events
    // (OnStartEquip, OnEndEquip); an immediate draw never sets it.
    bool isEquipping = false;

    static void DefineClass(ClassDefinition<MeleeCombatInput>& c);

    void SetLockMeleeInput(bool value) { lockMeleeInput_ = value; }
    virtual bool LockMeleeInput() const { return lockMeleeInput_; }

    void Start() override;
    // Every frame: the third-person input's frame step, then UpdateMeleeAnimations.
    void Update() override;
    // Nothing without a controller or once dead. The locomotion inputs (unless locked or
    // ragdolled); then, while MeleeAttackConditions hold and melee input is not locked,
    // MeleeWeakAttackInput, MeleeStrongAttackInput, BlockingInput; otherwise the attack
    // triggers are reset and blocking ends.
    void InputHandle() override;
    virtual bool MeleeAttackConditions();
    virtual bool MeleeAttackStaminaConditions();
    // Nothing without an animator. In this order, every time: the weak-attack press (or else
    // the extension's key) with the stamina conditions triggers the weak attack; skill1Input
    // pressed triggers skill 1, or else the extension's key with the stamina conditions; the
    // skill2Input press or else the extension's key triggers skill 2 (no stamina test).
    virtual void MeleeWeakAttackInput();
    virtual void TriggerWeakAttack();
    // Skill steps: empty here.
    virtual void TriggerSkill1() {}
    virtual void TriggerSkill2() {}
    virtual void MeleeStrongAttackInput();
    virtual void TriggerStrongAttack();
    virtual void BlockingInput();
    virtual void ResetAttackTriggers();
    virtual void UpdateMeleeAnimations();

    // Attack animation events: the attack runs (costs its stamina and opens the melee
    // manager's attack window) / has ended (closes it).
    void OnEnableAttack();
    void OnDisableAttack();
    // Equip animation events.
    void OnStartEquip() { isEquipping = true; }
    void OnEndEquip() { isEquipping = false; }

protected:
    // The melee half of InputHandle (conditions, attacks, block).
    void MeleeInputs();
    bool lockMeleeInput_ = false;
};

}  // namespace tpc
