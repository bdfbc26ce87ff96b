#include "hero/addon/mvLadderAction.h"

#include <typeinfo>

namespace com::torvane::games {

void mvLadderAction::EnterLadderInput() {
    if (!ladderTrigger) return;
    if (ladderTrigger->autoAction) {
        tpc::LadderAction::EnterLadderInput();
        return;
    }
    const tpc::ThirdPersonController* cc = tpInput_->cc;
    if (cc->customAction) return;
    if (useOnlyOnGrounded && (!cc->isGrounded || cc->isJumping || cc->isRolling)) return;
    if (!enterInput.GetButtonDown() || isEnterStarted || isUsingLadder) return;
    TriggerEnterLadder();
}

void mvLadderAction::TriggerEnterLadder() {
    // The package puts the character on the match target at once, so the target moves first:
    // the entry then happens at the character's own height.
    tpc::LadderTrigger* trigger = ladderTrigger;
    if (trigger && typeid(*trigger) == typeid(mvTriggerLadderAction)) {
        auto* ladder = static_cast<mvTriggerLadderAction*>(trigger);
        if (!ladder->isStaticEnterMatchTarget && ladder->matchTarget) {
            Vector3 p = ladder->matchTarget->position();
            p.y = transform()->position().y + ladder->enterMatchTargetYOffset;
            ladder->matchTarget->position(p);
        }
    }
    tpc::LadderAction::TriggerEnterLadder();
}

}  // namespace com::torvane::games
