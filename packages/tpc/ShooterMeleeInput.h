// ShooterMeleeInput, ShooterWeapon and DrawHideShooterWeapons: a melee input that also aims,
// reloads and shoots the active shooter weapon, with the aiming camera states. Depends on
// MeleeCombatInput.
#pragma once

#include "packages/tpc/MeleeCombatInput.h"

namespace tpc {

class ShooterWeapon : public TpcBehaviour {
public:
    int clipSize = 12;
    int ammo = 12;
    // Whether the aiming hand pose applies in each posture.
    bool useIkOnIdle = true;
    bool useIkOnFree = true;
    bool useIkOnStrafe = true;
    // Camera states this weapon asks for while aiming; empty for the input's own.
    std::string customAimCameraState;
    TpcEvent onShot;
    TpcEvent onEmptyClip;

    // One shot from the clip (onShot), or onEmptyClip when it is empty.
    virtual void Shoot();
    virtual void Reload();
};

class ShooterMeleeInput : public MeleeCombatInput {
public:
    GenericInput aimInput{"Mouse1", "LT", "Aim"};
    GenericInput shotInput{"Mouse0", "RT", "Shoot"};
    GenericInput reloadInput{"R", "LB", "Reload"};

    Ref<ShooterWeapon> shooterWeapon;  // the active one, when drawn
    bool isAiming = false;
    bool isReloading = false;

    void SetLockShooterInput(bool value) { lockShooterInput_ = value; }
    virtual bool LockShooterInput() const { return lockShooterInput_; }

    // The locomotion inputs (unless locked); the melee inputs only while not aiming or reloading
    // and no shooter weapon is active; then, unless shooter input is locked: AimInput,
    // ReloadInput, ShotInput.
    void InputHandle() override;
    virtual void AimInput();
    virtual void ReloadInput();
    virtual void ShotInput();
    // "Aiming" or "CrouchingAiming" while aiming (or the weapon's own state), else the
    // third-person input's choice.
    void UpdateCameraStates() override;

private:
    bool lockShooterInput_ = false;
};

// Draws a holstered shooter weapon (makes it the input's active weapon) when the aim or shot
// key asks for it, as its options allow; hides it again on request.
class DrawHideShooterWeapons : public TpcBehaviour {
public:
    Ref<ShooterMeleeInput> shooterInput;
    Ref<ShooterWeapon> weapon;  // the holstered weapon
    bool drawOnAim = true;
    bool allowHipFire = false;  // shooting without aiming
    bool drawOnHipFire = false;
    bool drawOnShot = false;

    void Start() override;
    void Update() override;
    // The input and a weapon exist, no custom action runs, input is not locked, no weapon is
    // drawn yet; and aim held with drawOnAim, or (with hip fire) shot held with drawOnHipFire,
    // or shot held with drawOnShot.
    virtual bool DrawShooterWeaponImmediateConditions();
    virtual void DrawWeapon();
    virtual void HideWeapon();
};

}  // namespace tpc
