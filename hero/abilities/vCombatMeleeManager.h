// vCombatMeleeManager: the heroes' melee manager. The number of the next attack is the right
// hand's weapon's when it is usable and active; otherwise the attack chosen by the hero's
// combat input (the spider's first, then the iron hero's); else 0. Both hero templates carry
// it. Depends on packages/tpc and the two combat inputs.
#pragma once

#include "packages/tpc/MeleeManager.h"

class vCombatMeleeManager : public tpc::MeleeManager {
public:
    int GetAttackID() override;
};
