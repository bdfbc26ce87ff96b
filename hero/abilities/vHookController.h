// vHookController: the spider hero's zip to a hook point. For now the entry the hub forwards
// a hook button press to, and the exit from the hook pose. Depends on packages/tpc.
#pragma once

#include "engine/runtime/GameObject.h"
#include "packages/tpc/TpcBehaviour.h"

class vHookController : public tpc::TpcBehaviour {
public:
    // Starts a zip to the hook (isCar: the hook point of the crime bus).
    virtual void OnHookClick(GameObject* hookTarget, bool isCar) {}
    // Leaves the hook pose (a jump, a rope throw, the takedown, the bus going).
    void ExitHook() {}
};
