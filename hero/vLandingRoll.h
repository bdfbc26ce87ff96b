// vLandingRoll: the hero's landing roll (an action the template's events start and finish)
// and the fall camera ("Parachute" while falling). Depends on packages/tpc and the hub.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"
#include "packages/tpc/ThirdPersonInput.h"

class vLandingRoll : public tpc::TpcBehaviour {
public:
    static void DefineClass(ClassDefinition<vLandingRoll>& c);

    float maxActionGroundDistance = 2.5f;
    bool noDamageWhileAction = true;
    bool noActiveRagdollWhileAction = true;
    tpc::TpcEvent OnStartAction;
    tpc::TpcEvent OnFinishAction;
    bool isAvailable = false;
    bool isOnAction = false;
    Ref<tpc::ThirdPersonInput> tpInput;
    Ref<Animator> animator;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void IsAvailable(bool value) { isAvailable = value; }
    bool IsOnAction() const { return isOnAction; }
    void IsOnAction(bool value) {
        if (isOnAction != value) isOnAction = value;
    }

    // Chains another action at the start of a roll; none here.
    virtual void CheckChainedAction() {}
    // Starts a roll (ignored while one runs): fall damage measured from here, the descent
    // halved, the "LandingRoll" state.
    virtual void StartAction();
    virtual void FinishAction();
    // The fall camera of the current hero.
    void OnStartFall();
    void OnEndFall();

    void Start() override;

protected:
    // Becomes available at the end of the first frame, with an input and an animator.
    virtual Routine StartUp();
};
