// vStopCarController: the spider hero's takedown of the crime bus. Once the hook zip has seated
// him on the bus (Init), the kick (its binding or the KICK key) starts a timed cinematic: the
// bus camera's shots, two slow-motion beats on real time, the door blown off, a swing about the
// bus on two web lines, then the stop-car gauge. When the gauge is full, OnStopCarEnd gives
// control back, stops the bus and completes the tutorial or the mission. Depends on
// packages/tpc, hero/addon (mvSpringRope), the hook zip and world/ (the bus, the hub).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "hero/addon/mvSpringRope.h"
#include "packages/tpc/GenericInput.h"
#include "packages/tpc/ThirdPersonInput.h"
#include "packages/tpc/TpcBehaviour.h"

class CrimeBus;
class vHookController;

class vStopCarController : public tpc::TpcBehaviour {
public:
    static void DefineClass(ClassDefinition<vStopCarController>& c);

    static constexpr const char* kKickState = "Skill05";
    static constexpr const char* kSwingState = "Macine_Start";
    static constexpr const char* kEndTrigger = "CarStopEnd";
    static constexpr const char* kPunchSound = "Punch";
    // The slow-motion beats of the cinematic.
    static constexpr float kSlowScale = 0.2f;
    // The follow camera's cancel at the end.
    static constexpr float kFollowCancel = 3.0f;

    tpc::GenericInput inputKick{"F", "Back", "Kick"};
    Ref<vHookController> hookController;
    Ref<Transform> rightHandTransform;
    Ref<Transform> leftHandTransform;
    Ref<com::torvane::games::mvSpringRope> springRopeL;
    Ref<com::torvane::games::mvSpringRope> springRopeR;
    Ref<CrimeBus> targetBus;
    // A bus is hooked and the kick is awaited.
    bool isActive = false;
    Ref<tpc::ThirdPersonInput> tpInput;
    Ref<tpc::ThirdPersonController> cc;
    const int carStopEndHash = Animator::StringToHash(kEndTrigger);
    bool timeUpKick = false;

    // The hook zip seated the hero on this point: on a bus, the kick is offered.
    virtual void Init(Transform* hookPoint);
    // Takes the bus whose hook point this is, without camera or prompt.
    virtual void SetTargetBus(Transform* hookPoint);
    // Animation events of the kick: the left web (with the bus's trail and smoke), the right.
    void OnSpawnWebL();
    void OnSpawnWebR();
    // Ends the takedown (the stop-car gauge is full, or the hub hands the bus over).
    virtual void OnStopCarEnd();

    bool isPlaying() const { return cinematic_.isRunning(); }

protected:
    void Start() override;
    void Update() override;

private:
    static CrimeBus* BusOf(Transform* hookPoint);
    void Kick();
    Routine Cinematic();
    // The controller, the body, the HUD and the cameras back as before the takedown.
    void GiveControlBack();
    // The cinematic ended early (the bus went, or the takedown was ended during it).
    void CutShort();
    Animator* animator() const;

    Coroutine cinematic_;
};
