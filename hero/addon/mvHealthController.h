// mvHealthController: the package's health controller that also reports changes of its maximum
// health. Depends on packages/tpc.
#pragma once

#include "packages/tpc/HealthController.h"

namespace com::torvane::games {

class mvHealthController : public tpc::HealthController {
public:
    // Raised with the value after each change of the maximum health.
    tpc::TpcIntEvent onChangeMaxHealth;

    void ChangeMaxHealth(int value) override;
};

}  // namespace com::torvane::games
