/*
 * Builds the characters and scenery of the controller tests in code, so that no asset is loaded. A
 * character object gets its capsule, body and animator here, and the animator receives a freshly
 * built state machine, so a test that adds states to one does not alter another's. The controller
 * component is added last, by the header's template, when the parts it works with are already on
 * the object. Boxes and the ground are colliders without a body and so stay where they are put.
 */
#include "tests/packages/tpc/TestCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace tpctest {

std::shared_ptr<AnimatorController> MakeCharacterController() {
    auto c = std::make_shared<AnimatorController>();
    using T = AnimatorControllerParameterType;
    for (const char* b : {"IsGrounded", "IsCrouching", "IsSprinting", "IsStrafing", "IsSliding",
                          "IsDead", "IsBlocking"})
        c->AddParameter(b, T::Bool);
    for (const char* f : {"GroundDistance", "VerticalVelocity", "InputHorizontal", "InputVertical",
                          "InputMagnitude"})
        c->AddParameter(f, T::Float);
    c->AddParameter("AttackID", T::Int);
    c->AddParameter("WeakAttack", T::Trigger);
    c->AddParameter("StrongAttack", T::Trigger);

    AnimatorStateMachine* m = c->AddLayer("Base Layer")->stateMachine();
    AnimatorState* free = m->AddState("Free Movement");
    free->loop = true;
    // No transition leads into "Jump", "Roll" or "Dead": they are entered when code plays them by
    // name.
    AnimatorState* jump = m->AddState("Jump");
    jump->length = 0.4f;
    AnimatorState* fall = m->AddState("Falling");
    fall->SetTag("fall");
    fall->loop = true;
    AnimatorState* roll = m->AddState("Roll");
    roll->length = 0.7f;
    AnimatorState* crouch = m->AddState("Crouch");
    crouch->loop = true;
    // No transition leads out either, so a revived character leaves this state only when another
    // one is played.
    AnimatorState* dead = m->AddState("Dead");
    dead->length = 1.0f;

    using M = AnimatorConditionMode;
    free->AddTransition(fall)->AddCondition(M::IfNot, 0, "IsGrounded");
    free->AddTransition(crouch)->AddCondition(M::If, 0, "IsCrouching");
    crouch->AddTransition(free)->AddCondition(M::IfNot, 0, "IsCrouching");
    // No condition, just the exit time: the jump plays its full 0.4 and passes to "Falling", which
    // goes on to "Free Movement" once grounded.
    auto* jumpEnd = jump->AddTransition(fall);
    jumpEnd->hasExitTime = true;
    jumpEnd->exitTime = 1.0f;
    fall->AddTransition(free)->AddCondition(M::If, 0, "IsGrounded");
    auto* rollEnd = roll->AddTransition(free);
    rollEnd->hasExitTime = true;
    rollEnd->exitTime = 1.0f;
    return c;
}

GameObject* MakeCharacterObject(const Vector3& feet, const std::string& name) {
    GameObject* g = GameObject::Create(name);
    g->layer(kCharacterLayer);
    g->transform()->position(feet);
    auto* capsule = g->AddComponent<CapsuleCollider>();
    capsule->radius(kCapsuleRadius);
    capsule->height(kCapsuleHeight);
    // Half the height up, so the capsule spans 0 to 1.8 above the object's origin and the
    // transform's position is the feet.
    capsule->center(Vector3{0.0f, kCapsuleHeight * 0.5f, 0.0f});
    auto* rb = g->AddComponent<Rigidbody>();
    rb->mass(50.0f);
    // Keeps contacts from tipping the capsule over.
    rb->freezeRotation(true);
    g->AddComponent<Animator>()->runtimeAnimatorController(MakeCharacterController());
    return g;
}

BoxCollider* MakeBox(const Vector3& center, const Vector3& size, const std::string& name) {
    GameObject* g = GameObject::Create(name);
    g->transform()->position(center);
    auto* box = g->AddComponent<BoxCollider>();
    box->size(size);
    return box;
}

BoxCollider* MakeGround() {
    // Centre at -0.5 and a height of 1 put the top at 0.
    return MakeBox(Vector3{0, -0.5f, 0}, Vector3{40, 1, 40}, "Ground");
}

}  // namespace tpctest
