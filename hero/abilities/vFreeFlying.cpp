/*
 * Turns input into free flight by steering the hero's rigidbody directly while the normal
 * controller is locked. Update handles entering, landing, stamina and input, and leaves a target
 * direction and current speeds; FixedUpdate turns those into rotation and velocity, or runs an
 * escape or roll dash instead. EnterActionState takes control from the controller and
 * ExitActionState gives it back, so a flight has to end through the latter. isOnAction says
 * whether the flight owns the hero, and flyingState tells plain flight from a hard landing, during
 * which input is locked until the ground is reached.
 */
#include "hero/abilities/vFreeFlying.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/system/Random.h"
#include "hero/addon/mvThirdPersonController.h"
#include "hero/input/GameInput.h"

using com::torvane::games::mvAnimatorParameters;
using com::torvane::games::mvFreeFlyingSpeed;

namespace {

using Key = GameInput::LISTKEY;

// Every touch key the flight reads goes through these two: a taken press, a held key.
bool TakeKey(Key key) {
    return GameInput::GetKey(key);
}
bool KeyHeld(Key key) {
    return GameInput::GetKeyPress(key);
}

Vector3 Flat(const Vector3& v) {
    return Vector3{v.x, 0.0f, v.z};
}

}  // namespace

void vFreeFlying::DefineClass(ClassDefinition<vFreeFlying>& c) {
    // The strings are the lookup names, so renaming a method here without its string keeps the old
    // name for callers that go by name.
    c.Method("BeginSprint", &vFreeFlying::BeginSprint)
        .Method("CancelSprint", &vFreeFlying::CancelSprint)
        .Method("ExitActionState", &vFreeFlying::ExitActionState)
        .Method("EnterHardLandingState", &vFreeFlying::EnterHardLandingState);
}

// ---------------------------------------------------------------- set-up

bool vFreeFlying::FilterCollider(Collider* other) {
    // True means the collider is one of the hero's own. The list is built once in Awake, so a
    // collider added to the hero later is not recognised.
    for (const Ref<Collider>& own : colliders)
        if (own && own.get() == other) return true;
    return false;
}

void vFreeFlying::FlyingState(FreeFlyingState value) {
    flyingState = value;
    // The state is stored even if the animator lacks the parameter, because FixedUpdate and
    // UpdateHardLanding branch on the member and not on the animator.
    if (Animator* a = animator(); a && cc() && cc()->HasAnimatorParameter("FlyingState"))
        a->SetInteger(flyingStateHash, static_cast<int>(value));
}

void vFreeFlying::FlyingIdle(FlyingIdleType value) {
    // Only a change: the idle cross-fade would otherwise restart every frame.
    if (value == flyingIdle) return;
    flyingIdle = value;
    Animator* a = animator();
    if (!a) return;
    if (cc() && cc()->HasAnimatorParameter("IdleRandom"))
        a->SetInteger(idleRandomHash, static_cast<int>(value));
    switch (value) {
        case FlyingIdleType::HandsOnWaist:
            CrossFade(kIdleHandsOnWaistState);
            break;
        case FlyingIdleType::CrossArms:
            CrossFade(kIdleCrossArmsState);
            break;
        case FlyingIdleType::HasWeapon:
            CrossFade(kIdleHasWeaponState);
            break;
    }
}

void vFreeFlying::Awake() {
    colliders.clear();
    for (Collider* c : gameObject()->GetComponentsInChildren<Collider>(true))
        colliders.emplace_back(c);
}

void vFreeFlying::Start() {
    StartRoutine(StartAbility());
}

Routine vFreeFlying::StartAbility() {
    co_await WaitForEndOfFrame{};
    tr = transform();
    tpInput = gameObject()->GetComponent<tpc::ThirdPersonInput>();
    rb = gameObject()->GetComponent<Rigidbody>();
    ragdoll = gameObject()->GetComponent<tpc::Ragdoll>();
    // Input, body and controller are required; without one of them the ability switches itself
    // off. The ragdoll is optional and is tested at the crash.
    if (!tpInput || !rb || !cc()) {
        IsAvailable(false);
        enabled(false);
        co_return;
    }
    cc()->Init();
    // Taken once, here. ExitActionState writes these two values back after each flight, so a speed
    // changed on the controller in the meantime is overwritten.
    originalMoveSpeed = cc()->moveSpeed;
    originalRotationSpeed = cc()->freeSpeed.rotationSpeed;
    if (airTrailsObj) airTrailsObj->SetActive(false);
    // Straight down from the feet, starting 0.2 above them, as far as the ground lies.
    groundCaster = com::torvane::games::mvKVRSphereCast(Vector3{}, 0.2f, 0.2f);
    groundCaster.useCast = true;
    groundCaster.maxDistance = MathUtil::Infinity;
    IsAvailable(true);
}

Animator* vFreeFlying::animator() const {
    return cc() ? cc()->animator() : nullptr;
}

void vFreeFlying::SetAnimatorFloat(const char* name, float value, float damp) {
    Animator* a = animator();
    // A non-null animator implies a non-null controller, since animator() goes through cc().
    if (!a || !cc()->HasAnimatorParameter(name)) return;
    if (damp > 0.0f)
        a->SetFloat(name, value, damp, Time::fixedDeltaTime());
    else
        a->SetFloat(name, value);
}

void vFreeFlying::CrossFade(const char* state) {
    // A state missing from layer 0 is skipped, so the current animation simply goes on.
    if (Animator* a = animator(); a && a->HasState(0, Animator::StringToHash(state)))
        a->CrossFadeInFixedTime(state, kCrossFade, 0);
}

const mvFreeFlyingSpeed& vFreeFlying::MoveProfile() const {
    return cc()->isStrafing ? strafeSpeed : freeSpeed;
}

// ---------------------------------------------------------------- frame and physics steps

void vFreeFlying::Update() {
    // LAND first, even when flight is off: the press is this frame's, for no later reader.
    isLand = TakeKey(Key::LAND);
    // The sprint toggle stands last in the chain so that its keys are read only when the ability
    // may take input. When it handles a press it returns true, and the rest of this frame's flight
    // input is skipped. lockInput also stops the step here during a hard landing, so landing costs
    // no flight stamina.
    if (!isAvailable || lockInput || Time::timeScale() == 0.0f || ImmediateSprintToggleInput())
        return;
    ToggleFlyingInput();
    if (!isOnAction) return;
    UpdateCameraState();
    // The order matters: stamina is not drained once the hero is dead or below the flight's cost.
    // If either test fails, the flight ends in this same frame.
    if (FlyingCondition() && StaminaConsumption()) {
        TriggerRandomIdle();
        MoveInput();
        StrafeInput();
        SprintInput();
        EscapeInput();
        SprintRollInput();
    } else {
        ExitActionState();
    }
}

void vFreeFlying::FixedUpdate() {
    if (!isAvailable || !isOnAction) return;
    if (flyingState == FreeFlyingState::Flying) {
        // The controller's ground check is off in flight; the ceiling and the hard-landing
        // height read its ground distance, so the flight's own cast keeps it current.
        UpdateGroundDetection();
        cc()->groundDistance = groundCaster.isDetected
                                   ? groundCaster.distance
                                   : com::torvane::games::mvKVRCast::kUnlimitedReach;
    }
    // The animator's state tag decides which movement runs. During a dash the normal rotation,
    // movement and landing steps are skipped, since they would overwrite the dash velocity. The
    // two tests also raise the start and finish events, so they have to be polled here.
    if (IsFlyingEscape()) {
        UpdateEscapeMovement();
    } else if (IsFlyingSprintRoll()) {
        UpdateSprintRollMovement();
    } else {
        UpdateRotation();
        UpdateMovement();
        UpdateHardLanding();
    }
    if (takeOffImpulse_.sqrMagnitude() > 0.0f) {
        rb->AddForce(takeOffImpulse_, ForceMode::Impulse);
        takeOffImpulse_ = Vector3{};
    }
}

bool vFreeFlying::PressedWithSub(const tpc::GenericInput& binding) const {
    // The sub input works as a modifier that must be held while the binding is pressed. With the
    // modifier switched off, the press alone is enough.
    if (!binding.useInput || !binding.GetButtonDown()) return false;
    return !flyingSubInput.useInput || flyingSubInput.GetButton();
}

void vFreeFlying::ToggleFlyingInput() {
    // FLY is taken whenever the binding did not start a flight, also while flying.
    const bool enter =
        (!isOnAction && PressedWithSub(enterFlyingInput)) || (TakeKey(Key::FLY) && !isOnAction);
    // High enough above ground the hero dives into a hard landing, otherwise the flight just ends.
    // On the ground both paths do nothing, because ExitActionState returns when no flight is
    // running.
    const auto land = [&] {
        if (isOnAction && HardLandingCondition())
            EnterHardLandingState();
        else
            ExitActionState();
    };
    // Entering is tested before landing, so a frame with both presses starts a flight. The
    // distance passed on decides whether the hero gets the take-off push or begins flying in
    // mid-air.
    if (enter)
        EnterActionState(cc()->groundDistance <= flyingGroundDistance.min);
    else if (isLand)
        land();
    else if (PressedWithSub(exitFlyingInput))
        land();
}

bool vFreeFlying::FlyingCondition() const {
    return cc()->currentHealth > 0.0f && cc()->currentStamina >= stamina;
}

bool vFreeFlying::StaminaConsumption() {
    cc()->ReduceStamina(cc()->isSprinting ? sprintStamina : stamina, true);
    return cc()->currentStamina > 0.0f;
}

bool vFreeFlying::HardLandingCondition() {
    // The cast is refreshed first because this runs from Update, where the last physics step's
    // result may be out of date.
    UpdateGroundDetection();
    return cc()->groundDistance > cc()->groundMinDistance && groundCaster.isDetected &&
           groundCaster.distance >= minHardLandingGroundDistance;
}

void vFreeFlying::UpdateGroundDetection() {
    // With the cast switched off, groundCaster keeps its previous result.
    if (!groundCaster.useCast) return;
    groundCaster.Cast(tr.get(), Vector3::down, cc()->groundLayer, TriggerHits::Ignore, this,
                      debugMode);
}

void vFreeFlying::StrafeInput() {
    if (strafeInput.useInput && strafeInput.GetButtonDown()) cc()->isStrafing = !cc()->isStrafing;
}

// ---------------------------------------------------------------- entering and leaving

void vFreeFlying::ResetControllerFlags(bool grounded) {
    // Flight entry passes true and then disables the ground check, so the hero counts as grounded
    // while flying. Exit and hard landing pass false and switch the check back on, which leaves it
    // to the controller to find the ground.
    tpc::ThirdPersonController* c = cc();
    c->isJumping = false;
    c->isSprinting = false;
    c->isCrouching = false;
    c->isGrounded = grounded;
    if (Animator* a = animator(); a && c->HasAnimatorParameter("IsGrounded"))
        a->SetBool("IsGrounded", grounded);
    SetAnimatorFloat("InputHorizontal", 0.0f);
    SetAnimatorFloat("InputVertical", 0.0f);
    if (Animator* a = animator()) {
        if (c->HasAnimatorParameter("HorizontalInput"))
            a->SetFloat(mvAnimatorParameters::HorizontalInput, 0.0f);
        if (c->HasAnimatorParameter("VerticalInput"))
            a->SetFloat(mvAnimatorParameters::VerticalInput, 0.0f);
    }
}

void vFreeFlying::EnterActionState(bool fromGround) {
    if (isOnAction || !FlyingCondition()) return;
    tpc::ThirdPersonController* c = cc();
    CheckChainedAction();
    ResetControllerFlags(true);
    // Input, movement, rotation, ground check, snapping, speed, capsule, gravity and drag are
    // taken over here and put back in ExitActionState. A further setting changed here needs its
    // counterpart there. Exit writes fixed values, such as drag 0, and not the ones found on
    // entry.
    tpInput->SetLockBasicInput(true);
    c->lockMovement = true;
    c->lockRotation = true;
    c->disableCheckGround = true;
    c->useSnapToGround = false;
    c->lockSetMoveSpeed = true;
    c->lockCapsuleShape = true;
    c->verticalVelocity = 0.0f;
    rb->useGravity(false);
    rb->drag(1.0f);
    if (CapsuleCollider* capsule = c->capsule()) capsule->isTrigger(false);
    // isOnAction is still false here, so this gives the full upright capsule; the flight shapes
    // come with later calls.
    SetCapsuleCollider();
    c->currentStaminaRecoveryDelay = staminaRecoveryDelay;
    ResetPose(true);
    isOnAction = true;
    FlyingState(FreeFlyingState::Flying);
    CrossFade(kFreeFlyingState);
    if (!fromGround) {
        OnStartActionOnAir.Invoke();
        return;
    }
    // The take-off push: the hero's Euler angles as a direction, lifted by flyJumpUpVelocity.
    const Vector3 e = tr->eulerAngles();
    const Vector3 d = e.sqrMagnitude() > 0.0f ? e.normalized() : Vector3{};
    // Given in the next physics step, after the flight has set its velocity there (the body
    // takes an impulse at once, which that velocity would otherwise replace).
    takeOffImpulse_ = Vector3{d.x, d.y + flyJumpUpVelocity, d.z} * (2.0f * freeSpeed.moveSpeed);
    OnStartActionOnGround.Invoke();
}

void vFreeFlying::ExitActionState() {
    if (!isOnAction) return;
    tpc::ThirdPersonController* c = cc();
    // Cleared before the rest so that a repeated call returns at once and SetCapsuleCollider below
    // picks the standing shape.
    isOnAction = false;
    // A push not yet given is dropped, or it would fire in the first physics step of the next
    // flight.
    takeOffImpulse_ = Vector3{};
    // Has to come before ResetControllerFlags, which clears isSprinting and with it the knowledge
    // that a sprint was running.
    if (c->isSprinting) OnFinishSprinting.Invoke();
    ResetControllerFlags(false);
    tpInput->SetLockBasicInput(false);
    c->lockMovement = false;
    c->lockRotation = false;
    c->moveSpeed = originalMoveSpeed;
    c->freeSpeed.rotationSpeed = originalRotationSpeed;
    c->disableCheckGround = false;
    c->useSnapToGround = true;
    c->lockSetMoveSpeed = false;
    c->lockCapsuleShape = false;
    rb->useGravity(true);
    rb->drag(0.0f);
    rb->angularVelocity(Vector3{});
    SetCapsuleCollider();
    ResetPose(true);
    multiSprintCount.now = 0;
    // Releases the locks set by EnterHardLandingState. Left on, lockInput would make Update return
    // early and no new flight could start.
    lockInput = lockMovement = lockRotation = false;
    FlyingState(FreeFlyingState::None);
    tpInput->ResetCameraState();
    OnFinishAction.Invoke();
}

void vFreeFlying::EnterHardLandingState() {
    tpc::ThirdPersonController* c = cc();
    // These are the ability's own locks: they stop Update's input and the steering in
    // UpdateRotation and UpdateMovement. isOnAction stays true, so FixedUpdate goes on and can
    // finish the landing.
    lockInput = lockMovement = lockRotation = true;
    ResetControllerFlags(false);
    // The controller's ground check is needed again, because UpdateHardLanding also accepts its
    // contact as the end of the dive.
    c->disableCheckGround = false;
    c->useSnapToGround = true;
    c->lockMovement = false;
    c->lockRotation = false;
    rb->useGravity(true);
    SetCapsuleCollider();
    ResetPose(true);
    if (hardLandingStartFxPrefab)
        Object::Instantiate(hardLandingStartFxPrefab.get(), tr->position(), Quaternion::identity,
                            tr.get());
    FlyingState(FreeFlyingState::HardLanding);
    OnStartLanding.Invoke();
}

void vFreeFlying::UpdateHardLanding() {
    if (flyingState != FreeFlyingState::HardLanding) return;
    // Acceleration mode ignores the body's mass: a value of 50 adds 1 unit per second of downward
    // speed in a 0.02 s step.
    rb->AddForce(Vector3::down * hardLandingForce, ForceMode::Acceleration);
    // FixedUpdate refreshes the cast only in the Flying state, so the dive has to do it itself.
    UpdateGroundDetection();
    // A cast that starts touching the ground finds nothing (its hit is at distance 0), so the
    // controller's own ground contact ends the landing as well.
    const bool castTouch = groundCaster.isDetected && groundCaster.distance <= 0.1f;
    if (!castTouch && !cc()->isGrounded && cc()->groundDistance > 0.1f) return;
    OnFinishLanding.Invoke();
    cc()->verticalVelocity = 0.0f;
    if (hardLandingCraterFxPrefab) {
        const Vector3 p = tr->position();
        // Without a cast hit the ground height is worked out from the feet: at height 10.05 with a
        // ground distance of 0.05 it is 10.0, and the crater appears at 10.1, just clear of the
        // surface.
        const float ground = castTouch ? groundCaster.hit.point.y : p.y - cc()->groundDistance;
        Object::Instantiate(hardLandingCraterFxPrefab.get(), Vector3{p.x, ground + 0.1f, p.z},
                            Quaternion::identity);
    }
    ExitActionState();
}

// ---------------------------------------------------------------- input

void vFreeFlying::MoveInput() {
    tpc::ThirdPersonController* c = cc();
    const Vector3 raw{tpInput->horizontalInput.GetAxisRaw(), c->input.y,
                      tpInput->verticalInput.GetAxisRaw()};
    c->input = raw;
    // The share of the gap closed per call. With a smoothing of 6 and a 0.02 s step it is 0.12, so
    // a stick pushed from 0 to 1 reads 0.12, then about 0.23, and so on. The clamp keeps large
    // settings from overshooting.
    const float smooth = MathUtil::Clamp01(MoveProfile().movementSmooth * Time::fixedDeltaTime());
    inputSmooth = Vector3::Lerp(inputSmooth, raw, smooth);
    inputSqrt = raw.sqrMagnitude();
    inputSmoothSqrt = inputSmooth.sqrMagnitude();

    // Up is tested first and wins when both keys are held.
    if (straightUpInput.useInput && straightUpInput.GetButton())
        upDownInput = 1.0f;
    else if (straightDownInput.useInput && straightDownInput.GetButton())
        upDownInput = -1.0f;
    else
        upDownInput = 0.0f;
    upDownInputSmooth = MathUtil::Lerp(upDownInputSmooth, upDownInput, smooth);
    upDownInputSmoothAbs = std::fabs(upDownInputSmooth);

    Vector3 d;
    const auto planar = [&](const Vector3& right, const Vector3& up) {
        // Turning right by -90 degrees about up gives forward: (1,0,0) about (0,1,0) becomes
        // (0,0,1). With the camera's axes this follows its pitch, so pushing forward while looking
        // up climbs.
        const Vector3 fwd = Quaternion::AngleAxis(-90.0f, up) * right;
        return right * inputSmooth.x + fwd * inputSmooth.z;
    };
    // Strafing moves along the body's own axes and sprinting goes where the camera looks, whatever
    // the stick says. Without input the direction drifts towards the aim, so a hovering hero turns
    // with the camera while UpdateFlyingSpeed brings the speed down.
    if (c->isStrafing) {
        d = planar(tr->right(), tr->up());
    } else if (c->isSprinting) {
        d = AimDirection();
    } else if (HasInput()) {
        const Transform* cam = tpInput->cameraMain ? tpInput->cameraMain->transform() : tr.get();
        d = planar(cam->right(), cam->up());
    } else {
        d = Vector3::Lerp(targetDirection, AimDirection(),
                          MathUtil::Clamp01(freeSpeed.movementSmooth * Time::deltaTime()));
    }
    // A direction too short to normalise becomes exactly zero, which UpdateRotation takes as
    // nothing to turn to.
    targetDirection = d.magnitude() <= 0.00001f ? Vector3{} : d.normalized();
    UpdateAnimator();
    UpdateFlyingSpeed();
}

void vFreeFlying::UpdateAnimator() {
    tpc::ThirdPersonController* c = cc();
    if (lockInput) {
        c->inputMagnitude = 0.0f;
    } else {
        float m = inputSmooth.magnitude();
        // Snaps the stick to the animation's steps: 0.3 becomes 0.5 and 0.8 becomes 1, while 0.55
        // stays as it is. A sprint then adds 0.5, so a full stick gives 1.5.
        if (m > 0.1f && m < 0.5f)
            m = 0.5f;
        else if (m > 0.6f)
            m = 1.0f;
        m = c->isSprinting ? MathUtil::Min(m + 0.5f, 1.5f) : MathUtil::Min(m, 1.0f);
        c->inputMagnitude = MathUtil::Max(0.0f, m);
    }
    Animator* a = animator();
    if (!a) return;
    const float damp = c->freeSpeed.animationSmooth;
    if (c->HasAnimatorParameter("HorizontalInput"))
        a->SetFloat(mvAnimatorParameters::HorizontalInput, horizontalDelta, damp,
                    Time::fixedDeltaTime());
    if (c->HasAnimatorParameter("VerticalInput"))
        a->SetFloat(mvAnimatorParameters::VerticalInput, verticalDelta, damp,
                    Time::fixedDeltaTime());
}

void vFreeFlying::UpdateFlyingSpeed() {
    if (cc()->isSprinting) return;  // BeginSprint's speeds hold
    const mvFreeFlyingSpeed& profile = MoveProfile();
    const float step = Time::fixedDeltaTime();
    float t;
    // A harder push speeds up faster, because the blend weight is the squared input: full stick at
    // a 0.02 s step closes 2% of the gap to the profile's speed per call. With vertical input
    // alone its smoothed amount is the weight. Without either, stopMoveSpeed sets how fast the
    // hero slows down.
    if (HasSmoothInput() || upDownInputSmoothAbs > 0.1f) {
        const float c = HasSmoothInput() ? inputSmoothSqrt : upDownInputSmoothAbs;
        t = MathUtil::Clamp01(c * step);
        currentMoveSpeed = MathUtil::Lerp(currentMoveSpeed, profile.moveSpeed, t);
        currentRotationSpeed = MathUtil::Lerp(currentRotationSpeed, profile.rotationSpeed, t);
    } else {
        t = MathUtil::Clamp01(step * stopMoveSpeed);
        currentMoveSpeed = MathUtil::Lerp(currentMoveSpeed, 0.0f, t);
        currentRotationSpeed = MathUtil::Lerp(currentRotationSpeed, freeSpeed.rotationSpeed, t);
    }
    currentRollingSensitivity =
        MathUtil::Lerp(currentRollingSensitivity, profile.rollingSensitivity, t);
}

bool vFreeFlying::HasSmoothInput() const {
    // Strafing tests the raw stick and so reacts at once; otherwise the smoothed value is tested
    // and lags a little. The threshold is on squared values, so 0.1 means a stick of about 0.32.
    return (cc() && cc()->isStrafing ? inputSqrt : inputSmoothSqrt) >= 0.1f;
}

bool vFreeFlying::HasSlowInput() {
    return TakeKey(Key::LAND) || isSlowMode;
}

Vector3 vFreeFlying::AimDirection() const {
    // Falls back from the camera to the hero's own forward, and to the world's forward while tr is
    // not yet set.
    if (tpInput && tpInput->cameraMain) return tpInput->cameraMain->transform()->forward();
    return tr ? tr->forward() : Vector3::forward;
}

Vector3 vFreeFlying::ForwardCollisionCheckPivot() const {
    return tr->position() + tr->up() * cc()->colliderHeight();
}

// ---------------------------------------------------------------- rotation and movement

void vFreeFlying::ResetPose(bool immediate) {
    currentMoveSpeed = 0.0f;
    // Keeps the heading and drops pitch and roll: a forward of (0, -0.6, 0.8) becomes (0, 0, 1),
    // so a diving hero ends upright facing the same way. The speed above is cleared even when no
    // heading is left.
    const Vector3 flat = Flat(tr->forward());
    if (flat.sqrMagnitude() < 1e-8f) return;  // straight up or down: no heading to keep
    targetRotation = Quaternion::LookRotation(flat.normalized());
    tr->rotation(immediate ? targetRotation
                           : Quaternion::Slerp(tr->rotation(), targetRotation,
                                               rotationSpeed.max * Time::fixedDeltaTime()));
}

void vFreeFlying::UpdateRotation() {
    if (lockRotation || cc()->customAction) return;
    const float step = Time::fixedDeltaTime();
    if (cc()->isStrafing) {
        // The aim is flattened so that a strafing hero turns about the vertical and does not pitch
        // with the camera.
        const Vector3 aim = Flat(AimDirection());
        if (aim.sqrMagnitude() < 1e-8f) return;
        targetRotation = Quaternion::LookRotation(aim.normalized());
        tr->rotation(
            Quaternion::Slerp(tr->rotation(), targetRotation, step * strafeSpeed.rotationSpeed));
        return;
    }
    const Vector3 f = tr->forward();
    const Vector3 d = targetDirection;
    // These are the x and y parts of the cross product of forward and target, a signed measure of
    // the turn. Facing (0,0,1), a target of (1,0,0) gives a horizontal value of 1, and a target of
    // (0,1,0) gives a vertical value of -1. UpdateAnimator sends both to the animator.
    verticalDelta = f.y * d.z - f.z * d.y;
    horizontalDelta = f.z * d.x - f.x * d.z;
    if (d.sqrMagnitude() < 1e-8f) return;  // no direction to turn to
    targetRotation = Quaternion::LookRotation(d);
    if (cc()->isSprinting) {
        // The bank builds up against the turn and eases back once the turn is small. With a delta
        // of 0.5 and a rolling speed of 2 it changes by -1 per step, held within plus or minus
        // rolling.origin.
        if (std::fabs(horizontalDelta) < rollingThreshold)
            rolling.now =
                MathUtil::Lerp(rolling.now, 0.0f, MathUtil::Clamp01(resetRollingSpeed * step));
        else
            rolling.now = MathUtil::Clamp(rolling.now - horizontalDelta * rollingSpeed,
                                          -rolling.origin, rolling.origin);
        // Multiplied on the right, the roll is about the hero's own forward axis and leaves the
        // heading alone.
        targetRotation = targetRotation * Quaternion::AngleAxis(rolling.now, Vector3::forward);
    }
    tr->rotation(Quaternion::Slerp(tr->rotation(), targetRotation, rotationSpeed.max * step));
}

void vFreeFlying::UpdateMovement() {
    if (lockMovement || cc()->customAction) return;
    const float step = Time::fixedDeltaTime();
    const float k = HasSlowInput() ? slowModeMultiplier : 1.0f;
    const Vector3 s = targetDirection * (currentMoveSpeed * k * step);
    // Dividing by the step turns the displacement back into a speed: 10 units per second over 0.02
    // s is a move of 0.2, which gives 10 again. A gap between body and transform is added to the
    // velocity as well.
    Vector3 v = (rb->position() + s - tr->position()) / step;
    if (flyingGroundDistance.min > 0.0f && cc()->groundDistance >= flyingGroundDistance.max)
        v.y = 0.0f;  // the flight ceiling
    else if (std::fabs(upDownInput) > 0.1f && !cc()->isSprinting)
        v.y += upDownInputSmooth;
    rb->velocity(v);
}

void vFreeFlying::SetCapsuleCollider() {
    tpc::ThirdPersonController* c = cc();
    CapsuleCollider* capsule = c ? c->capsule() : nullptr;
    if (!capsule) return;
    // While sprinting the capsule lies along the body's forward axis (direction 2 is Z), otherwise
    // it stands along Y, at half height when flying with input. The shape depends on isOnAction,
    // isSprinting and the input, so it has to be set again after one of them changes.
    if (isOnAction && c->isSprinting) {
        capsule->direction(2);
        capsule->center(capsuleColliderCenterOnSprint);
        capsule->height(c->colliderHeight());
    } else {
        capsule->direction(1);
        capsule->center(c->colliderCenter());
        capsule->height(isOnAction && HasInput() ? c->colliderHeight() * 0.5f
                                                 : c->colliderHeight());
    }
}

// ---------------------------------------------------------------- idles

void vFreeFlying::TriggerRandomIdle() {
    tpc::ThirdPersonController* c = cc();
    // Leaving here does not reset the idle timer: time gathered before a move counts on when the
    // hero hovers again.
    if (c->customAction || c->isStrafing || c->isSprinting || HasInput()) return;
    if (HasWeapon()) {
        FlyingIdle(FlyingIdleType::HasWeapon);
    } else if (randomIdleTime.origin > 0.0f) {
        CapsuleCollider* capsule = c->capsule();
        if (capsule && capsule->enabled()) {
            randomIdleTime.now += Time::deltaTime();
            if (randomIdleTime.now >= randomIdleTime.origin) {
                randomIdleTime.now = 0.0f;
                // Drawing the idle already playing changes nothing, as FlyingIdle ignores an equal
                // value; the next draw comes after another full wait.
                FlyingIdle(static_cast<FlyingIdleType>(Random::Range(0, 2)));
            }
        } else {
            randomIdleTime.now = 0.0f;
        }
    }
    SetCapsuleCollider();
}

// ---------------------------------------------------------------- crash

void vFreeFlying::OnCollisionEnter(const Collision& collision) {
    if (!isAvailable || !isOnAction || !collision.gameObject) return;
    if (!com::torvane::games::IsInLayerMask(collision.gameObject->layer(), obstacleLayerMask))
        return;
    if (!cc()->isSprinting) return;
    if (IsFlyingEscape() && noRagdolOnEscape) return;
    if (IsFlyingSprintRoll() && noRagdollOnSprintRoll) return;
    CapsuleCollider* capsule = cc()->capsule();
    // Contact alone is not a crash. An obstacle must also lie ahead along the hero's forward, and
    // its surface normal is needed for the angle.
    RaycastHit& hit = forwardHits[0];
    if (!capsule ||
        !com::torvane::games::ForwardObstacleHit(*capsule, tr->forward(), obstacleLayerMask, hit))
        return;
    const Vector3 f = tr->forward();
    const Vector3 n = -hit.normal;
    // The angle is measured from the surface: flying straight into a wall gives 90, 30 degrees off
    // gives 60, and skimming along it gives 0. If either vector is zero the angle is 0.
    crashAngle.now = f.sqrMagnitude() > 0.0f && n.sqrMagnitude() > 0.0f
                         ? std::fabs(90.0f - Vector3::Angle(f, n))
                         : 0.0f;
    // The speed the hero met the obstacle with: by now the contact has stopped the body.
    crashVelocity.now =
        MathUtil::Max(rb->velocity().magnitude(), collision.relativeVelocity.magnitude());
    // Both the angle range and the minimum speed must be met. After that the ragdoll has priority
    // over the plain cancel, and with neither enabled the flight goes on.
    if (!crashAngle.IsInRange() || crashVelocity.now < crashVelocity.origin) return;
    if (ragdollOnSprintCrash && ragdoll) {
        ragdoll->ActivateRagdoll();
        ExitActionState();
    } else if (autoCancelFlyingOnCollision) {
        ExitActionState();
    }
}

// ---------------------------------------------------------------- sprint

bool vFreeFlying::ImmediateSprintFlyingStartCondition() const {
    return !cc()->customAction;
}

bool vFreeFlying::CanStartSprint() const {
    const tpc::ThirdPersonController* c = cc();
    // The controller's own sprint cost is a reserve on top of the flight's: with 30 and 10, a
    // sprint needs at least 40 stamina to start.
    return c->currentStamina > 0.0f && c->currentStamina >= c->sprintStamina + sprintStamina &&
           ImmediateSprintFlyingStartCondition();
}

bool vFreeFlying::ImmediateSprintToggleInput() {
    if (TakeKey(Key::SPEED)) {
        // A refused start returns false, so the press is used up but the frame's other flight
        // input still runs.
        if (!CanStartSprint()) return false;
        CheckChainedAction();
        StartSprintImmediately();
        return true;
    }
    // With the modifier in use, sprintInput counts only while it is held; without it the separate
    // immediate binding is read instead.
    const bool pressed = flyingSubInput.useInput ? PressedWithSub(sprintInput)
                                                 : immediateSprintInput.GetButtonDown();
    if (!pressed) return false;
    if (isOnAction) {
        FinishSprint();
        return true;
    }
    if (!CanStartSprint()) return false;
    CheckChainedAction();
    StartSprintImmediately();
    return true;
}

void vFreeFlying::SprintInput() {
    if (!sprintInput.useInput) return;
    if (cc()->sprintOnlyFree && cc()->isStrafing) return;
    // The immediate toggle took every press earlier in this frame step, so the value here only
    // keeps or ends a running sprint.
    Sprint(cc()->useContinuousSprint ? TakeKey(Key::SPEED) : KeyHeld(Key::SPEED));
}

void vFreeFlying::BeginSprint() {
    const mvFreeFlyingSpeed& profile = cc()->isStrafing ? strafeSprintSpeed : freeSprintSpeed;
    currentMoveSpeed = profile.moveSpeed;
    currentRotationSpeed = profile.rotationSpeed;
    currentRollingSensitivity = profile.rollingSensitivity;
    // Chained sprints go faster from the second one on: a multiplier of 1.5, a count of 2 and a
    // free sprint speed of 20 give 60. A count of 1, or one above the limit, keeps the profile's
    // speed.
    if (multiSprintCount.origin > 0 && multiSprintCount.now > 1 &&
        multiSprintCount.now <= multiSprintCount.origin)
        currentMoveSpeed = multiSprintSpeedMultiplier * static_cast<float>(multiSprintCount.now) *
                           freeSprintSpeed.moveSpeed;
    SetCapsuleCollider();
}

void vFreeFlying::CancelSprint() {
    if (isOnAction) FinishSprint();
}

// ---------------------------------------------------------------- escape and sprint roll

void vFreeFlying::EscapeInput() {
    tpc::ThirdPersonController* c = cc();
    if (!HasInput() || c->isSprinting || c->customAction) return;
    // Cost is tested before the key, so a press the hero cannot pay for is not taken here.
    if (escapeStamina > 0.0f && escapeStamina > c->currentStamina) return;
    if (!TakeKey(Key::ESCAPE)) return;
    const Vector3 raw = c->input;
    const char* state;
    Vector3 direction;
    // In free flight the escape goes along the hero's nose. When strafing the raw stick chooses,
    // with forward and back tested before the sides, so a diagonal of (1, 0, 1) escapes forward.
    if (!c->isStrafing || raw.z > 0.1f) {
        direction = tr->forward();
        state = kEscapeForwardState;
    } else if (raw.z < -0.1f) {
        direction = -tr->forward();
        state = kEscapeBackState;
    } else if (raw.x > 0.1f) {
        direction = tr->right();
        state = kEscapeRightState;
    } else if (raw.x < -0.1f) {
        direction = -tr->right();
        state = kEscapeLeftState;
    } else {
        flyingEscapeDirection = Vector3{};
        return;
    }
    // Fixed at the press: ApplyDashStep moves along this direction when root motion is off, so
    // later stick input does not bend the escape.
    flyingEscapeDirection = direction;
    CrossFade(state);
    c->currentStaminaRecoveryDelay = staminaRecoveryDelay;
    c->ReduceStamina(escapeStamina, true);
}

void vFreeFlying::SprintRollInput() {
    tpc::ThirdPersonController* c = cc();
    if (!c->isSprinting || c->customAction) return;
    // As with the escape, the cost is tested first, so the direction keys are not taken when
    // stamina is short.
    if (sprintRollStamina > 0.0f && sprintRollStamina > c->currentStamina) return;
    // Each key is read (and taken) only when the one before was not pressed.
    const char* state = TakeKey(Key::LEFT)    ? kSprintRollLeftState
                        : TakeKey(Key::RIGHT) ? kSprintRollRightState
                        : TakeKey(Key::UP)    ? kSprintRollUpState
                                              : nullptr;
    if (!state) return;
    CrossFade(state);
    c->currentStaminaRecoveryDelay = staminaRecoveryDelay;
    c->ReduceStamina(sprintRollStamina, true);
}

bool vFreeFlying::TrackTag(const char* tag, bool& now, bool& previous, tpc::TpcEvent& onStart,
                           tpc::TpcEvent& onFinish) {
    Animator* a = animator();
    // Compares this check with the last one, so the events fire once on entering and once on
    // leaving the tagged state. A missing animator counts as having left.
    now = a && a->GetCurrentAnimatorStateInfo(0).IsTag(tag);
    if (now != previous) {
        // Stored before the event is raised, so a listener that asks again does not trigger the
        // same event a second time.
        previous = now;
        if (now) {
            onStart.Invoke();
        } else {
            SetCapsuleCollider();
            onFinish.Invoke();
        }
    }
    return now;
}

bool vFreeFlying::IsFlyingEscape() {
    return TrackTag(kEscapeTag, isFlyingEscape, prevFlyingEscape, OnStartEscape, OnFinshEscape);
}

bool vFreeFlying::IsFlyingSprintRoll() {
    return TrackTag(kSprintRollTag, isFlyingSprintRoll, prevFlyingSprintRoll, OnStartSprintRoll,
                    OnFinshSprintRoll);
}

void vFreeFlying::ApplyDashStep(bool useRootMotion, float multiplier) {
    const float step = Time::fixedDeltaTime();
    Animator* a = animator();
    // Both choices are a displacement for one step, not a speed: the animation's own movement, or
    // the escape direction times the distance covered in that time.
    const Vector3 move =
        useRootMotion && a ? a->deltaPosition() : flyingEscapeDirection * (step * currentMoveSpeed);
    float blocked = 0.0f;
    if (CapsuleCollider* capsule = cc()->capsule())
        blocked = com::torvane::games::MoveStopWeight(*capsule, move, maxMoveStopCheckDistance,
                                                      moveStopLayerMask);
    // The block eases in and out, so the dash slows down before an obstacle and does not stop
    // dead.
    moveStopWeight = MathUtil::Lerp(moveStopWeight, blocked,
                                    MathUtil::Clamp01(MoveProfile().movementSmooth * step));
    // Turns the displacement into a velocity and scales it by what is not blocked: a move of 0.3
    // in 0.02 s with a multiplier of 1 and a weight of 0.25 gives 11.25. A weight of 1 stops the
    // dash.
    rb->velocity(move * (multiplier / step * (1.0f - moveStopWeight)));
}

void vFreeFlying::UpdateEscapeMovement() {
    ApplyDashStep(useFlyingEscapeRootMotion, flyingEscapeSpeedMultiplier);
}

void vFreeFlying::UpdateSprintRollMovement() {
    // The roll shares moveStopWeight with the escape, so a block left over from one dash fades
    // during the first steps of the next.
    ApplyDashStep(useFlyingSprintRollRootMotion, flyingSprintRollSpeedMultiplier);
}
