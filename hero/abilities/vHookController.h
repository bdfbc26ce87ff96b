// vHookController: the spider hero's zip to a hook point. For now the entry the hub forwards
// a hook button press to. Depends on packages/tpc.
#pragma once

#include "engine/runtime/GameObject.h"
#include "packages/tpc/TpcBehaviour.h"

class vHookController : public tpc::TpcBehaviour {
public:
    // Starts a zip to the hook (isCar: the hook point of the crime bus).
    virtual void OnHookClick(GameObject* hookTarget, bool isCar) {}
};
