#include "packages/tpc/MeleeManager.h"

#include "packages/tpc/ControllerExtension.h"
#include "packages/tpc/MeleeCombatInput.h"

namespace tpc {
namespace {

bool Active(const MeleeWeapon* w) {
    return w && w->gameObject()->activeInHierarchy();
}

}  // namespace

int MeleeManager::GetAttackID() {
    if (Active(rightWeapon) && rightWeapon->useForAttack) return rightWeapon->attackID;
    return defaultAttackID;
}

float MeleeManager::GetAttackStaminaCost() {
    if (Active(rightWeapon) && rightWeapon->useForAttack) return rightWeapon->staminaCost;
    return defaultStaminaCost;
}

bool MeleeManager::HasWeapon() const {
    return leftWeapon || rightWeapon;
}

void DrawHideMeleeWeapons::Start() {
    if (!meleeInput) meleeInput = gameObject()->GetComponent<MeleeCombatInput>();
    if (!meleeManager) meleeManager = gameObject()->GetComponent<MeleeManager>();
}

void DrawHideMeleeWeapons::Update() {
    if (hidden_ && DrawWeaponsImmediateConditions()) DrawWeapons(true);
}

void DrawHideMeleeWeapons::SetShown(bool shown) {
    if (!meleeManager) return;
    for (MeleeWeapon* w : {meleeManager->leftWeapon.get(), meleeManager->rightWeapon.get()})
        if (w) w->gameObject()->SetActive(shown);
    hidden_ = !shown;
}

void DrawHideMeleeWeapons::HideWeapons(bool) {
    hiddenBefore_ = hidden_;
    SetShown(false);
}

void DrawHideMeleeWeapons::DrawWeapons(bool) {
    SetShown(true);
}

void DrawHideMeleeWeapons::RestoreWeapons(bool) {
    SetShown(!hiddenBefore_);
}

bool DrawHideMeleeWeapons::DrawWeaponsImmediateConditions() {
    if (!meleeInput || !meleeInput->cc || meleeInput->cc->customAction) return false;
    if (!meleeManager || !meleeManager->HasWeapon()) return false;
    return meleeInput->weakAttackInput.GetButton() ||
           ControllerExtension::Take(ExtensionKey::DrawWeapon);
}

}  // namespace tpc
