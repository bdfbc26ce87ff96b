/*
 * Wraps each basic sprint step with hiding or restoring the hand weapons, while the sprint state
 * itself stays with the base class. The weapon parts are looked up only after the base start-up
 * has left the ability available.
 */
#include "hero/abilities/vFreeFlyingMelee.h"

#include "engine/runtime/GameObject.h"

Routine vFreeFlyingMelee::StartAbility() {
    co_await vFreeFlyingBasic::StartAbility();
    if (!IsAvailable()) co_return;
    meleeCombatInput = dynamic_cast<tpc::MeleeCombatInput*>(tpInput.get());
    meleeManager = gameObject()->GetComponent<tpc::MeleeManager>();
    drawHideWeapons = gameObject()->GetComponent<tpc::DrawHideMeleeWeapons>();
}

void vFreeFlyingMelee::HideWeapons() {
    if (drawHideWeapons && autoDrawHideWeapon) drawHideWeapons->HideWeapons(true);
}

void vFreeFlyingMelee::Sprint(bool hasSprintInput) {
    // Asked before the base call, which changes the answer: with continuous sprint, origin 3 and
    // now 2 this is true, but afterwards now is 3 and it would be false.
    if (SprintWouldStart(hasSprintInput)) HideWeapons();
    vFreeFlyingBasic::Sprint(hasSprintInput);
}

bool vFreeFlyingMelee::StartSprintImmediately() {
    const bool started = vFreeFlyingBasic::StartSprintImmediately();
    if (started) HideWeapons();
    return started;
}

void vFreeFlyingMelee::FinishSprint() {
    if (drawHideWeapons && autoDrawHideWeapon) drawHideWeapons->RestoreWeapons(true);
    vFreeFlyingBasic::FinishSprint();
}

bool vFreeFlyingMelee::HasWeapon() {
    if (!meleeManager) return false;
    for (const tpc::MeleeWeapon* w :
         {meleeManager->rightWeapon.get(), meleeManager->leftWeapon.get()})
        if (w && w->gameObject()->activeInHierarchy()) return true;
    return false;
}
