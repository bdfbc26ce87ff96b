// MeleeManager and MeleeWeapon: the weapons in a character's hands and the number of the next
// melee attack the animator plays; DrawHideMeleeWeapons shows and hides them. Depends on
// TpcBehaviour.
#pragma once

#include "engine/runtime/Ref.h"
#include "packages/tpc/TpcBehaviour.h"

namespace tpc {

class MeleeCombatInput;

class MeleeWeapon : public TpcBehaviour {
public:
    int attackID = 0;  // the animator's "AttackID" for this weapon
    float staminaCost = 20.0f;
    int damageValue = 10;
    bool useForAttack = true;  // false for a shield
};

class MeleeManager : public TpcBehaviour {
public:
    Ref<MeleeWeapon> leftWeapon;
    Ref<MeleeWeapon> rightWeapon;
    int defaultAttackID = 0;
    float defaultStaminaCost = 20.0f;

    // The right-hand weapon's attack number when it is usable and active, else defaultAttackID.
    virtual int GetAttackID();
    virtual float GetAttackStaminaCost();
    bool HasWeapon() const;
};

// Shows and hides the hand weapons (their objects' active flags). While hidden, an attack
// press draws them at once when DrawWeaponsImmediateConditions holds.
class DrawHideMeleeWeapons : public TpcBehaviour {
public:
    Ref<MeleeCombatInput> meleeInput;
    Ref<MeleeManager> meleeManager;

    bool isHidden() const { return hidden_; }
    void Start() override;
    void Update() override;

    // Hide at once (remembering whether they were shown); draw; put back the state the last
    // hide found. `immediate` is kept for animated draws and changes nothing here.
    virtual void HideWeapons(bool immediate = true);
    virtual void DrawWeapons(bool immediate = true);
    virtual void RestoreWeapons(bool immediate = true);
    // The character has a melee input and no custom action runs, a manager and a weapon exist,
    // and the weak-attack binding is held or else the extension's draw key is pressed (taken).
    virtual bool DrawWeaponsImmediateConditions();

private:
    void SetShown(bool shown);
    bool hidden_ = false;
    bool hiddenBefore_ = false;
};

}  // namespace tpc
