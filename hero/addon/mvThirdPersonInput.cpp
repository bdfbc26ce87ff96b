/*
 * Connects player input to the add-on's controller, melee manager and camera. Awake settles which
 * controller cc points to, and the roll conditions and camera choice then read its posture flags.
 * The melee manager and camera are looked up when first needed and kept.
 */
#include "hero/addon/mvThirdPersonInput.h"

#include "engine/runtime/Object.h"
#include "hero/addon/mvThirdPersonController.h"

namespace com::torvane::games {

void mvThirdPersonInput::Awake() {
    // The package's Awake runs first, so the assignment to cc below has the last word; without an
    // add-on controller, cc stays as that call left it.
    tpc::ThirdPersonInput::Awake();
    auto* controller = gameObject()->GetComponent<mvThirdPersonController>();
    if (!controller) return;
    cc = controller;
    controller->Init();
}

bool mvThirdPersonInput::RollConditions() const {
    // The squared length 1e-10 means an input longer than 0.00001. Stamina exactly equal to
    // rollStamina is not enough.
    return (!cc->isRolling || cc->canRollAgain) && cc->isGrounded &&
           cc->input.sqrMagnitude() > 1e-10f && !cc->customAction &&
           cc->currentStamina > cc->rollStamina && !cc->isJumping && !cc->isSliding;
}

bool mvMeleeCombatInput::MeleeAttackConditions() {
    if (!meleeManager) meleeManager = gameObject()->GetComponent<tpc::MeleeManager>();
    return tpc::MeleeCombatInput::MeleeAttackConditions();
}

void mvShooterMeleeInput::UpdateCameraStates() {
    if (!tpCamera) tpCamera = Object::FindObjectOfType<tpc::ThirdPersonCamera>();
    if (!tpCamera) return;
    if (changeCameraState) {
        tpCamera->ChangeState(customCameraState, !smoothCameraState);
    } else if (isAiming) {
        // A weapon's own state is used whether or not the character crouches.
        if (shooterWeapon && !shooterWeapon->customAimCameraState.empty())
            tpCamera->ChangeState(shooterWeapon->customAimCameraState);
        else
            tpCamera->ChangeState(cc->isCrouching ? "CrouchingAiming" : "Aiming");
    } else if (cc->isCrouching) {
        tpCamera->ChangeState("Crouch");
    } else if (cc->isStrafing) {
        tpCamera->ChangeState("Strafing");
    } else {
        tpCamera->ChangeState("Default");
    }
}

}  // namespace com::torvane::games
