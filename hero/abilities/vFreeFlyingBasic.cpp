#include "hero/abilities/vFreeFlyingBasic.h"

#include <cmath>

Routine vFreeFlyingBasic::StartAbility() {
    co_await vFreeFlying::StartAbility();
}

bool vFreeFlyingBasic::CanSprint() const {
    const tpc::ThirdPersonController* c = cc();
    return c->currentStamina > 0.0f && !c->customAction &&
           (!c->isStrafing || (std::fabs(c->input.x) < 0.5f && c->input.z > 0.1f));
}

bool vFreeFlyingBasic::SprintWouldStart(bool hasSprintInput) const {
    if (!hasSprintInput || !CanSprint()) return false;
    if (!cc()->isSprinting) return true;
    return cc()->useContinuousSprint && multiSprintCount.now < multiSprintCount.origin;
}

void vFreeFlyingBasic::Sprint(bool hasSprintInput) {
    tpc::ThirdPersonController* c = cc();
    const bool starts = SprintWouldStart(hasSprintInput);
    if (c->isSprinting && !starts) {
        // Without continuous sprint the sprint lasts while the key is held; with it, until a
        // press past the last chained sprint or until it cannot go on.
        if (!c->useContinuousSprint || hasSprintInput || !CanSprint()) FinishSprint();
        return;
    }
    if (!starts) return;
    const bool chained = c->isSprinting;
    c->isSprinting = true;
    if (c->useContinuousSprint) multiSprintCount.now += 1;
    if (chained) CrossFade(kToSprintState);
    OnStartSprinting.Invoke();
}

bool vFreeFlyingBasic::StartSprintImmediately() {
    if (cc()->isSprinting) return false;
    EnterActionState(false);
    // Also from hovering: only a hero that is not flying now is refused.
    if (!isOnAction) return false;
    cc()->isSprinting = true;
    multiSprintCount.now += 1;
    OnStartSprinting.Invoke();
    return true;
}

void vFreeFlyingBasic::FinishSprint() {
    multiSprintCount.now = 0;
    if (!cc()->isSprinting) return;
    cc()->isSprinting = false;
    OnFinishSprinting.Invoke();
}
