// vFreeFlying: the hero's free flight, the abstract base of vFreeFlyingBasic and
// vFreeFlyingMelee. Take-off from the ground or a fall, flight along the camera and the stick,
// banking while sprinting, the flight ceiling, stamina, hovering idles, the soft exit and the
// hard landing with its crater, the crash into an obstacle while sprinting, the sprint toggle,
// the escape dash and the sprint roll. Touch keys come from GameInput; desktop bindings are the
// package's. Depends on packages/tpc, the add-on's casts and utility routines, and hero/input.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Resources.h"
#include "hero/addon/AddonUtility.h"
#include "hero/addon/mvKVRCast.h"
#include "packages/tpc/GenericInput.h"
#include "packages/tpc/Ragdoll.h"
#include "packages/tpc/ThirdPersonInput.h"

class vFreeFlying : public tpc::TpcBehaviour, public com::torvane::games::IKVRColliderFilter {
public:
    // Mirrored into the animator integer "FlyingState".
    enum class FreeFlyingState { None = 0, Flying = 1, HardLanding = 2 };
    // Mirrored into the animator integer "IdleRandom".
    enum class FlyingIdleType { HandsOnWaist = 0, CrossArms = 1, HasWeapon = 2 };

    // Animator states and tags of a flying hero's controller.
    static constexpr const char* kFreeFlyingState = "Free Flying";
    static constexpr const char* kIdleHandsOnWaistState = "FlyingIdle_HandsOnWaist";
    static constexpr const char* kIdleCrossArmsState = "FlyingIdle_CrossArms";
    static constexpr const char* kIdleHasWeaponState = "FlyingIdle_HasWeapon";
    static constexpr const char* kToSprintState = "FlyingToSprint";
    static constexpr const char* kEscapeForwardState = "FlyingEscape_F";
    static constexpr const char* kEscapeBackState = "FlyingEscape_B";
    static constexpr const char* kEscapeRightState = "FlyingEscape_R";
    static constexpr const char* kEscapeLeftState = "FlyingEscape_L";
    static constexpr const char* kSprintRollLeftState = "FlyingSprintRoll_L";
    static constexpr const char* kSprintRollRightState = "FlyingSprintRoll_R";
    static constexpr const char* kSprintRollUpState = "FlyingSprintRoll_U";
    static constexpr const char* kEscapeTag = "IsFlyingEscape";
    static constexpr const char* kSprintRollTag = "IsFlyingSprintRoll";
    // Cross-fades of the flight, in seconds.
    static constexpr float kCrossFade = 0.25f;

    static void DefineClass(ClassDefinition<vFreeFlying>& c);

    // --- desktop and gamepad bindings (the touch build uses GameInput's keys)
    tpc::GenericInput enterFlyingInput{"Space", "", ""};
    tpc::GenericInput exitFlyingInput{"Space", "", ""};
    // Held together with the enter, exit and sprint bindings while in use.
    tpc::GenericInput flyingSubInput{"LeftControl", "", ""};
    tpc::GenericInput straightUpInput{"Space", "", ""};
    tpc::GenericInput straightDownInput{"LeftControl", "", ""};
    tpc::GenericInput strafeInput{"Tab", "RightStickClick", ""};
    tpc::GenericInput immediateSprintInput{"LeftControl", "", ""};
    tpc::GenericInput sprintInput{"LeftShift", "", ""};
    tpc::GenericInput slowInput{"LeftAlt", "", ""};
    tpc::GenericInput sprintRollLeftInput{"A", "", ""};
    tpc::GenericInput sprintRollRightInput{"D", "", ""};
    tpc::GenericInput sprintRollUpInput{"W", "", ""};

    // --- camera state names (read by camera set-ups; the flight switches none)
    std::string cameraState = "FreeFlying";
    std::string strafeCameraState = "FreeFlyingStrafing";
    std::string sprintCameraState = "FreeFlyingSprint";
    std::string aimingCameraState = "FreeFlyingAiming";

    // --- escape and roll movement against obstacles ahead
    LayerMask moveStopLayerMask = 1;
    float maxMoveStopCheckDistance = 1.5f;
    float moveStopWeight = 0.0f;  // 0 free .. 1 blocked

    // Closer than min to the ground a take-off counts as from the ground; at max or higher the
    // hero climbs no further (the flight ceiling).
    com::torvane::games::MinMaxValue flyingGroundDistance{0.15f, 100.0f};
    bool autoDrawHideWeapon = true;
    Vector3 capsuleColliderCenterOnSprint{0.0f, 1.1f, 0.0f};
    float flyJumpUpVelocity = 30.0f;
    bool autoCancelFlyingOnCollision = false;
    LayerMask obstacleLayerMask = 1;  // layers that crash a sprinting hero
    float minHardLandingGroundDistance = 5.0f;
    float hardLandingForce = 150.0f;
    bool useFlyingEscapeRootMotion = true;
    float flyingEscapeSpeedMultiplier = 2.0f;
    Vector3 flyingEscapeDirection;
    bool useFlyingSprintRollRootMotion = true;
    float flyingSprintRollSpeedMultiplier = 2.0f;
    float stopMoveSpeed = 18.0f;  // how fast the speed decays without input

    // --- speed profiles: movementSmooth, moveSpeed, rotationSpeed, rollingSensitivity
    com::torvane::games::mvFreeFlyingSpeed freeSpeed{10.0f, 6.0f, 3.0f, 4.0f};
    com::torvane::games::mvFreeFlyingSpeed freeSprintSpeed{15.0f, 10.0f, 4.0f, 50.0f};
    com::torvane::games::mvFreeFlyingSpeed strafeSpeed{10.0f, 5.0f, 15.0f, 10.0f};
    com::torvane::games::mvFreeFlyingSpeed strafeSprintSpeed{15.0f, 8.0f, 15.0f, 30.0f};
    com::torvane::games::MinMaxValue rotationSpeed{3.0f, 6.0f};  // max: the free-flight turn rate
    float slowModeMultiplier = 0.4f;
    com::torvane::games::OriginInt multiSprintCount{3};
    float multiSprintSpeedMultiplier = 1.2f;

    // --- banking while sprinting: origin is the largest bank in degrees, now the bank
    float resetRollingSpeed = 2.0f;
    float rollingSpeed = 5.0f;
    float rollingThreshold = 0.15f;
    com::torvane::games::OriginFloat rolling{45.0f};

    // --- hovering idles: origin seconds between random idles, now counts
    com::torvane::games::OriginFloat randomIdleTime{5.0f};
    FlyingIdleType flyingIdle = FlyingIdleType::HandsOnWaist;

    // --- stamina: per second while flying (and the least to fly), per second while sprinting,
    // per escape and sprint roll (the controller's per-second mode), and the recovery delay
    float stamina = 2.0f;
    float sprintStamina = 0.0f;
    float escapeStamina = 10.0f;
    float sprintRollStamina = 10.0f;
    float staminaRecoveryDelay = 2.5f;

    // Only noRagdolOnEscape, noRagdollOnSprintRoll and ragdollOnSprintCrash are read (crash).
    bool noDamageOnAction = false;
    bool noRagdollOnAction = false;
    bool noDamageOnEscape = true;
    bool noRagdolOnEscape = true;
    bool noDamageOnSprintRoll = true;
    bool noRagdollOnSprintRoll = true;
    bool ragdollOnSprintCrash = true;

    // --- crash: origin is the least speed, now the measured one; the angle range, now measured
    com::torvane::games::OriginFloat crashVelocity{3.0f};
    com::torvane::games::MinMaxValue crashAngle{40.0f, 90.0f};

    Ref<GameObject> airTrailsObj;  // hidden at start
    Ref<ObjectTemplate> hardLandingStartFxPrefab;
    Ref<ObjectTemplate> hardLandingCraterFxPrefab;
    std::string chainedAction = "Chained-Actions are provided as an option";

    // --- template-bound events
    tpc::TpcEvent OnStartActionOnGround;
    tpc::TpcEvent OnStartActionOnAir;
    tpc::TpcEvent OnFinishAction;
    tpc::TpcEvent OnStartSprinting;
    tpc::TpcEvent OnFinishSprinting;
    tpc::TpcEvent OnStartLanding;
    tpc::TpcEvent OnFinishLanding;
    tpc::TpcEvent OnStartEscape;
    tpc::TpcEvent OnFinshEscape;
    tpc::TpcEvent OnStartSprintRoll;
    tpc::TpcEvent OnFinshSprintRoll;

    // --- run-time state
    bool debugMode = false;
    bool isAvailable = false;
    bool isOnAction = false;  // flying (also during the hard landing)
    float inputSqrt = 0.0f;
    float inputSmoothSqrt = 0.0f;
    float currentMoveSpeed = 0.0f;
    float currentRotationSpeed = 0.0f;
    float currentRollingSensitivity = 0.0f;
    Ref<tpc::ThirdPersonInput> tpInput;
    Ref<Rigidbody> rb;
    Ref<tpc::Ragdoll> ragdoll;
    Ref<Transform> tr;
    float upDownInput = 0.0f;
    float upDownInputSmooth = 0.0f;
    float upDownInputSmoothAbs = 0.0f;
    float originalMoveSpeed = 0.0f;
    float originalRotationSpeed = 0.0f;
    Vector3 inputSmooth;
    Vector3 targetDirection;
    Quaternion targetRotation;
    float horizontalDelta = 0.0f;
    float verticalDelta = 0.0f;
    bool lockInput = false;
    bool lockMovement = false;
    bool lockRotation = false;
    std::vector<Ref<Collider>> colliders;
    com::torvane::games::mvKVRSphereCast groundCaster;
    const int flyingStateHash = Animator::StringToHash("FlyingState");
    const int rollingMagnitudeHash = Animator::StringToHash("RollingMagnitude");
    const int idleRandomHash = Animator::StringToHash("IdleRandom");
    std::array<RaycastHit, 1> forwardHits{};
    bool isSlowMode = false;
    bool isFlyingEscape = false;
    bool prevFlyingEscape = false;
    bool isFlyingSprintRoll = false;
    bool prevFlyingSprintRoll = false;
    bool isLand = false;  // LAND was taken this frame

    // --- operations, in slot order
    // True (reject) for the hero's own colliders.
    bool FilterCollider(Collider* other) override;
    virtual bool IsAvailable() const { return isAvailable; }
    virtual void IsAvailable(bool value) { isAvailable = value; }
    virtual FreeFlyingState FlyingState() const { return flyingState; }
    // Stores a new value and mirrors it into the animator.
    virtual void FlyingState(FreeFlyingState value);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Health above 0 and at least `stamina` left.
    virtual bool FlyingCondition() const;
    virtual void CheckChainedAction() {}
    // Airborne and ground found at least minHardLandingGroundDistance below.
    virtual bool HardLandingCondition();
    virtual void ToggleFlyingInput();
    virtual void UpdateCameraState() = 0;
    virtual void StrafeInput();
    // The controller runs no custom action.
    virtual bool ImmediateSprintFlyingStartCondition() const;
    // The boost key and the immediate-sprint binding; true when it handled one (the rest of the
    // frame step is skipped).
    virtual bool ImmediateSprintToggleInput();
    virtual void SprintInput();
    virtual void Sprint(bool hasSprintInput) = 0;
    virtual void SetSlowMode(bool on) { isSlowMode = on; }
    virtual void EscapeInput();
    virtual void SprintRollInput();
    virtual void MoveInput();
    virtual void UpdateAnimator();
    // The sprint speeds and the sprint capsule (bound to OnStartSprinting in the template).
    virtual void BeginSprint();
    // Starts flight (from the air) and sprint together; false when already sprinting or not
    // flying afterwards.
    virtual bool StartSprintImmediately() = 0;
    virtual void FinishSprint() = 0;
    virtual void UpdateFlyingSpeed();
    virtual void ResetPose(bool immediate);
    virtual void UpdateRotation();
    virtual void UpdateMovement();
    virtual void UpdateHardLanding();
    virtual void UpdateEscapeMovement();
    virtual void UpdateSprintRollMovement();
    virtual void UpdateGroundDetection();
    // Pays the flight's stamina for this frame; false once none is left.
    virtual bool StaminaConsumption();
    virtual bool HasWeapon() = 0;
    virtual void TriggerRandomIdle();
    virtual void EnterActionState(bool fromGround);
    virtual void EnterHardLandingState();
    virtual void ExitActionState();

    // --- reads
    FlyingIdleType FlyingIdle() const { return flyingIdle; }
    // A changed value is stored, mirrored into "IdleRandom" and cross-faded to its idle state.
    void FlyingIdle(FlyingIdleType value);
    bool IsOnAction() const { return isOnAction; }
    void IsOnAction(bool value) { isOnAction = value; }
    // The forward of the hero input's main camera (the hero's forward without a camera).
    Vector3 AimDirection() const;
    // One capsule height above the hero along its up axis.
    Vector3 ForwardCollisionCheckPivot() const;
    bool HasInput() const { return inputSqrt >= 0.1f; }
    bool HasSmoothInput() const;
    bool HasUpDownInput() const { return upDownInput < -0.1f || upDownInput > 0.1f; }
    bool HasUpDownSmoothInput() const { return upDownInputSmoothAbs > 0.1f; }
    // LAND (taken when it reads true) or slow mode.
    bool HasSlowInput();
    // While the current state carries the escape / sprint-roll tag; a change raises the start
    // or finish event (the finish also reshapes the capsule).
    bool IsFlyingEscape();
    bool IsFlyingSprintRoll();
    // Ends a running sprint while flying (the boost gauge, when empty).
    virtual void CancelSprint();
    // The capsule for the state: sprinting along Z around capsuleColliderCenterOnSprint,
    // flying upright (half height with input), or as built.
    void SetCapsuleCollider();

protected:
    // Only its kinds are added to heroes; the base's named methods (template bindings) are
    // registered with the first of them.
    vFreeFlying() { ClassRegistry::Register<vFreeFlying>(); }

    // The start routine: takes the hero's parts, or switches the ability off without them.
    virtual Routine StartAbility();
    tpc::ThirdPersonController* cc() const { return tpInput ? tpInput->cc.get() : nullptr; }
    Animator* animator() const;
    // The profile of the current way of flying (strafe or free).
    const com::torvane::games::mvFreeFlyingSpeed& MoveProfile() const;
    // Stamina for a sprint and no custom action.
    bool CanStartSprint() const;
    // A binding pressed this frame, with the sub-binding held when that is in use.
    bool PressedWithSub(const tpc::GenericInput& binding) const;
    // The controller's flags and input parameters as every state change sets them.
    void ResetControllerFlags(bool grounded);
    // The velocity of an escape or roll step, slowed by what lies ahead.
    void ApplyDashStep(bool useRootMotion, float multiplier);
    // Keeps the tag flag and its events in step with the animator.
    bool TrackTag(const char* tag, bool& now, bool& previous, tpc::TpcEvent& onStart,
                  tpc::TpcEvent& onFinish);
    void SetAnimatorFloat(const char* name, float value, float damp = 0.0f);
    void CrossFade(const char* state);

    FreeFlyingState flyingState = FreeFlyingState::None;
    Vector3 takeOffImpulse_;  // the take-off push still to give
};
