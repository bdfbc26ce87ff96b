// vRopeController: the spider hero's swing. SWING (or the rope binding) makes the hero jump up
// a little and throw a web line to the point 10 up and 10 ahead; the throw animation's events
// cast the line and fling the hero along it; a second later the move ends and the controller
// is handed back. Depends on packages/tpc, hero/addon (mvSpringRope) and hero/input.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/LayerMask.h"
#include "engine/runtime/ClassRegistry.h"
#include "hero/addon/mvSpringRope.h"
#include "packages/tpc/GenericInput.h"
#include "packages/tpc/ThirdPersonInput.h"

class vHookController;

class vRopeController : public tpc::TpcBehaviour {
public:
    // Mirrored into the animator integer "GrapplingRopeState".
    enum class GrapplingRopeStateType { None = 0, Aiming = 1, Throw = 2, GrapplingMove = 3 };

    static constexpr const char* kGroundThrowState = "_rope";
    static constexpr const char* kAirThrowStatePrefix = "_swin";  // "_swin0" .. "_swin3"
    // The rope's target, relative to the hero: this far up and this far ahead.
    static constexpr float kTargetUp = 10.0f;
    static constexpr float kTargetAhead = 10.0f;
    static constexpr float kThrowTimeout = 3.0f;  // a new throw after this without a fling
    static constexpr float kMoveTime = 1.0f;      // the fling lasts this long

    static void DefineClass(ClassDefinition<vRopeController>& c);

    Ref<Transform> defaultRopePosition;  // the rope's target point, made at start
    Ref<vHookController> hookController;
    Vector3 ropePosition;
    tpc::GenericInput ropeInput{"N", "N", "N"};
    std::string cameraState = "Rope";
    float gravityMultiplier = 0.5f;  // the vertical speed held during the throw
    Ref<com::torvane::games::mvSpringRope> springRope;
    bool noDamageOnAction = true;
    bool noRagdollOnAction = true;
    LayerMask targetLayerMask = 1;
    AnimationCurve moveSpeedCurve{{0.0f, 1.0f}, {0.95f, 1.5f}, {1.0f, 1.0f}};
    AnimationCurve offsetYCurve{{0.0f, 0.0f, 0.0f, 0.35f}, {0.65f, 0.06f}, {1.0f, 0.0f}};
    float distanceMin = 1.0f;
    float distanceMax = 50.0f;
    float moveSpeed = 10.0f;
    Ref<AudioClip> acThrowRope;
    Ref<AudioClip> acStartGrappling;
    float pitchRange = 0.2f;
    float ropeForce = 2000.0f;  // strength of the fling
    tpc::TpcEvent OnStartAction;
    tpc::TpcEvent OnCancelAction;
    tpc::TpcEvent OnMoving;
    tpc::TpcEvent OnFinishAction;
    tpc::TpcIntEvent OnRopeCollected;
    tpc::TpcEvent OnRopeEmpty;

    bool isAvailable = false;
    bool isOnAction = false;
    bool isOnMoveAction = false;  // flung
    bool isAiming = false;
    bool isValidTarget = false;
    bool isThrowing = false;
    const int grapplingRopeStateHash = Animator::StringToHash("GrapplingRopeState");
    GrapplingRopeStateType grapplingRopeState = GrapplingRopeStateType::None;
    Ref<tpc::ThirdPersonInput> tpInput;
    Ref<tpc::ThirdPersonController> cc;
    Ref<Transform> tr;
    Ref<Transform> rightHandTransform;
    Ref<Transform> leftHandTransform;
    Vector3 aimPosition;
    float remainDistance = 0.0f;
    Ref<AudioSource> audioSource;
    float colliderRadius = 0.0f;
    Vector3 startPosition;
    Vector3 targetPosition;
    Vector3 newPosition;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void IsAvailable(bool value) { isAvailable = value; }
    virtual void MoveAndRotate() {}
    virtual void ReleaseHook(bool immediate);
    // The throw trigger, every frame.
    virtual void UpdateThrowInput();
    // Animation events of the throw animations.
    void ThrowRopeRight();
    void ThrowRopeLeft();
    virtual void ThrowRopeEnd();
    virtual bool GrapplingRopeAimingCondition() const { return !isThrowing; }
    // Ends a throw or a move and restores the controller.
    virtual void FinishGrapplingMove(bool byForce);
    // Ends a throw in progress (a climb entry).
    void ForceExitGrappling();
    // The fallback after kThrowTimeout (a delayed call).
    void CancelThrowing() { isThrowing = false; }

    GrapplingRopeStateType GrapplingRopeState() const { return grapplingRopeState; }
    void GrapplingRopeState(GrapplingRopeStateType value);
    bool IsOnAction() const { return isOnAction; }
    void IsOnAction(bool value) { isOnAction = value; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Routine StartAbility();
    Routine StopMove();
    void ThrowRope();
    void PlayClip(AudioClip* clip);
    Animator* animator() const { return cc ? cc->animator() : nullptr; }

    Coroutine stopMove_;
};
