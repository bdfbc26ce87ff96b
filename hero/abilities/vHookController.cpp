/*
 * Carries the hero to a hook point in stages, each started by the one before. OnHookClick locks
 * input and physics and plays a throw pose, whose animation event starts the rope routine; after
 * the rope time that routine starts a tween, and its completion seats the hero. Availability
 * doubles as the busy flag: it is false from the click until ExitHook, which keeps a second click
 * out and lets FixedUpdate watch the target. A target that disappears on the way ends in
 * AbandonZip.
 */
#include "hero/abilities/vHookController.h"

#include "engine/system/Random.h"
#include "engine/tween/TransformTweens.h"
#include "hero/abilities/vFreeFlying.h"
#include "hero/abilities/vStopCarController.h"
#include "hero/vPlayerController.h"
#include "packages/camera/CameraFollow.h"
#include "packages/tpc/FreeClimbAction.h"
#include "world/GameManager.h"

void vHookController::DefineClass(ClassDefinition<vHookController>& c) {
    c.Method("OnRopeThrow", &vHookController::OnRopeThrow)
        .Method("OnHookDone", &vHookController::OnHookDone)
        .Method("ExitHook", &vHookController::ExitHook)
        .Method("OnStartFly", &vHookController::OnStartFly)
        .Method("FinishGrapplingMove", &vHookController::FinishGrapplingMove);
}

void vHookController::HookState(HookStateType value) {
    hookState = value;
    if (Animator* a = animator(); a && cc->HasAnimatorParameter("HookState"))
        a->SetInteger(hookStateHash, static_cast<int>(value));
}

void vHookController::Start() {
    StartRoutine(StartAbility());
}

Routine vHookController::StartAbility() {
    // Until this wait is over isAvailable keeps its initial false, so a click in the first frame
    // is ignored.
    co_await WaitForEndOfFrame{};
    tpInput = gameObject()->GetComponent<tpc::ThirdPersonInput>();
    cc = tpInput ? tpInput->cc.get() : nullptr;
    if (springRopeL) audioSource = springRopeL->gameObject()->GetComponent<AudioSource>();
    // Without an input and its controller the zip stays unavailable.
    IsAvailable(static_cast<bool>(cc));
}

void vHookController::OnHookClick(GameObject* target, bool onVehicle) {
    if (!IsAvailable() || !target || !cc) return;
    IsAvailable(false);
    isCar = onVehicle;
    if (auto* flight = gameObject()->GetComponent<vFreeFlying>(); flight && flight->isOnAction)
        flight->ExitActionState();
    Animator* a = animator();
    if (a) {
        rightHandTransform = a->GetBoneTransform(HumanBone::RightHand);
        leftHandTransform = a->GetBoneTransform(HumanBone::LeftHand);
    }
    if (springRopeR) springRopeR->SetThrowTransform(rightHandTransform);
    if (springRopeL) springRopeL->SetThrowTransform(leftHandTransform);
    HookState(HookStateType::Throw);
    hookTarget = target;
    if (a) a->CrossFadeInFixedTime(cc->isGrounded ? kWebLandState : kWebAirState, 0.1f);
    if (auto* climb = gameObject()->GetComponent<tpc::FreeClimbAction>()) climb->ExitClimb();

    isThrowing = true;
    tpInput->SetLockAllInput(true);
    cc->disableCheckGround = true;
    cc->disableAnimations = true;
    cc->useRootMotion = false;
    cc->ResetInputAnimatorParameters();
    cc->isCrouching = true;
    // A kinematic body is not moved by gravity or forces, so the tween and later the seat alone
    // set the position. It stays kinematic through the seat, until ExitHook.
    if (Rigidbody* rb = cc->rigidBody()) rb->isKinematic(true);
    if (a && cc->HasAnimatorParameter("HookCar")) a->SetBool(hookCarHash, isCar);
    // Parenting comes before the pull because RopeThrow moves a vehicle zip to local zero, which
    // is the point itself only while the hero is its child.
    if (isCar) transform()->SetParent(target->transform());
    GameManager* hub = GameManager::Instance;
    tpc::ThirdPersonInput* current = hub && hub->player ? hub->player->tpInput.get() : nullptr;
    (current ? current : tpInput.get())->ResetCameraAngleSmooth();
}

void vHookController::OnRopeThrow() {
    // Only once per zip, while its ropes have not flown yet.
    if (!hookTarget || IsAvailable() || ropeRoutine_.isRunning() || zipTween_) return;
    ropeRoutine_ = StartRoutine(RopeThrow());
}

Routine vHookController::RopeThrow() {
    isThrowing = true;
    if (acThrowRope && audioSource) {
        audioSource->pitch(Random::Range(1.0f - pitchRange, 1.0f + pitchRange));
        audioSource->PlayOneShot(acThrowRope);
    }
    for (auto* rope : {springRopeL.get(), springRopeR.get()})
        if (rope) rope->Throw(hookTarget->transform());
    co_await WaitForSeconds{kRopeTime};
    ReleaseHook(true);
    // The target can be destroyed during the wait, so it is tested again before its transform is
    // used.
    if (!hookTarget) {
        AbandonZip();
        co_return;
    }
    Transform* tr = transform();
    Transform* point = hookTarget->transform();
    tr->LookAt(point->position());
    // Duration follows from distance, which keeps the speed constant: 30 units at vHook 20 take
    // 1.5 seconds. It is measured once, at the start; a vehicle's local move still ends on a point
    // that has moved, while the other pull heads for the position read here.
    const float time = Vector3::Distance(tr->position(), point->position()) / vHook;
    auto pull =
        isCar ? Tweens::LocalMove(tr, Vector3{}, time) : Tweens::Move(tr, point->position(), time);
    // The callback holds a Ref and tests it, since the component may be gone by the time the tween
    // completes.
    pull->OnComplete([self = Ref<vHookController>(this)] {
        if (self) self->OnHookDone();
    });
    zipTween_ = pull;
    HookState(HookStateType::Flying);
    cc->isCrouching = true;
}

void vHookController::OnHookDone() {
    zipTween_.reset();
    if (!hookTarget) {
        AbandonZip();
        return;
    }
    Transform* tr = transform();
    Transform* point = hookTarget->transform();
    if (Animator* a = animator(); a && cc->HasAnimatorParameter("HookState"))
        a->SetInteger(hookStateHash, 2);
    if (isCar) {
        tr->rotation(point->rotation());
        if (auto* takedown = gameObject()->GetComponent<vStopCarController>())
            takedown->Init(point);
        if (GameManager* hub = GameManager::Instance; hub && hub->cameraFollow)
            hub->cameraFollow->Follow(tr);
    } else {
        // LookAt may have pitched the hero towards the point; only the yaw is kept so that the
        // seat is upright, e.g. (30, 90, 0) becomes (0, 90, 0).
        tr->eulerAngles({0.0f, tr->eulerAngles().y, 0.0f});
    }
    tr->position(point->position());
    HookState(HookStateType::Sit);
    // Input returns while the ground check and animations stay disabled, so the seated hero can be
    // given a command that leaves the pose; ExitHook restores the rest.
    tpInput->SetLockAllInput(false);
    cc->customAction = false;
}

void vHookController::FixedUpdate() {
    // Unavailable with a controller: a zip or a seat runs.
    if (!cc || IsAvailable()) return;
    if (!hookTarget) {
        AbandonZip();
        return;
    }
    // Limited to Sit because during the pull the tween owns the position, and writing it here
    // would jump the hero to the point at once.
    if (hookState == HookStateType::Sit) transform()->position(hookTarget->transform()->position());
}

void vHookController::ReleaseHook(bool immediate) {
    for (auto* rope : {springRopeL.get(), springRopeR.get()})
        if (rope) rope->Release(immediate);
}

// Both halves are needed: the routine covers the rope time and the tween the pull. A routine left
// waiting would start a new pull after the exit.
void vHookController::StopZip() {
    StopRoutine(ropeRoutine_);
    ropeRoutine_ = Coroutine{};
    if (zipTween_) zipTween_->Kill();
    zipTween_.reset();
}

void vHookController::ExitHook() {
    StopZip();
    // Works before the controller test too, as animator() yields null without a controller and
    // only the field is then set.
    HookState(HookStateType::Throw);
    if (!cc) return;  // not started: nothing to restore
    Rigidbody* rb = cc->rigidBody();
    if (rb) rb->isKinematic(false);
    if (audioSource) audioSource->Stop();
    cc->isCrouching = false;
    cc->isJumping = false;
    cc->isSprinting = false;
    cc->isStrafing = false;
    if (tpInput) tpInput->lockMoveInput = false;
    cc->lockMovement = false;
    cc->lockRotation = false;
    cc->disableCheckGround = false;
    cc->disableAnimations = false;
    cc->ResetInputAnimatorParameters();
    if (rb) rb->useGravity(true);
    IsAvailable(true);
}

void vHookController::AbandonZip() {
    ReleaseHook(true);
    ExitHook();
    // OnHookDone, which normally unlocks input, may never have run when the target is lost; after
    // a seat this merely repeats the unlock.
    if (tpInput) tpInput->SetLockAllInput(false);
}
