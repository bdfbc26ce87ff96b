/*
 * Trigger callbacks keep the list of zones the character is in, and Update works from it: it ends
 * a run whose time is up, makes the nearest zone current, then starts that zone's action on input.
 * While a run lasts, the current zone stays fixed and customAction is held on the controller; the
 * same flag, set by anything else, blocks a start.
 */
#include "packages/tpc/GenericAction.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"

namespace tpc {

void GenericAction::Start() {
    cc_ = gameObject()->GetComponent<ThirdPersonController>();
}

void GenericAction::Update() {
    if (isPlayingAnimation && Time::time() >= endTime_) EndAction();
    CheckForTriggerAction();
}

void GenericAction::OnTriggerEnter(Collider* other) {
    auto* zone = other ? other->gameObject()->GetComponent<GenericTriggerAction>() : nullptr;
    if (!zone) return;
    // Objects with several colliders can raise more than one enter for the same zone; the list
    // keeps a single entry.
    for (const auto& z : triggerActions)
        if (z.get() == zone) return;
    triggerActions.emplace_back(zone);
}

void GenericAction::OnTriggerExit(Collider* other) {
    auto* zone = other ? other->gameObject()->GetComponent<GenericTriggerAction>() : nullptr;
    if (!zone) return;
    std::erase_if(triggerActions,
                  [&](const Ref<GenericTriggerAction>& z) { return !z || z.get() == zone; });
    // Leaving during a run keeps the current zone, so EndAction can still raise its onEndAction.
    if (triggerAction.get() == zone && !isPlayingAnimation) triggerAction = nullptr;
}

GenericTriggerAction* GenericAction::NearestAction() const {
    GenericTriggerAction* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& z : triggerActions) {
        if (!z) continue;
        const float d = Vector3::Distance(z->transform()->position(), transform()->position());
        if (!best || d < bestDistance) best = z, bestDistance = d;
    }
    return best;
}

void GenericAction::CheckForTriggerAction() {
    if (lockTriggerEvents || (triggerActions.empty() && !triggerAction)) return;
    GenericTriggerAction* nearest = NearestAction();
    // Comparing with the current zone raises the two events once per change of zone, not every
    // frame.
    if (!isPlayingAnimation && nearest && nearest != triggerAction.get()) {
        triggerAction = nearest;
        nearest->onValidate.Invoke(gameObject());
        onEnterTriggerAction.Invoke(nearest);
    }
    TriggerActionInput();
}

void GenericAction::TriggerActionInput() {
    if (!triggerAction || isPlayingAnimation || !cc_ || cc_->customAction) return;
    if (triggerAction->autoAction || triggerAction->actionInput.GetButtonDown()) TriggerAnimation();
}

void GenericAction::TriggerAnimation() {
    isPlayingAnimation = true;
    // Started at time 10 with a duration of 1, the run ends in the first Update at or after 11.
    endTime_ = Time::time() + triggerAction->actionDuration;
    cc_->customAction = true;
    Animator* a = cc_->animator();
    if (a && !triggerAction->playAnimation.empty())
        a->CrossFadeInFixedTime(triggerAction->playAnimation, 0.1f, 0);
    triggerAction->onStartAction.Invoke(gameObject());
}

void GenericAction::EndAction() {
    isPlayingAnimation = false;
    // Released before the zone is looked at, so the controller is freed even if the zone was
    // destroyed during the run.
    if (cc_) cc_->customAction = false;
    if (triggerAction) {
        triggerAction->onEndAction.Invoke(gameObject());
        if (triggerAction->autoAction) {
            // An automatic zone runs once per visit.
            std::erase_if(triggerActions, [&](const Ref<GenericTriggerAction>& z) {
                return z.get() == triggerAction.get();
            });
        }
    }
    // With no current zone, a manual zone still in the list is picked again by the check that
    // follows in Update, raising onValidate once more.
    triggerAction = nullptr;
}

}  // namespace tpc
