// LadderAction and LadderTrigger: ladders offered by trigger zones. In a zone the character
// enters on the enter key (or at once for automatic zones), is put at the zone's match target,
// climbs with the vertical axis and leaves on the exit key, at the top or bottom, or when it
// leaves the zone. Depends on ThirdPersonInput.
#pragma once

#include "packages/tpc/ThirdPersonInput.h"

class Collider;

namespace tpc {

class LadderTrigger : public TpcBehaviour {
public:
    bool autoAction = false;
    Ref<Transform> matchTarget;  // where the character is put on entry
    float bottomHeight = 0.0f;   // climbable heights, relative to this object
    float topHeight = 3.0f;
};

class LadderAction : public TpcBehaviour {
public:
    GenericInput enterInput{"E", "A", "A"};
    GenericInput exitInput{"Space", "B", "B"};
    float climbSpeed = 1.5f;

    Ref<LadderTrigger> ladderTrigger;  // the zone the character stands in
    bool isEnterStarted = false;       // the entry is running
    bool isUsingLadder = false;        // on the ladder

    void Start() override;
    // Every frame: EnterLadderInput when off the ladder, else ClimbLadderInput.
    void Update() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    // With a zone in range and no custom action: the enter key pressed this frame, no entry
    // started, not on a ladder, and the zone not automatic (automatic zones enter at once,
    // once per visit).
    virtual void EnterLadderInput();
    virtual void TriggerEnterLadder();
    virtual void ClimbLadderInput();
    virtual void ExitLadder();

protected:
    Ref<ThirdPersonInput> tpInput_;
    bool leftInZone_ = false;  // left the ladder without leaving its zone
};

}  // namespace tpc
