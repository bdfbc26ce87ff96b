// The add-on's character-controller chain on top of the package's: mvThirdPersonMotor (its
// rotation, crouch-exit, stamina and fall-damage decisions) -> mvThirdPersonAnimator (the
// animator parameters it resets, death animation only while dead) -> mvThirdPersonController,
// the class a character template carries. Also mvCharacter, the animator parameter hashes and
// the movement-speed copy. Depends on packages/tpc.
#pragma once

#include "packages/tpc/ThirdPersonController.h"

namespace com::torvane::games {

class mvCharacter : public tpc::Character {};

class mvThirdPersonMotor : public tpc::ThirdPersonController {
public:
    // Fills the stamina to the maximum.
    void ResetStamina();
    // Nothing during a custom action, airborne without jumpAndRotate, ragdolled or sliding.
    // Otherwise the character takes, at once, the yaw of the flattened direction (its own
    // forward when that is zero), keeping its pitch and roll.
    void RotateToDirection(const Vector3& direction, bool immediate = false) override;
    // True at once while crouching when the check is not forced. Otherwise a sphere of 0.9 x
    // the capsule radius swept up from half the standing height less the radius above the
    // feet, over crouchHeadDetect - 0.1 x the radius, against autoCrouchLayer (triggers
    // ignored): the character can stand when it meets nothing.
    bool CanExitCrouch(bool checkByForce = false) const override;
    // The fall damage with the caller's limits: nothing while the vertical velocity is above
    // fallMinVerticalVelocity, for a fallMinHeight of 0, during a custom action or with no fall
    // damage. Otherwise the whole part of (heightReached - height - fallMinHeight) x fallDamage,
    // when the excess is positive, taken as a damage that ragdolls.
    void KVRCheckFallDamage(float fallMinHeight, float fallMinVerticalVelocity);
};

class mvThirdPersonAnimator : public mvThirdPersonMotor {
public:
    // Sprinting, sliding and crouching off, grounded on, ground distance and the three input
    // parameters 0.
    void ResetInputAnimatorParameters() override;
    // The package's death animation, only while dead.
    void DeadAnimation() override;
};

class mvThirdPersonController : public mvThirdPersonAnimator {};

// Hashes of the add-on's own animator parameters, built once.
struct mvAnimatorParameters {
    static const int AnimationSpeed;
    static const int HorizontalInput;
    static const int VerticalInput;
    static const int MoveSet_ID;
    static const int HorizontalVelocity;
    static const int IgnoreFalling;
    static const int IgnoreGravity;
    static const int FlipAnimation;
};

struct mvThirdPersonMotorExtension {
    // A new record with every speed, smoothing and flag of the source.
    static tpc::MovementSpeed DeepCopyMovementSpeed(const tpc::MovementSpeed& source);
};

}  // namespace com::torvane::games
