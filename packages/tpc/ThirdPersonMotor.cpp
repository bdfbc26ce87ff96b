/*
 * Moves a rigid body character in fixed steps by writing its velocity. Each step reads the
 * animator state, measures the ground, settles stamina, capsule, gravity and jump, then applies
 * ground movement, turning and the animator. UpdateMotor comes before the ground movement because
 * isGrounded, which it refreshes, decides between ApplyAirMovement and MoveCharacter. Input
 * arrives between steps through input and UpdateMoveDirection. Init must have filled the component
 * references and the standing capsule size; FixedUpdate makes sure of that.
 */
#include "packages/tpc/ThirdPersonMotor.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "packages/tpc/ControllerExtension.h"

namespace tpc {
namespace {

Vector3 Flat(const Vector3& v) {
    return Vector3{v.x, 0.0f, v.z};
}

}  // namespace

void ThirdPersonMotor::Init() {
    if (initialized_) return;
    initialized_ = true;
    rigidBody_ = gameObject()->GetComponent<Rigidbody>();
    capsule_ = gameObject()->GetComponent<CapsuleCollider>();
    animator_ = gameObject()->GetComponent<Animator>();
    if (capsule_) {
        // The standing size is stored once; ControlCapsuleHeight scales from it, so repeated
        // crouches do not shrink the capsule further.
        colliderRadius_ = capsule_->radius();
        colliderHeight_ = capsule_->height();
        colliderCenter_ = capsule_->center();
    }
    // Contacts must not tip the character over; RotateToDirection sets its facing instead.
    if (rigidBody_) rigidBody_->freezeRotation(true);
    // A negative value means not set yet; zero or more is kept.
    if (currentStamina < 0.0f) currentStamina = maxStamina;
    if (currentHealth < 0.0f) currentHealth = static_cast<float>(maxHealth);
    heightReached = transform()->position().y;
}

void ThirdPersonMotor::Start() {
    Character::Start();
    Init();
}

void ThirdPersonMotor::FixedUpdate() {
    if (!initialized_) Init();
    TrackCustomActionState();
    UpdateMotor();
    ControlLocomotion();
    ControlRotation();
    UpdateAnimator();
}

void ThirdPersonMotor::UpdateMotor() {
    CheckGround();
    StaminaRecovery();
    ControlCapsuleHeight();
    ApplyExtraGravity();
    ControlJumpBehaviour();
    ApplyAirMovement();
}

void ThirdPersonMotor::TrackCustomActionState() {
    const AnimatorStateInfo state =
        animator_ ? animator_->GetCurrentAnimatorStateInfo(0) : AnimatorStateInfo{};
    const bool tagged = animator_ && state.IsTag(kCustomActionTag);
    const int current = tagged ? state.fullPathHash : 0;
    if (current == customActionState_) return;
    // The state that set the flag has ended: clear it (once; whoever cleared it already, such
    // as an ability that seated the character, keeps it clear).
    if (customActionState_ != 0) customAction = false;
    customActionState_ = current;
    // Going from one tagged state straight to another clears the flag above and sets it again
    // here, so it ends up true.
    if (current != 0) customAction = true;
}

float ThirdPersonMotor::CheckGroundDistance() const {
    // A sphere a little narrower than the capsule, starting half a crouched height above the
    // feet: it starts inside the character's own capsule, which the cast therefore skips, and
    // above ground the feet sank into on a hard landing.
    const float r = colliderRadius_ * 0.9f;
    const float lift = std::max(colliderRadius_, colliderHeight_ * crouchHeightFactor * 0.5f);
    const Vector3 origin = transform()->position() + Vector3::up * lift;
    RaycastHit hit;
    if (!Physics::SphereCast(origin, r, Vector3::down, hit, 10.0f + lift, groundLayer,
                             TriggerHits::Ignore))
        return 10.0f;
    // The sphere's lowest point starts lift - r above the feet. With lift 0.5 and r 0.27, a hit at
    // 0.23 means contact, distance 0; a sunk character would come out negative and is held at 0.
    return std::max(0.0f, hit.distance - (lift - r));
}

void ThirdPersonMotor::SetGrounded(bool value) {
    // Only a change goes on, so the events are raised once per landing or take-off.
    if (isGrounded == value) return;
    isGrounded = value;
    if (value) {
        // Has to come before heightReached is reset, since the fall is measured from it.
        CheckFallDamage();
        heightReached = transform()->position().y;
        onGrounded.Invoke();
    } else {
        onExitGround.Invoke();
    }
}

void ThirdPersonMotor::CheckGround() {
    if (disableCheckGround) return;
    groundDistance = CheckGroundDistance();
    if (rigidBody_) verticalVelocity = rigidBody_->velocity().y;
    const float y = transform()->position().y;
    if (!isGrounded) heightReached = std::max(heightReached, y);
    // The jump's push never counts as ground contact (its first step still starts at rest).
    const bool rising = isJumping;
    if (groundDistance <= groundMinDistance && !rising) {
        SetGrounded(true);
        if (useSnapToGround && groundDistance > 0.02f && rigidBody_ && !rigidBody_->isKinematic()) {
            // Step down onto the ground within this physics step.
            Vector3 v = rigidBody_->velocity();
            // A gap of 0.04 at a 0.02 s step needs -2; min keeps a fall that is already faster.
            v.y = std::min(v.y, -groundDistance / Time::fixedDeltaTime());
            rigidBody_->velocity(v);
        }
    } else if (groundDistance >= groundMaxDistance || rising) {
        // Between groundMinDistance and groundMaxDistance neither branch runs and the last answer
        // stands, so small bumps need not flip the state.
        SetGrounded(false);
    }
}

void ThirdPersonMotor::StaminaRecovery() {
    if (currentStaminaRecoveryDelay > 0.0f) {
        currentStaminaRecoveryDelay -= Time::fixedDeltaTime();
        return;
    }
    if (isSprinting || currentStamina >= maxStamina) return;
    currentStamina =
        std::min(maxStamina, currentStamina + staminaRecovery * Time::fixedDeltaTime());
}

void ThirdPersonMotor::ReduceStamina(float value, bool accumulative) {
    // An accumulative cost is per second: 10 at a 0.02 s step takes 0.2. Otherwise the whole value
    // goes at once.
    currentStamina -= accumulative ? value * Time::fixedDeltaTime() : value;
    currentStamina = std::max(0.0f, currentStamina);
    currentStaminaRecoveryDelay = std::max(currentStaminaRecoveryDelay, staminaRecoveryDelay);
}

void ThirdPersonMotor::ControlCapsuleHeight() {
    if (!capsule_ || lockCapsuleShape) return;
    if (isCrouching || isRolling) {
        const float h = colliderHeight_ * crouchHeightFactor;
        capsule_->height(h);
        // Half the height as centre keeps the capsule's bottom at the feet: a height of 0.9 is
        // centred at 0.45.
        capsule_->center(Vector3{colliderCenter_.x, h * 0.5f, colliderCenter_.z});
    } else {
        capsule_->height(colliderHeight_);
        capsule_->center(colliderCenter_);
    }
}

void ThirdPersonMotor::ApplyExtraGravity() {
    if (!rigidBody_ || rigidBody_->isKinematic() || !rigidBody_->useGravity()) return;
    if (isGrounded || customAction) return;
    Vector3 v = rigidBody_->velocity();
    v.y += extraGravity * Time::fixedDeltaTime();
    // Downward speed is negative, so max caps it: with a limit of -15, -16 becomes -15.
    v.y = std::max(v.y, limitFallVelocity);
    rigidBody_->velocity(v);
    verticalVelocity = v.y;
    if (ControllerExtension* extension = ControllerExtension::Installed())
        extension->AfterAirborneGravity(*this);
}

void ThirdPersonMotor::ControlJumpBehaviour() {
    if (!isJumping || !rigidBody_) return;
    jumpCounter_ -= Time::fixedDeltaTime();
    // The step that uses up the timer no longer pushes; from then on gravity slows the rise.
    if (jumpCounter_ <= 0.0f) {
        jumpCounter_ = 0.0f;
        isJumping = false;
        return;
    }
    Vector3 v = rigidBody_->velocity();
    v.y = jumpHeight;
    rigidBody_->velocity(v);
}

bool ThirdPersonMotor::JumpFwdCondition() const {
    return inputMagnitude > 0.1f;
}

void ThirdPersonMotor::ApplyAirMovement() {
    if (isGrounded || !rigidBody_ || rigidBody_->isKinematic() || lockMovement || customAction)
        return;
    const Vector3 v = rigidBody_->velocity();
    const Vector3 target =
        JumpFwdCondition() ? moveDirection * (airSpeed * speedMultiplier) : Vector3{};
    // Only the flat part is blended; the vertical speed belongs to gravity and the jump. Without
    // input the target is zero and the drift fades.
    const Vector3 flat = Vector3::Lerp(Flat(v), target, airSmooth * Time::fixedDeltaTime());
    rigidBody_->velocity(Vector3{flat.x, v.y, flat.z});
}

bool ThirdPersonMotor::MoveCharacterConditions() const {
    return !lockMovement && !customAction && !ragdolled && !isDead_;
}

bool ThirdPersonMotor::ApplyMovementConditions() const {
    return isGrounded && rigidBody_ && !rigidBody_->isKinematic();
}

void ThirdPersonMotor::ControlLocomotion() {
    // Counted before the movement conditions, so a roll also ends while movement is locked.
    if (rollCounter_ > 0.0f) {
        rollCounter_ -= Time::fixedDeltaTime();
        if (rollCounter_ <= 0.0f) isRolling = false;
    }
    // An ability that moves the character itself (movement locked) owns its sprint too.
    if (isSprinting && !lockMovement &&
        (inputMagnitude < 0.1f || currentStamina <= 0.0f || isCrouching))
        isSprinting = false;
    if (isSprinting && moveDirection.sqrMagnitude() > 0.0f) ReduceStamina(sprintStamina, true);

    const float mag = std::min(1.0f, Flat(input).magnitude());
    float speed = freeSpeed.runningSpeed;
    if (isCrouching)
        speed = freeSpeed.crouchSpeed;
    else if (isSprinting)
        speed = freeSpeed.sprintSpeed;
    else if (freeSpeed.walkByDefault || mag < 0.5f)
        speed = freeSpeed.walkSpeed;
    if (!lockSetMoveSpeed) moveSpeed = mag > 0.0f ? speed : 0.0f;
    // A full push gives 0.5 walking, 1 running and 1.5 sprinting. It is worked out before the
    // return below, so a locked character still reports its input. Walking is recognised by its
    // speed, so a crouchSpeed equal to walkSpeed also counts as 0.5.
    inputMagnitude = mag * (isSprinting ? 1.5f : (speed == freeSpeed.walkSpeed ? 0.5f : 1.0f));

    if (!MoveCharacterConditions()) return;
    if (isRolling) {
        MoveCharacter(transform()->forward());
        return;
    }
    MoveCharacter(moveDirection * mag);
}

void ThirdPersonMotor::MoveCharacter(const Vector3& direction) {
    if (!ApplyMovementConditions()) return;
    const float speed = isRolling ? rollSpeed : moveSpeed * speedMultiplier;
    // A roll follows the facing at full length whatever the input is; ControlRotation holds that
    // facing until it ends.
    const Vector3 dir = isRolling ? Flat(transform()->forward()).normalized() : Flat(direction);
    const Vector3 v = rigidBody_->velocity();
    const Vector3 flat =
        Vector3::Lerp(Flat(v), dir * speed, freeSpeed.movementSmooth * Time::fixedDeltaTime());
    rigidBody_->velocity(Vector3{flat.x, v.y, flat.z});
}

void ThirdPersonMotor::UpdateMoveDirection(const Transform* reference) {
    if (keepDirection) return;
    if (!reference) {
        moveDirection = Flat(input);
    } else {
        // Flattened and brought back to length 1, so a camera looking steeply down does not slow
        // the walk.
        const Vector3 right = Flat(reference->right()).normalized();
        const Vector3 forward = Flat(reference->forward()).normalized();
        moveDirection = right * input.x + forward * input.z;
    }
    // Both axes at 1 give a length of 1.41, cut to 1; shorter input keeps its length, so a
    // half-pushed stick still counts as less.
    if (moveDirection.sqrMagnitude() > 1.0f) moveDirection = moveDirection.normalized();
}

void ThirdPersonMotor::ControlRotation() {
    if (lockRotation || customAction || isRolling) return;
    if (!isGrounded && !jumpAndRotate) return;
    if (Flat(moveDirection).sqrMagnitude() < 0.01f) return;
    RotateToDirection(moveDirection);
}

void ThirdPersonMotor::RotateToDirection(const Vector3& direction, bool immediate) {
    const Vector3 flat = Flat(direction);
    if (flat.sqrMagnitude() < 1e-8f) return;
    const Quaternion target = Quaternion::LookRotation(flat.normalized());
    const Quaternion now = transform()->rotation();
    const float t = immediate ? 1.0f : freeSpeed.rotationSpeed * Time::fixedDeltaTime();
    transform()->rotation(Quaternion::Slerp(now, target, t));
}

void ThirdPersonMotor::RotateToPosition(const Vector3& position, bool immediate) {
    RotateToDirection(position - transform()->position(), immediate);
}

bool ThirdPersonMotor::CanExitCrouch(bool checkByForce) const {
    // AutoCrouch forces the sweep, since it also asks while the character is still standing.
    if (!isCrouching && !checkByForce) return true;
    // Sweep the head room above the crouched capsule; hits on our own object and limbs (which
    // the layer mask may include) do not count.
    const float crouchedHeight = colliderHeight_ * crouchHeightFactor;
    const float r = colliderRadius_ * 0.9f;
    // The centre of the crouched capsule's top sphere; the narrower radius keeps the sweep off
    // walls the character touches.
    const Vector3 origin =
        transform()->position() + Vector3::up * (crouchedHeight - colliderRadius_);
    const float distance = crouchHeadDetect;
    for (const RaycastHit& hit : Physics::SphereCastAll(origin, r, Vector3::up, distance,
                                                        autoCrouchLayer, TriggerHits::Ignore)) {
        if (hit.collider && hit.collider->transform()->IsChildOf(transform())) continue;
        return false;
    }
    return true;
}

void ThirdPersonMotor::AutoCrouch() {
    if (!isGrounded) return;
    if (!CanExitCrouch(true)) {
        // Marks a crouch that began here; one the player chose is not ended when the ceiling
        // rises.
        if (!isCrouching) autoCrouch = true;
        isCrouching = true;
    } else if (autoCrouch) {
        autoCrouch = false;
        isCrouching = false;
    }
}

bool ThirdPersonMotor::FallDamageConditions() const {
    return !customAction;
}

void ThirdPersonMotor::CheckFallDamage() {
    if (fallDamage <= 0.0f || !FallDamageConditions()) return;
    if (verticalVelocity > fallMinVerticalVelocity) return;
    const float excess = heightReached - transform()->position().y - fallMinHeight;
    if (excess <= 0.0f) return;
    Damage d;
    // A peak of 10, a landing at 2 and a fallMinHeight of 3 leave 5; times a fallDamage of 10 that
    // is 50. Fractions are dropped.
    d.damageValue = static_cast<int>(excess * fallDamage);
    d.hitPosition = transform()->position();
    d.activeRagdoll = true;
    d.damageType = "fall";
    TakeDamage(d);
}

void ThirdPersonMotor::Die() {
    Character::Die();
    input = Vector3{};
    // ControlRotation does not test for death itself, so a direction left here could go on turning
    // the body.
    moveDirection = Vector3{};
    isSprinting = false;
}

}  // namespace tpc
