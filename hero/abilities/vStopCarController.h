// vStopCarController: the takedown of the crime bus. For now the two entries the hub calls:
// take a bus by its hook point, and end the takedown. Depends on packages/tpc.
#pragma once

#include "engine/runtime/Transform.h"
#include "packages/tpc/TpcBehaviour.h"

class vStopCarController : public tpc::TpcBehaviour {
public:
    // Takes the bus whose hook point this is, without camera or prompt.
    virtual void SetTargetBus(Transform* hookPoint) {}
    // Ends the takedown (the stop-car gauge is full, or the hub hands the bus over).
    virtual void OnStopCarEnd() {}
};
