// ThirdPersonMotor: the physics layer of the character controller: flags, speeds, stamina,
// the ground check by sphere cast, gravity, crouch height and free-movement locomotion on a
// rigid body with a capsule, once per physics step. Depends on HealthController and
// engine/physics.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "packages/tpc/Character.h"

namespace tpc {

// Speeds and smoothing of one way of moving.
struct MovementSpeed {
    float movementSmooth = 6.0f;   // how fast the velocity follows the input
    float animationSmooth = 0.2f;  // damp time of the animator's input parameters
    float rotationSpeed = 16.0f;   // how fast the character turns to its direction
    bool walkByDefault = false;
    bool rotateWithCamera = false;
    float walkSpeed = 2.0f;
    float runningSpeed = 4.0f;
    float sprintSpeed = 6.0f;
    float crouchSpeed = 2.0f;
};

class ThirdPersonMotor : public Character {
public:
    // An animator state with this tag (base layer) holds other abilities off: customAction is
    // set when such a state begins and cleared when it ends.
    static constexpr const char* kCustomActionTag = "CustomAction";

    // --- flags
    bool isGrounded = false;
    bool isJumping = false;
    bool isSprinting = false;
    bool isCrouching = false;
    bool isStrafing = false;
    bool isRolling = false;
    bool isSliding = false;
    bool customAction = false;
    bool lockMovement = false;
    bool lockRotation = false;
    bool disableCheckGround = false;  // ground check off
    bool disableAnimations = false;   // the animator's parameters are left alone
    bool useRootMotion = false;
    bool keepDirection = false;  // the move direction stays as it was when set
    bool jumpAndRotate = true;   // turning allowed while airborne
    bool useContinuousSprint = true;
    bool sprintOnlyFree = true;     // no sprint while strafing
    bool autoCrouch = false;        // crouching because of a low ceiling
    bool canRollAgain = false;      // a new roll may start while one runs
    bool lockSetMoveSpeed = false;  // moveSpeed is left as an ability set it
    bool useSnapToGround = true;    // grounded characters are pulled onto the ground below
    bool lockCapsuleShape =
        false;  // the capsule's height and centre are left as an ability set them

    // --- ground and gravity
    LayerMask groundLayer = 1;
    LayerMask autoCrouchLayer = 1;
    float groundDistance = 0.0f;
    float groundMinDistance = 0.1f;  // grounded at or below
    float groundMaxDistance = 0.5f;  // airborne at or above
    float crouchHeadDetect = 0.95f;  // head room swept above the crouched capsule's top cap
    float crouchHeightFactor = 0.6f;
    float extraGravity = -10.0f;       // added acceleration while airborne
    float limitFallVelocity = -15.0f;  // fall-velocity limit
    float verticalVelocity = 0.0f;
    float heightReached = 0.0f;
    // Landing faster than fallMinVerticalVelocity after dropping more than fallMinHeight hurts
    // fallDamage per unit of the excess drop; 0 switches it off.
    float fallDamage = 10.0f;
    float fallMinHeight = 6.0f;
    float fallMinVerticalVelocity = -10.0f;

    // --- movement
    MovementSpeed freeSpeed;
    float moveSpeed = 0.0f;
    float airSpeed = 5.0f;
    float airSmooth = 6.0f;
    float speedMultiplier = 1.0f;
    float jumpHeight = 4.0f;  // upward speed during the jump's push
    float jumpTimer = 0.3f;   // length of the push
    float rollSpeed = 6.0f;
    float rollDuration = 0.7f;
    Vector3 input;  // raw input: x right, z forward
    float inputMagnitude = 0.0f;
    Vector3 moveDirection;  // world direction the input asks for

    // --- stamina
    float maxStamina = 200.0f;
    float currentStamina = -1.0f;   // filled to maxStamina at start
    float staminaRecovery = 20.0f;  // per second
    float staminaRecoveryDelay = 1.0f;
    float currentStaminaRecoveryDelay = 0.0f;
    float rollStamina = 25.0f;
    float jumpStamina = 30.0f;
    float sprintStamina = 30.0f;  // per second

    TpcEvent onGrounded;
    TpcEvent onExitGround;

    Rigidbody* rigidBody() const { return rigidBody_; }
    CapsuleCollider* capsule() const { return capsule_; }
    Animator* animator() const { return animator_; }
    float colliderRadius() const { return colliderRadius_; }
    float colliderHeight() const { return colliderHeight_; }
    // The capsule's centre as the character was built (crouching and abilities change it).
    Vector3 colliderCenter() const { return colliderCenter_; }

    // Takes the rigid body, capsule and animator of the object and their starting values.
    // Runs once (later calls return at once); Start calls it.
    virtual void Init();
    void Start() override;
    void FixedUpdate() override;

    // Physics step, in this order: the custom-action state check, UpdateMotor (CheckGround,
    // StaminaRecovery, ControlCapsuleHeight, ApplyExtraGravity, ControlJumpBehaviour,
    // ApplyAirMovement), then ControlLocomotion, ControlRotation, and the animator layer's
    // UpdateAnimator.
    virtual void UpdateMotor();
    virtual void CheckGround();
    virtual void StaminaRecovery();
    virtual void ControlCapsuleHeight();
    virtual void ApplyExtraGravity();
    virtual void ControlJumpBehaviour();
    virtual void ApplyAirMovement();
    virtual void ControlLocomotion();
    virtual void ControlRotation();
    virtual void UpdateAnimator() {}

    // Conditions the steps ask.
    virtual bool MoveCharacterConditions() const;
    virtual bool ApplyMovementConditions() const;
    virtual bool JumpFwdCondition() const;
    virtual bool FallDamageConditions() const;
    virtual void CheckFallDamage();

    // Movement helpers.
    virtual void MoveCharacter(const Vector3& direction);
    // Sets moveDirection from input, relative to the yaw of `reference` (the camera) when
    // given, else in world axes. Nothing while keepDirection.
    virtual void UpdateMoveDirection(const Transform* reference);
    // Turns toward a direction (flattened), by rotationSpeed per step, or at once.
    virtual void RotateToDirection(const Vector3& direction, bool immediate = false);
    void RotateToPosition(const Vector3& position, bool immediate = false);

    // Stamina: at once, or per second (value x the step's time).
    virtual void ReduceStamina(float value, bool accumulative);
    // The crouch may end: nothing in the head room above (checkByForce tests even when not
    // crouching).
    virtual bool CanExitCrouch(bool checkByForce = false) const;
    // Crouches under a low ceiling and stands up once the head room is free.
    virtual void AutoCrouch();

    // The distance from the feet to the ground below (10 when none is found).
    float CheckGroundDistance() const;

protected:
    void Die() override;
    void SetGrounded(bool value);
    // customAction follows the base layer's current state while it carries kCustomActionTag;
    // the trigger and ladder actions' own setting is left alone.
    void TrackCustomActionState();

    Ref<Rigidbody> rigidBody_;
    Ref<CapsuleCollider> capsule_;
    Ref<Animator> animator_;
    bool initialized_ = false;
    float colliderRadius_ = 0.5f;
    float colliderHeight_ = 2.0f;
    Vector3 colliderCenter_;
    float jumpCounter_ = 0.0f;
    float rollCounter_ = 0.0f;
    int customActionState_ = 0;  // the tagged state that set customAction, 0 for none
};

}  // namespace tpc
