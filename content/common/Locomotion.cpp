/*
 * Sets up the movement state machine that characters share and the helpers that add timed states
 * to it. AddLocomotionLayer returns its states so callers can attach their own transitions, while
 * OneShotState finds "Free Movement" by name and so belongs after it.
 */
#include "content/common/Locomotion.h"

namespace content {

LocomotionStates AddLocomotionLayer(AnimatorController& c) {
    using T = AnimatorControllerParameterType;
    for (const char* b :
         {"IsGrounded", "IsCrouching", "IsSprinting", "IsStrafing", "IsSliding", "IsDead"})
        c.AddParameter(b, T::Bool);
    for (const char* f : {"GroundDistance", "VerticalVelocity", "InputHorizontal", "InputVertical",
                          "InputMagnitude"})
        c.AddParameter(f, T::Float);

    LocomotionStates s;
    s.machine = c.AddLayer("Base Layer")->stateMachine();
    s.free = s.machine->AddState("Free Movement");
    s.free->loop = true;
    // Jump, Roll and Dead get no incoming transition here; they are played directly.
    s.jump = s.machine->AddState("Jump");
    s.jump->length = 0.4f;
    s.fall = s.machine->AddState("Falling");
    s.fall->SetTag("fall");
    s.fall->loop = true;
    s.roll = s.machine->AddState("Roll");
    s.roll->length = 0.7f;
    s.crouch = s.machine->AddState("Crouch");
    s.crouch->loop = true;
    // Nothing leads out of Dead, so a dead character stays there.
    s.dead = s.machine->AddState("Dead");
    s.dead->length = 1.0f;

    using M = AnimatorConditionMode;
    s.free->AddTransition(s.fall)->AddCondition(M::IfNot, 0, "IsGrounded");
    s.free->AddTransition(s.crouch)->AddCondition(M::If, 0, "IsCrouching");
    s.crouch->AddTransition(s.free)->AddCondition(M::IfNot, 0, "IsCrouching");
    // A jump always passes through Falling, which ends as soon as IsGrounded is true.
    AtEnd(s.jump, s.fall);
    AtEnd(s.roll, s.free);
    s.fall->AddTransition(s.free)->AddCondition(M::If, 0, "IsGrounded");
    return s;
}

AnimatorStateTransition* AtEnd(AnimatorState* from, AnimatorState* to) {
    AnimatorStateTransition* end = from->AddTransition(to);
    end->hasExitTime = true;
    // Exit time is a fraction of the state: 1.0 lets the 0.7 second Roll play out fully.
    end->exitTime = 1.0f;
    return end;
}

AnimatorState* TimedState(AnimatorStateMachine& m, const char* name, float length,
                          AnimatorState* then) {
    AnimatorState* s = m.AddState(name);
    s->length = length;
    if (then) AtEnd(s, then);
    return s;
}

// If "Free Movement" is missing, the lookup gives null and the state simply stays at its end.
AnimatorState* OneShotState(AnimatorStateMachine& m, const char* name, float length) {
    return TimedState(m, name, length, m.FindState("Free Movement"));
}

}  // namespace content
