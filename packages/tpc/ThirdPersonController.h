// ThirdPersonController: the character controller a character template carries: the motor plus
// the animator layer (the "Free Movement" parameters, death animation) and the actions the
// inputs and abilities call: jump, roll, crouch, sprint, damage. Depends on ThirdPersonMotor and
// engine/anim.
#pragma once

#include <unordered_set>

#include "packages/tpc/ThirdPersonMotor.h"

namespace tpc {

class ThirdPersonController : public ThirdPersonMotor {
public:
    // Animator state names the controller plays.
    static constexpr const char* kFreeMovementState = "Free Movement";
    static constexpr const char* kJumpState = "Jump";
    static constexpr const char* kRollState = "Roll";
    static constexpr const char* kDeadState = "Dead";

    void Init() override;

    // Animator layer: sets the input and state parameters (damped by the free-movement
    // animation smoothing); DeadAnimation runs every step while dead.
    void UpdateAnimator() override;
    virtual void ResetInputAnimatorParameters();
    virtual void DeadAnimation();

    // Actions. Jump: the upward push, the "Jump" state, and the jump's stamina when asked.
    virtual void Jump(bool consumeStamina = false);
    // A roll along the character's forward for rollDuration, costing rollStamina.
    virtual void Roll();
    // Toggles crouching; standing up only where CanExitCrouch allows.
    virtual void Crouch();
    // Sprint on (when it can: stamina, moving, not strafing with sprintOnlyFree) or off.
    virtual void Sprint(bool value);

    // Dead characters stop; revival returns to "Free Movement" and frees the controls.
    void ResetHealth(float health) override;
    using HealthController::ResetHealth;

    // True when the animator's controller has a parameter of that name.
    bool HasAnimatorParameter(const char* name) const;

protected:
    void SetAnimatorBool(const char* name, bool value);
    void SetAnimatorFloat(const char* name, float value, float damp = 0.0f);
    void PlayState(const char* state, float fade);

    bool deadAnimationPlayed_ = false;
    std::unordered_set<int> parameters_;
};

}  // namespace tpc
