// MeleeManager and MeleeWeapon: the weapons in a character's hands, the number of the next
// melee attack the animator plays, and the hits of an attack's window; DrawHideMeleeWeapons
// shows and hides the weapons. Depends on TpcBehaviour, HealthController and engine/physics.
#pragma once

#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/runtime/Ref.h"
#include "packages/tpc/TpcBehaviour.h"

namespace tpc {

class HealthController;
class MeleeCombatInput;

class MeleeWeapon : public TpcBehaviour {
public:
    int attackID = 0;  // the animator's "AttackID" for this weapon
    float staminaCost = 20.0f;
    int damageValue = 10;
    // How far in front of the character's centre line the weapon strikes.
    float reach = 1.6f;
    bool useForAttack = true;  // false for a shield
};

class MeleeManager : public TpcBehaviour {
public:
    Ref<MeleeWeapon> leftWeapon;
    Ref<MeleeWeapon> rightWeapon;
    int defaultAttackID = 0;
    float defaultStaminaCost = 20.0f;
    // The bare hands' damage and reach, used while no weapon attacks.
    int defaultDamageValue = 10;
    float defaultReach = 1.2f;
    // The strike zone: a box in front of the character from its centre line out to the reach,
    // this wide and this tall (from the feet up), turned with the character. Solid colliders on
    // hitLayers inside it are hit; triggers are not.
    float hitWidth = 1.2f;
    float hitHeight = 1.8f;
    LayerMask hitLayers = 1;

    // The right-hand weapon when it is usable and active (the attacking weapon), else none.
    MeleeWeapon* AttackingWeapon() const;
    // The attacking weapon's attack number, else defaultAttackID.
    virtual int GetAttackID();
    virtual float GetAttackStaminaCost();
    bool HasWeapon() const;

    // The attack window (the attack animation's enable and disable events, through the melee
    // input). While it is open, each physics step hits every health controller (on a struck
    // collider's object or its parents) in the strike zone once: the attacking weapon's
    // damageValue, else defaultDamageValue, at the point of the collider nearest the zone's
    // centre, from this character. The character itself and its children are never hit; hits
    // follow the physics query's order. Opening a window starts a fresh set of hits. The window
    // also ends when the character dies or its animator's base layer leaves the state the window
    // opened in (an attack cut short by another animation, or blending out).
    void OpenAttackWindow();
    void CloseAttackWindow();
    bool attackWindowOpen() const { return windowOpen_; }

    void FixedUpdate() override;

private:
    // The base-layer state the animator plays, or blends into during a transition; 0 without
    // an animator.
    int AttackState() const;
    void HitTargets();

    bool windowOpen_ = false;
    int windowState_ = 0;
    std::vector<Ref<HealthController>> hit_;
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
