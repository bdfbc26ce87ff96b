// Character: the layer between health and motor that every controlled character shares: the
// ragdoll flag its ragdoll and inputs read. Depends on HealthController.
#pragma once

#include "packages/tpc/HealthController.h"

namespace tpc {

class Character : public HealthController {
public:
    bool ragdolled = false;  // the limbs' bodies move the character, not its controller
};

}  // namespace tpc
