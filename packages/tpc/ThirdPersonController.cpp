/*
 * Lays animation and player actions over the motor. Jump, Roll, Crouch and Sprint mostly set flags
 * and timers, which the motor's fixed step then turns into velocity and capsule size;
 * UpdateAnimator, called at the end of that step, copies the results to the animator. Parameters
 * and states the animator lacks are skipped, so an animator with fewer of them can be used.
 */
#include "packages/tpc/ThirdPersonController.h"

#include "engine/anim/Animator.h"
#include "engine/runtime/Time.h"

namespace tpc {

void ThirdPersonController::Init() {
    // Read before the base call, which sets initialized_; Init is called from several places and
    // the parameter names need collecting once.
    const bool first = !initialized_;
    ThirdPersonMotor::Init();
    if (!first || !animator_) return;
    for (const AnimatorControllerParameter& p : animator_->parameters())
        parameters_.insert(p.nameHash());
}

bool ThirdPersonController::HasAnimatorParameter(const char* name) const {
    return parameters_.count(Animator::StringToHash(name)) != 0;
}

void ThirdPersonController::SetAnimatorBool(const char* name, bool value) {
    if (animator_ && HasAnimatorParameter(name)) animator_->SetBool(name, value);
}

void ThirdPersonController::SetAnimatorFloat(const char* name, float value, float damp) {
    if (!animator_ || !HasAnimatorParameter(name)) return;
    if (damp > 0.0f)
        animator_->SetFloat(name, value, damp, Time::fixedDeltaTime());
    else
        animator_->SetFloat(name, value);
}

void ThirdPersonController::PlayState(const char* state, float fade) {
    if (!animator_ || disableAnimations) return;
    if (!animator_->HasState(0, Animator::StringToHash(state))) return;
    animator_->CrossFadeInFixedTime(state, fade, 0);
}

void ThirdPersonController::UpdateAnimator() {
    // Comes before the animator test, so a character without an animator is still locked and
    // stopped on death.
    if (isDead_) DeadAnimation();
    if (!animator_ || disableAnimations || !animator_->isActiveAndEnabled()) return;
    animator_->applyRootMotion(useRootMotion);
    const float smooth = freeSpeed.animationSmooth;
    SetAnimatorBool("IsGrounded", isGrounded);
    SetAnimatorBool("IsCrouching", isCrouching);
    SetAnimatorBool("IsSprinting", isSprinting);
    SetAnimatorBool("IsStrafing", isStrafing);
    SetAnimatorBool("IsSliding", isSliding);
    SetAnimatorBool("IsDead", isDead_);
    SetAnimatorFloat("GroundDistance", groundDistance);
    SetAnimatorFloat("VerticalVelocity", verticalVelocity);
    SetAnimatorFloat("InputHorizontal", isStrafing ? input.x : 0.0f, smooth);
    // When not strafing, the whole input strength goes into the vertical value and the horizontal
    // one stays 0; strafing passes both axes.
    SetAnimatorFloat("InputVertical", isStrafing ? input.z : inputMagnitude, smooth);
    SetAnimatorFloat("InputMagnitude", inputMagnitude, smooth);
}

void ThirdPersonController::ResetInputAnimatorParameters() {
    SetAnimatorBool("IsSprinting", false);
    SetAnimatorBool("IsSliding", false);
    SetAnimatorBool("IsCrouching", false);
    SetAnimatorFloat("GroundDistance", 0.0f);
    SetAnimatorFloat("InputHorizontal", 0.0f);
    SetAnimatorFloat("InputVertical", 0.0f);
    SetAnimatorFloat("InputMagnitude", 0.0f);
}

void ThirdPersonController::DeadAnimation() {
    if (deadAnimationPlayed_) return;
    deadAnimationPlayed_ = true;
    lockMovement = true;
    lockRotation = true;
    if (rigidBody_ && !rigidBody_->isKinematic()) {
        const Vector3 v = rigidBody_->velocity();
        // Only the sideways speed is removed, so a body that dies in the air goes on falling.
        rigidBody_->velocity(Vector3{0.0f, v.y, 0.0f});
    }
    PlayState(kDeadState, 0.2f);
}

void ThirdPersonController::Jump(bool consumeStamina) {
    if (isDead_) return;
    // ControlJumpBehaviour counts this down and holds the upward speed until it runs out.
    jumpCounter_ = jumpTimer;
    isJumping = true;
    isCrouching = false;
    autoCrouch = false;
    if (consumeStamina) ReduceStamina(jumpStamina, false);
    SetGrounded(false);
    PlayState(kJumpState, 0.1f);
}

void ThirdPersonController::Roll() {
    if (isDead_) return;
    isRolling = true;
    // ControlLocomotion counts this down and clears isRolling at the end.
    rollCounter_ = rollDuration;
    isSprinting = false;
    ReduceStamina(rollStamina, false);
    PlayState(kRollState, 0.1f);
}

void ThirdPersonController::Crouch() {
    if (isCrouching) {
        if (CanExitCrouch()) {
            isCrouching = false;
            autoCrouch = false;
        }
    } else {
        isCrouching = true;
        isSprinting = false;
    }
}

void ThirdPersonController::Sprint(bool value) {
    if (!value) {
        isSprinting = false;
        return;
    }
    // inputMagnitude dates from the last fixed step. A crouched character may sprint only where it
    // has room to stand, because sprinting ends the crouch.
    const bool canSprint = currentStamina > 0.0f && inputMagnitude > 0.1f && !customAction &&
                           !(sprintOnlyFree && isStrafing) && (!isCrouching || CanExitCrouch());
    if (!canSprint) return;
    isCrouching = false;
    autoCrouch = false;
    isSprinting = true;
}

void ThirdPersonController::ResetHealth(float health) {
    ThirdPersonMotor::ResetHealth(health);
    // Lets DeadAnimation run again at the next death.
    deadAnimationPlayed_ = false;
    lockMovement = false;
    lockRotation = false;
    ragdolled = false;
    PlayState(kFreeMovementState, 0.1f);
}

}  // namespace tpc
