// The base-layer locomotion states every character of the content's scenes shares: free
// movement, jump, fall (tagged "fall"), roll, crouch and death, with their parameters and
// transitions. Depends on engine/anim.
#pragma once

#include "engine/anim/AnimatorController.h"

namespace content {

struct LocomotionStates {
    AnimatorStateMachine* machine = nullptr;
    AnimatorState* free = nullptr;
    AnimatorState* jump = nullptr;
    AnimatorState* fall = nullptr;
    AnimatorState* roll = nullptr;
    AnimatorState* crouch = nullptr;
    AnimatorState* dead = nullptr;
};

// Adds the movement parameters, a "Base Layer" with the locomotion states and their
// transitions to `controller`; the caller adds its own states beside them.
LocomotionStates AddLocomotionLayer(AnimatorController& controller);

}  // namespace content
