/*
 * Decides how the character turns, stands up, loses health from falls and resets its animator,
 * using state inherited from the package's controller. Rotation and fall damage first test that
 * state and return early when an action or posture rules them out. The animator layer writes
 * parameters by name, while the hashes further down serve code that addresses parameters by
 * number.
 */
#include "hero/addon/mvThirdPersonController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Physics.h"

namespace com::torvane::games {

void mvThirdPersonMotor::ResetStamina() {
    currentStamina = maxStamina;
}

// The unnamed second argument is ignored: the rotation is set in one step whatever the caller
// passes.
void mvThirdPersonMotor::RotateToDirection(const Vector3& direction, bool) {
    if (customAction || (!isGrounded && !jumpAndRotate) || ragdolled || isSliding) return;
    // Dropping y keeps slopes and camera tilt out of the turn: (3, 5, 4) flattens to (3, 0, 4),
    // normalizes to (0.6, 0, 0.8) and gives a yaw of about 37 degrees.
    Vector3 flat{direction.x, 0.0f, direction.z};
    flat = flat.normalized();
    // A straight up or down direction has no yaw of its own. The forward vector may be tilted, but
    // just its yaw is used below.
    if (flat.sqrMagnitude() == 0.0f) flat = transform()->forward();
    const Vector3 euler = transform()->eulerAngles();
    const float yaw = Quaternion::LookRotation(flat).eulerAngles().y;
    transform()->rotation(Quaternion::Euler(euler.x, yaw, euler.z));
}

bool mvThirdPersonMotor::CanExitCrouch(bool checkByForce) const {
    if (isCrouching && !checkByForce) return true;
    // The standing height, so the check reaches as high whether the capsule is crouched or not.
    const float radius = colliderRadius();
    // For a height of 1.8 and a radius of 0.3 the sweep starts 0.6 above the position with a
    // sphere of radius 0.27.
    const Vector3 origin =
        transform()->position() + Vector3::up * (colliderHeight() * 0.5f - radius);
    RaycastHit hit;
    return !Physics::SphereCast(origin, radius * 0.9f, Vector3::up, hit,
                                crouchHeadDetect - radius * 0.1f, autoCrouchLayer,
                                TriggerHits::Ignore);
}

void mvThirdPersonMotor::KVRCheckFallDamage(float fallMinHeight, float fallMinVerticalVelocity) {
    // Downward velocity is negative, so with a limit of -10 a fall at -5 does no damage and one at
    // -12 goes on to the height test.
    if (verticalVelocity > fallMinVerticalVelocity || fallMinHeight == 0.0f || customAction ||
        fallDamage == 0.0f)
        return;
    const float excess = heightReached - transform()->position().y - fallMinHeight;
    if (excess <= 0.0f) return;
    tpc::Damage damage;
    // From a peak of 12 down to 3 with fallMinHeight 4 the excess is 5; at fallDamage 2.5 that is
    // 12.5, floored to 12. An excess too small to make a whole point still sends a damage of 0
    // with the ragdoll flag set.
    damage.damageValue = MathUtil::FloorToInt(excess * fallDamage);
    damage.hitPosition = transform()->position();
    damage.activeRagdoll = true;
    TakeDamage(damage);
}

void mvThirdPersonAnimator::ResetInputAnimatorParameters() {
    SetAnimatorBool("IsSprinting", false);
    SetAnimatorBool("IsSliding", false);
    SetAnimatorBool("IsCrouching", false);
    SetAnimatorBool("IsGrounded", true);
    SetAnimatorFloat("GroundDistance", 0.0f);
    SetAnimatorFloat("InputHorizontal", 0.0f);
    SetAnimatorFloat("InputVertical", 0.0f);
    SetAnimatorFloat("InputMagnitude", 0.0f);
}

void mvThirdPersonAnimator::DeadAnimation() {
    if (isDead()) tpc::ThirdPersonController::DeadAnimation();
}

const int mvAnimatorParameters::AnimationSpeed = Animator::StringToHash("AnimationSpeed");
const int mvAnimatorParameters::HorizontalInput = Animator::StringToHash("HorizontalInput");
const int mvAnimatorParameters::VerticalInput = Animator::StringToHash("VerticalInput");
const int mvAnimatorParameters::MoveSet_ID = Animator::StringToHash("MoveSet_ID");
const int mvAnimatorParameters::HorizontalVelocity = Animator::StringToHash("HorizontalVelocity");
const int mvAnimatorParameters::IgnoreFalling = Animator::StringToHash("IgnoreFalling");
const int mvAnimatorParameters::IgnoreGravity = Animator::StringToHash("IgnoreGravity");
const int mvAnimatorParameters::FlipAnimation = Animator::StringToHash("FlipAnimation");

tpc::MovementSpeed mvThirdPersonMotorExtension::DeepCopyMovementSpeed(
    const tpc::MovementSpeed& source) {
    // Copied field by field, so a field added to MovementSpeed keeps its default in the copy until
    // it is listed here too.
    tpc::MovementSpeed copy;
    copy.movementSmooth = source.movementSmooth;
    copy.animationSmooth = source.animationSmooth;
    copy.rotationSpeed = source.rotationSpeed;
    copy.walkByDefault = source.walkByDefault;
    copy.rotateWithCamera = source.rotateWithCamera;
    copy.walkSpeed = source.walkSpeed;
    copy.runningSpeed = source.runningSpeed;
    copy.sprintSpeed = source.sprintSpeed;
    copy.crouchSpeed = source.crouchSpeed;
    return copy;
}

}  // namespace com::torvane::games
