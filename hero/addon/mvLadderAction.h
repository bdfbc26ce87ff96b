// The add-on's trigger actions: mvGenericAction (the package's trigger-action choice),
// mvLadderAction (ladder entry only on the key and, with useOnlyOnGrounded, only from the
// ground) and mvTriggerLadderAction (a ladder zone whose entry point can follow the
// character's height). Depends on packages/tpc.
#pragma once

#include "packages/tpc/GenericAction.h"
#include "packages/tpc/LadderAction.h"

namespace com::torvane::games {

// The package's choice holds: nothing while trigger events are locked or without zones; the
// nearest zone becomes current (its validate event, then the enter-trigger event) when no action
// runs; then the trigger-action input.
class mvGenericAction : public tpc::GenericAction {};

class mvTriggerLadderAction : public tpc::LadderTrigger {
public:
    // When off, an entry moves the match target to the character's height plus the offset.
    bool isStaticEnterMatchTarget = true;
    float enterMatchTargetYOffset = 0.1f;
};

class mvLadderAction : public tpc::LadderAction {
public:
    bool useOnlyOnGrounded = false;

    // With a zone in range: enters on the enter key when no custom action runs, (with
    // useOnlyOnGrounded) the character is grounded and neither jumping nor rolling, no entry has
    // started and it is not on a ladder. Automatic zones keep the package's entry.
    void EnterLadderInput() override;
    // The package's entry; an mvTriggerLadderAction with a moving match target first has it
    // put at the character's height plus its offset, keeping its horizontal position.
    void TriggerEnterLadder() override;
};

}  // namespace com::torvane::games
