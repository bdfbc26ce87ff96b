/*
 * Adds aiming, reloading and shooting to the melee input, and draws a holstered weapon on demand.
 * Everything turns on shooterWeapon: DrawWeapon sets it, which stops the melee inputs and enables
 * the shooter ones, and HideWeapon clears it.
 */
#include "packages/tpc/ShooterMeleeInput.h"

namespace tpc {

void ShooterWeapon::Shoot() {
    if (ammo <= 0) {
        onEmptyClip.Invoke();
        return;
    }
    --ammo;
    onShot.Invoke();
}

void ShooterWeapon::Reload() {
    ammo = clipSize;
}

void ShooterMeleeInput::InputHandle() {
    if (!cc || cc->isDead()) return;
    // Calls the third-person step directly, past the melee class's own InputHandle, so that the
    // melee half can be left out below.
    ThirdPersonInput::InputHandle();
    // isAiming still holds the previous frame's value here, as AimInput runs later.
    if (!isAiming && !isReloading && !shooterWeapon) MeleeInputs();
    if (LockShooterInput()) {
        isAiming = false;
        return;
    }
    // Aim is refreshed first because ShotInput needs it, and a reload pressed in the same frame as
    // a shot fills the clip before the shot.
    AimInput();
    ReloadInput();
    ShotInput();
}

void ShooterMeleeInput::AimInput() {
    isAiming = shooterWeapon && !cc->customAction && !cc->isRolling && aimInput.GetButton();
}

void ShooterMeleeInput::ReloadInput() {
    if (!shooterWeapon || !reloadInput.GetButtonDown()) return;
    shooterWeapon->Reload();
}

void ShooterMeleeInput::ShotInput() {
    if (shooterWeapon && isAiming && shotInput.GetButtonDown()) shooterWeapon->Shoot();
}

void ShooterMeleeInput::UpdateCameraStates() {
    if (!tpCamera) return;
    if (isAiming && !changeCameraState) {
        if (shooterWeapon && !shooterWeapon->customAimCameraState.empty())
            tpCamera->ChangeState(shooterWeapon->customAimCameraState);
        else
            tpCamera->ChangeState(cc->isCrouching ? "CrouchingAiming" : "Aiming");
        return;
    }
    ThirdPersonInput::UpdateCameraStates();
}

void DrawHideShooterWeapons::Start() {
    if (!shooterInput) shooterInput = gameObject()->GetComponent<ShooterMeleeInput>();
}

void DrawHideShooterWeapons::Update() {
    if (DrawShooterWeaponImmediateConditions()) DrawWeapon();
}

bool DrawHideShooterWeapons::DrawShooterWeaponImmediateConditions() {
    if (!shooterInput || !weapon || !shooterInput->cc) return false;
    // An already drawn weapon ends the test, so holding the key does not draw again every frame.
    if (shooterInput->cc->customAction || shooterInput->lockInput || shooterInput->shooterWeapon)
        return false;
    const bool shot = shooterInput->shotInput.GetButton();
    // Hip fire needs both of its options, while drawOnShot alone is enough for a held shot key.
    return (drawOnAim && shooterInput->aimInput.GetButton()) ||
           (allowHipFire && drawOnHipFire && shot) || (drawOnShot && shot);
}

void DrawHideShooterWeapons::DrawWeapon() {
    if (!shooterInput || !weapon) return;
    weapon->gameObject()->SetActive(true);
    shooterInput->shooterWeapon = weapon;
}

void DrawHideShooterWeapons::HideWeapon() {
    if (weapon) weapon->gameObject()->SetActive(false);
    if (shooterInput) {
        shooterInput->shooterWeapon = nullptr;
        // Cleared along with the weapon, since a leftover aim would hold back the melee inputs and
        // keep the aiming camera.
        shooterInput->isAiming = false;
    }
}

}  // namespace tpc
