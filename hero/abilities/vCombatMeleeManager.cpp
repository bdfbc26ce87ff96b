#include "hero/abilities/vCombatMeleeManager.h"

#include "engine/runtime/GameObject.h"
#include "hero/abilities/vCustomCombatSystem.h"
#include "hero/abilities/vCustomIronCombatSystem.h"

int vCombatMeleeManager::GetAttackID() {
    tpc::MeleeWeapon* w = rightWeapon.get();
    if (w && w->useForAttack && w->gameObject()->activeInHierarchy()) return w->attackID;
    if (auto* spider = gameObject()->GetComponent<vCustomCombatSystem>())
        return spider->GetRandomAttackID();
    if (auto* iron = gameObject()->GetComponent<vCustomIronCombatSystem>())
        return iron->GetRandomAttackID();
    return 0;
}
