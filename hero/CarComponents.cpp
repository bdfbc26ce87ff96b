/*
 * Switches a car's damage smoke from its health each frame; health of exactly 250 shows none.
 */
#include "hero/CarComponents.h"

void CarComponents::Update() {
    if (!damageSmoke) return;
    const bool smoke = health < kSmokeHealth;
    if (damageSmoke->activeSelf() != smoke) damageSmoke->SetActive(smoke);
}
