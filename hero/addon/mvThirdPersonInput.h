// The add-on's inputs on top of the package's: mvThirdPersonInput (takes the add-on's
// controller when created; its roll conditions), mvMeleeCombatInput (finds its melee manager on
// demand), mvShooterMeleeInput (camera state by posture), and the shooter weapon and its
// draw-and-hide with the add-on's posture options. Depends on packages/tpc and
// mvThirdPersonController.
#pragma once

#include "packages/tpc/MeleeCombatInput.h"
#include "packages/tpc/ShooterMeleeInput.h"
#include "packages/tpc/ThirdPersonInput.h"

namespace com::torvane::games {

class mvThirdPersonInput : public tpc::ThirdPersonInput {
public:
    // Takes the object's mvThirdPersonController as its controller and initialises it.
    void Awake() override;
    // Not rolling (or rolling again allowed), grounded, some movement input, no custom action,
    // more stamina than a roll costs, neither jumping nor sliding.
    bool RollConditions() const override;
};

// Its frame's input handling is the package's: nothing without a controller or once dead;
// unless ragdolled or input is locked, the move, sprint, crouch, strafe, jump and roll inputs;
// then, when the melee conditions fail or melee input is locked, the attack triggers are reset
// and blocking ends, otherwise the weak attack, strong attack and blocking inputs.
class mvMeleeCombatInput : public tpc::MeleeCombatInput {
public:
    // Takes the object's melee manager when none is set, then the package's conditions.
    bool MeleeAttackConditions() override;
};

class mvShooterMeleeInput : public tpc::ShooterMeleeInput {
public:
    // Looks for the scene's third-person camera while it has none (then keeps it). While aiming:
    // the weapon's own aiming state when it names one, else "CrouchingAiming" or "Aiming";
    // otherwise "Crouch", "Strafing" or "Default". A state asked for by an ability wins over the
    // posture's.
    void UpdateCameraStates() override;
};

// The package's draw conditions hold unchanged (input and weapon present, no custom action,
// input not locked, nothing drawn; then aim with drawOnAim, hip fire, or shot with drawOnShot).
class mvDrawHideShooterWeapons : public tpc::DrawHideShooterWeapons {};

// Whether the aiming hand pose also applies crawling and flying.
class mvShooterWeapon : public tpc::ShooterWeapon {
public:
    bool useIkOnCrawlingIdle = true;
    bool useIkOnCrawlingFree = true;
    bool useIkOnCrawlingStrafe = true;
    bool useIkOnFlyingIdle = true;
    bool useIkOnFlyingFree = true;
    bool useIkOnFlyingStrafe = true;
};

}  // namespace com::torvane::games
