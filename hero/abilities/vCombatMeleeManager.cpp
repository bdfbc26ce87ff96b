/*
 * Answers the request for a melee attack number: an attacking weapon overrides the hero's choice,
 * which is only read here and not drawn again.
 */
#include "hero/abilities/vCombatMeleeManager.h"

#include "engine/runtime/GameObject.h"
#include "hero/abilities/vCustomCombatSystem.h"
#include "hero/abilities/vCustomIronCombatSystem.h"

int vCombatMeleeManager::GetAttackID() {
    if (tpc::MeleeWeapon* w = AttackingWeapon()) return w->attackID;
    if (auto* spider = gameObject()->GetComponent<vCustomCombatSystem>())
        return spider->GetRandomAttackID();
    if (auto* iron = gameObject()->GetComponent<vCustomIronCombatSystem>())
        return iron->GetRandomAttackID();
    return 0;
}
