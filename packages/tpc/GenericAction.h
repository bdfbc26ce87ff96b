// GenericAction and GenericTriggerAction: actions offered by trigger zones (a lever, a door):
// the character takes the nearest zone it stands in as the current action and performs it on
// the zone's input (or at once for automatic ones) by playing the zone's animator state for
// the action's duration as a custom action. Depends on ThirdPersonController and GenericInput.
#pragma once

#include <string>
#include <vector>

#include "packages/tpc/GenericInput.h"
#include "packages/tpc/ThirdPersonController.h"

class Collider;

namespace tpc {

class GenericTriggerAction : public TpcBehaviour {
public:
    GenericInput actionInput{"E", "A", "A"};
    bool autoAction = false;
    std::string playAnimation;  // animator state played; empty plays nothing
    float actionDuration = 1.0f;
    // Raised with the character's object when it takes this action as its current one.
    TpcObjectEvent onValidate;
    TpcObjectEvent onStartAction;
    TpcObjectEvent onEndAction;
};

class GenericAction : public TpcBehaviour {
public:
    bool lockTriggerEvents = false;
    std::vector<Ref<GenericTriggerAction>> triggerActions;  // zones the character stands in
    Ref<GenericTriggerAction> triggerAction;                // the current one
    bool isPlayingAnimation = false;                        // performing an action
    BoundEvent<GenericTriggerAction*> onEnterTriggerAction;

    void Start() override;
    // Every frame: the end of a running action, then CheckForTriggerAction.
    void Update() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    // Picks the nearest zone as the current action (its onValidate and onEnterTriggerAction),
    // then TriggerActionInput. Nothing while trigger events are locked or without any zone.
    virtual void CheckForTriggerAction();
    virtual void TriggerActionInput();
    virtual void TriggerAnimation();
    virtual void EndAction();
    GenericTriggerAction* NearestAction() const;

protected:
    Ref<ThirdPersonController> cc_;
    float endTime_ = 0.0f;
};

}  // namespace tpc
