/*
 * Turns one press into a swing: the press starts a throw animation, the animation's events throw
 * the rope and then launch the body, and a timer ends the move. Update drives the throwing part
 * and FixedUpdate follows the launched part; both rely on the references StartAbility collects.
 * isThrowing blocks a second throw until FinishGrapplingMove or the timeout clears it.
 * FinishGrapplingMove also turns ground checks and animations back on, so an early end has to go
 * through it.
 */
#include "hero/abilities/vRopeController.h"

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/system/Random.h"
#include "engine/tween/TransformTweens.h"
#include "hero/abilities/vHookController.h"
#include "hero/input/GameInput.h"
#include "packages/tpc/FreeClimbAction.h"

void vRopeController::DefineClass(ClassDefinition<vRopeController>& c) {
    // UpdateThrowInput schedules CancelThrowing by its name, so the string there and the one
    // registered here must stay the same.
    c.Method("ThrowRopeRight", &vRopeController::ThrowRopeRight)
        .Method("ThrowRopeLeft", &vRopeController::ThrowRopeLeft)
        .Method("ThrowRopeEnd", &vRopeController::ThrowRopeEnd)
        .Method("CancelThrowing", &vRopeController::CancelThrowing)
        .Method("ForceExitGrappling", &vRopeController::ForceExitGrappling);
}

void vRopeController::GrapplingRopeState(GrapplingRopeStateType value) {
    grapplingRopeState = value;
    // The state is stored even without an animator or the parameter, because Update tests the
    // field and not the animator. A null cc gives a null animator, so cc is not dereferenced then.
    if (Animator* a = animator(); a && cc->HasAnimatorParameter("GrapplingRopeState"))
        a->SetInteger(grapplingRopeStateHash, static_cast<int>(value));
}

void vRopeController::Start() {
    StartRoutine(StartAbility());
}

Routine vRopeController::StartAbility() {
    co_await WaitForEndOfFrame{};
    tr = transform();
    if (springRope) audioSource = springRope->gameObject()->GetComponent<AudioSource>();
    tpInput = gameObject()->GetComponent<tpc::ThirdPersonInput>();
    cc = tpInput ? tpInput->cc.get() : nullptr;
    if (springRope && tpInput && cc) {
        if (Animator* a = animator()) {
            rightHandTransform = a->GetBoneTransform(HumanBone::RightHand);
            leftHandTransform = a->GetBoneTransform(HumanBone::LeftHand);
        }
        springRope->SetThrowTransform(rightHandTransform);
        colliderRadius = cc->colliderRadius();
        // Set only when rope, input and controller were all found, which is why code behind an
        // IsAvailable test uses cc and springRope without null checks. The target point below is
        // made before this routine gives way, so it exists by the next Update.
        IsAvailable(true);
    }
    defaultRopePosition = GameObject::Create("RopeTarget")->transform();
}

void vRopeController::OnDestroy() {
    // The target point belongs to this hero; a replaced hero leaves none behind.
    if (defaultRopePosition) Object::Destroy(defaultRopePosition->gameObject());
}

void vRopeController::Update() {
    if (!IsAvailable()) return;
    // During a custom action only a busy hook zip lets the swing run.
    if (cc->customAction && !(hookController && !hookController->IsAvailable())) return;
    if (cc->isDead()) {
        ReleaseHook(true);
        return;
    }
    UpdateThrowInput();
    if (grapplingRopeState == GrapplingRopeStateType::Throw && gravityMultiplier != 1.0f) {
        if (Rigidbody* rb = cc->rigidBody()) {
            // Rewritten on each frame of the throw, so gravity cannot build up a fall; x and z
            // keep their speed. With 0.5 the hero drifts up at 0.5 units a second, and exactly 1
            // switches this off.
            Vector3 v = rb->velocity();
            v.y = gravityMultiplier;  // the value is the speed itself
            rb->velocity(v);
        }
    }
    MoveAndRotate();
}

void vRopeController::UpdateThrowInput() {
    // The key is taken even when the throw is then refused.
    const bool pressed = ropeInput.GetButtonDown() || GameInput::GetKey(GameInput::LISTKEY::SWING);
    if (!pressed || !GrapplingRopeAimingCondition()) return;
    // Climb and hook end before the flags below are set, so anything they write on exit cannot
    // overwrite the throw's settings. isThrowing is still false here, so a ForceExitGrappling
    // called meanwhile does nothing.
    if (auto* climb = gameObject()->GetComponent<tpc::FreeClimbAction>()) climb->ExitClimb();
    if (auto* hook = gameObject()->GetComponent<vHookController>()) hook->ExitHook();

    isAiming = false;
    isThrowing = true;
    // Drops the timeout of an earlier throw. If that throw began at 0 s and this one at 2.5 s, the
    // old call would otherwise clear isThrowing at 3 s, half a second into this throw.
    CancelInvoke("CancelThrowing");
    Invoke("CancelThrowing", kThrowTimeout);

    cc->disableCheckGround = true;
    cc->disableAnimations = true;
    cc->useRootMotion = false;
    cc->ResetInputAnimatorParameters();
    cc->isCrouching = true;
    cc->isJumping = true;
    Tweens::MoveY(tr, tr->position().y + 2.0f, 0.3f);

    GrapplingRopeState(GrapplingRopeStateType::Aiming);
    if (Animator* a = animator()) {
        const std::string state = cc->isGrounded
                                      ? std::string(kGroundThrowState)
                                      : kAirThrowStatePrefix + std::to_string(Random::Range(0, 4));
        a->CrossFadeInFixedTime(state, 0.1f);
    }
    GrapplingRopeState(GrapplingRopeStateType::Throw);
}

void vRopeController::ThrowRopeRight() {
    if (!IsAvailable()) return;
    springRope->SetThrowTransform(rightHandTransform, leftHandTransform);
    ThrowRope();
}

void vRopeController::ThrowRopeLeft() {
    if (!IsAvailable()) return;
    springRope->SetThrowTransform(leftHandTransform, rightHandTransform);
    ThrowRope();
}

void vRopeController::PlayClip(AudioClip* clip) {
    if (!clip || !audioSource) return;
    // With pitchRange 0.2 the pitch falls between 0.8 and 1.2, so repeated throws sound different.
    audioSource->pitch(Random::Range(1.0f - pitchRange, 1.0f + pitchRange));
    audioSource->PlayOneShot(clip);
}

void vRopeController::ThrowRope() {
    isThrowing = true;
    PlayClip(acThrowRope);
    // The point is fixed at this moment and does not follow the hero. Thrown from (0, 0, 0) facing
    // +z, it lies at (0, 10, 10).
    defaultRopePosition->position(tr->position() + Vector3::up * kTargetUp +
                                  tr->forward() * kTargetAhead);
    springRope->ropeSpeed = 5.0f;
    springRope->Throw(defaultRopePosition);
    cc->speedMultiplier = 5.0f;
}

void vRopeController::ThrowRopeEnd() {
    if (!IsAvailable()) return;
    Rigidbody* rb = cc->rigidBody();
    if (rb) rb->useGravity(true);
    PlayClip(acStartGrappling);
    GrapplingRopeState(GrapplingRopeStateType::GrapplingMove);
    startPosition = tr->position();
    targetPosition = defaultRopePosition->position() + Vector3::up * cc->colliderHeight();
    isOnMoveAction = true;
    if (rb) {
        // Clearing the old velocity first makes the launch independent of how the hero was moving.
        // The forward share is four times the pull toward the target, so he flies mostly ahead.
        rb->velocity(Vector3{});
        rb->AddForce((targetPosition - startPosition).normalized() * ropeForce +
                         tr->forward() * (ropeForce * 4.0f),
                     ForceMode::VelocityChange);
    }
    cc->airSpeed = 20.0f;
    cc->moveSpeed = 12.0f;
    ReleaseHook(true);
    // A repeated event restarts the full move time instead of leaving two timers running.
    StopRoutine(stopMove_);
    stopMove_ = StartRoutine(StopMove());
}

Routine vRopeController::StopMove() {
    co_await WaitForSeconds{kMoveTime};
    FinishGrapplingMove(false);
}

void vRopeController::FixedUpdate() {
    if (!isOnMoveAction) return;
    // Update only releases the rope of a dead hero, so the move itself is ended here.
    if (cc->isDead()) {
        FinishGrapplingMove(false);
        return;
    }
    const float height = tr->position().y;
    if (height > cc->heightReached) cc->heightReached = height;
    remainDistance = Vector3::Distance(tr->position(), targetPosition);
}

void vRopeController::ReleaseHook(bool immediate) {
    if (springRope) springRope->Release(immediate);
}

void vRopeController::FinishGrapplingMove(bool byForce) {
    // A null cc means setup never succeeded and there is nothing to restore. cc is taken from
    // tpInput, so past this test tpInput was found too.
    if (!cc) return;
    if (byForce) remainDistance = colliderRadius;
    // A move ended early (a climb entry, the phone call) must not be ended again a second
    // later, over whatever ability runs by then.
    StopRoutine(stopMove_);
    stopMove_ = Coroutine{};
    isOnMoveAction = false;
    ReleaseHook(true);
    isThrowing = false;
    if (audioSource) audioSource->Stop();
    isOnAction = false;
    GrapplingRopeState(GrapplingRopeStateType::None);

    cc->isCrouching = false;
    cc->isJumping = false;
    cc->isSprinting = false;
    cc->isStrafing = false;
    tpInput->SetLockAllInput(false);
    cc->speedMultiplier = 1.0f;
    cc->moveSpeed = 6.0f;
    cc->lockMovement = false;
    cc->lockRotation = false;
    cc->disableCheckGround = false;
    cc->isGrounded = false;
    cc->disableAnimations = false;
    cc->ResetInputAnimatorParameters();
    if (Rigidbody* rb = cc->rigidBody()) rb->useGravity(true);
    // Raised last, so a listener that starts another ability does not have its settings
    // overwritten by the resets above.
    OnFinishAction.Invoke();
}

void vRopeController::ForceExitGrappling() {
    // Without this test, a call on a hero who is not throwing would reset his speed, locks and
    // grounded flag.
    if (isThrowing) FinishGrapplingMove(false);
}
