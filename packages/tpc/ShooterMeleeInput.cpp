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
    ThirdPersonInput::InputHandle();
    if (!isAiming && !isReloading && !shooterWeapon) MeleeInputs();
    if (LockShooterInput()) {
        isAiming = false;
        return;
    }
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

}  // namespace tpc
