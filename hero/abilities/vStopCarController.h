// vStopCarController: the takedown of the crime bus. For now the entries the hub and the hook
// zip call (take a bus by its hook point, be initialised by a zip landing on a vehicle, end the
// takedown) and the active flag the wind overlay reads; empty until the takedown arrives.
// Depends on packages/tpc.
#pragma once

#include "engine/runtime/Transform.h"
#include "packages/tpc/TpcBehaviour.h"

class vStopCarController : public tpc::TpcBehaviour {
public:
    // A bus is hooked and the kick is awaited.
    bool isActive = false;

    // The hook zip landed on a vehicle's hook point.
    virtual void Init(Transform* hookPoint) {}
    // Takes the bus whose hook point this is, without camera or prompt.
    virtual void SetTargetBus(Transform* hookPoint) {}
    // Ends the takedown (the stop-car gauge is full, or the hub hands the bus over).
    virtual void OnStopCarEnd() {}
};
