// vHookController: the spider hero's zip to a hook point handed over by the hub: both hand
// ropes thrown at the point, a pull at vHook units a second, then a seat on the point that
// rides along when it moves; on a vehicle the hero becomes the point's child and the takedown
// takes over. Any jump request, a rope throw or the takedown leaves the pose with ExitHook.
// Depends on packages/tpc, hero/addon (mvSpringRope) and the engine's tweens.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tween.h"
#include "hero/addon/mvSpringRope.h"
#include "packages/tpc/ThirdPersonInput.h"

class vHookController : public tpc::TpcBehaviour {
public:
    // Mirrored into the animator integer "HookState".
    enum class HookStateType { Throw = 0, Flying = 1, Sit = 2 };

    static constexpr const char* kWebLandState = "WebLand";
    static constexpr const char* kWebAirState = "WebAir";
    // The ropes fly this long before the pull starts.
    static constexpr float kRopeTime = 0.5f;

    static void DefineClass(ClassDefinition<vHookController>& c);

    Ref<tpc::ThirdPersonInput> tpInput;
    Ref<tpc::ThirdPersonController> cc;
    Ref<Transform> rightHandTransform;
    Ref<Transform> leftHandTransform;
    Ref<com::torvane::games::mvSpringRope> springRopeL;
    Ref<com::torvane::games::mvSpringRope> springRopeR;
    bool isAvailable = false;
    bool isCar = false;  // the point is on a vehicle
    Ref<GameObject> hookTarget;
    bool isThrowing = false;
    Ref<AudioClip> acThrowRope;
    Ref<AudioClip> acStartGrappling;  // kept for the template; not played
    float pitchRange = 0.2f;
    Ref<AudioSource> audioSource;  // the left rope object's
    const int hookStateHash = Animator::StringToHash("HookState");
    const int hookCarHash = Animator::StringToHash("HookCar");
    float vHook = 20.0f;  // zip speed, units a second
    HookStateType hookState = HookStateType::Throw;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void IsAvailable(bool value) { isAvailable = value; }
    HookStateType HookState() const { return hookState; }
    void HookState(HookStateType value);

    // Starts a zip to the point; ignored while a zip or a seat runs (not available).
    virtual void OnHookClick(GameObject* target, bool onVehicle);
    // Animation event of "WebLand" / "WebAir": the ropes fly, then the pull.
    void OnRopeThrow();
    // The pull has arrived: the seat on the point.
    void OnHookDone();
    virtual void ReleaseHook(bool immediate);
    // Leaves the hook pose at any time, also when no zip runs: the zip's routine and pull
    // stop, and the controller's flags are restored. A vehicle's point stays the parent.
    void ExitHook();
    void OnStartFly() {}
    void FinishGrapplingMove() {}

    void Start() override;
    // Every physics step in Sit: on the point (it rides along).
    void FixedUpdate() override;

private:
    Routine StartAbility();
    Routine RopeThrow();
    // The point is gone during the zip or the seat: the pose ends and the input the zip
    // locked is given back.
    void AbandonZip();
    void StopZip();
    Animator* animator() const { return cc ? cc->animator() : nullptr; }

    Coroutine ropeRoutine_;
    TweenPtr zipTween_;
};
