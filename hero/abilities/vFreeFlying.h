// vFreeFlying: the hero's free-flight ability, and its kinds vFreeFlyingBasic and
// vFreeFlyingMelee (the iron hero's). For now only what the HUD and the boost gauge call: the
// flight state they read and the sprint cancel of an empty gauge. Depends on packages/tpc.
#pragma once

#include "packages/tpc/TpcBehaviour.h"

class vFreeFlying : public tpc::TpcBehaviour {
public:
    // Mirrored into the animator integer "FlyingState".
    enum class FreeFlyingState { None = 0, Flying = 1, HardLanding = 2 };

    virtual FreeFlyingState FlyingState() const { return flyingState; }
    virtual void FlyingState(FreeFlyingState value) { flyingState = value; }

    // Ends a running flight sprint (called by the boost gauge when it runs empty).
    virtual void CancelSprint() {}

protected:
    vFreeFlying() = default;  // only its kinds are added to heroes

    FreeFlyingState flyingState = FreeFlyingState::None;
};

class vFreeFlyingBasic : public vFreeFlying {};

class vFreeFlyingMelee : public vFreeFlyingBasic {};
