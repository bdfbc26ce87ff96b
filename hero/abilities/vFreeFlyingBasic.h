// vFreeFlyingBasic: the free flight of a hero without weapons: the sprint that the boost key
// starts together with the flight and that ends at once without the controller's continuous
// sprint, and no camera state of its own. Depends on vFreeFlying.
#pragma once

#include "hero/abilities/vFreeFlying.h"

class vFreeFlyingBasic : public vFreeFlying {
public:
    void UpdateCameraState() override {}
    // Keeps or ends a running sprint; a true input (which no key supplies) starts one, or with
    // continuous sprint chains the next of multiSprintCount.origin sprints.
    void Sprint(bool hasSprintInput) override;
    bool StartSprintImmediately() override;
    void FinishSprint() override;
    bool HasWeapon() override { return false; }

protected:
    Routine StartAbility() override;
    // Stamina left, no custom action, and straight ahead while strafing.
    bool CanSprint() const;
    // Whether Sprint(hasSprintInput) would start (or chain) a sprint now.
    bool SprintWouldStart(bool hasSprintInput) const;
};
