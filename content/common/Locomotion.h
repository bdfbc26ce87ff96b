// The base-layer locomotion states every character of the content's scenes shares: free
// movement, jump, fall (tagged "fall"), roll, crouch and death, with their parameters and
// transitions; and the timed-state builders the content's controllers share. Depends on
// engine/anim.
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

// The transition from `from` to `to` once `from` has played to its end.
AnimatorStateTransition* AtEnd(AnimatorState* from, AnimatorState* to);
// A state of `length` seconds that goes on to `then` at its end (with none it stays).
AnimatorState* TimedState(AnimatorStateMachine& m, const char* name, float length,
                          AnimatorState* then);
// A timed state played by name that returns to "Free Movement" at its end.
AnimatorState* OneShotState(AnimatorStateMachine& m, const char* name, float length);

}  // namespace content
