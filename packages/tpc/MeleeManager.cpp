/*
 * Finds what a melee attack strikes, and shows or hides the weapons in hand. MeleeCombatInput
 * opens the window from an animation event; each physics step then checks that the attack still
 * runs and damages new targets in a box ahead, until the window closes. The set of targets already
 * hit lasts for one window. DrawHideMeleeWeapons works through the same manager by switching
 * weapon objects on and off, and a hidden right-hand weapon no longer counts as attacking.
 */
#include "packages/tpc/MeleeManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "packages/tpc/ControllerExtension.h"
#include "packages/tpc/HealthController.h"
#include "packages/tpc/MeleeCombatInput.h"

namespace tpc {

MeleeWeapon* MeleeManager::AttackingWeapon() const {
    MeleeWeapon* w = rightWeapon.get();
    return w && w->useForAttack && w->gameObject()->activeInHierarchy() ? w : nullptr;
}

int MeleeManager::GetAttackID() {
    MeleeWeapon* w = AttackingWeapon();
    return w ? w->attackID : defaultAttackID;
}

float MeleeManager::GetAttackStaminaCost() {
    MeleeWeapon* w = AttackingWeapon();
    return w ? w->staminaCost : defaultStaminaCost;
}

bool MeleeManager::HasWeapon() const {
    return leftWeapon || rightWeapon;
}

int MeleeManager::AttackState() const {
    const Animator* a = gameObject()->GetComponent<Animator>();
    if (!a || !a->runtimeAnimatorController()) return 0;
    // During a blend the target state counts, so a window opened while blending into the attack
    // keeps the same value once the blend is done.
    return a->IsInTransition(0) ? a->GetNextAnimatorStateInfo(0).fullPathHash
                                : a->GetCurrentAnimatorStateInfo(0).fullPathHash;
}

void MeleeManager::OpenAttackWindow() {
    windowOpen_ = true;
    windowState_ = AttackState();
    hit_.clear();
}

void MeleeManager::CloseAttackWindow() {
    windowOpen_ = false;
}

void MeleeManager::FixedUpdate() {
    if (!windowOpen_) return;
    const auto* self = gameObject()->GetComponent<HealthController>();
    // A dead attacker must not go on striking, even if the animation's disable event never comes.
    if (self && self->isDead()) {
        CloseAttackWindow();
        return;
    }
    if (AttackState() != windowState_) {
        CloseAttackWindow();
        return;
    }
    HitTargets();
}

void MeleeManager::HitTargets() {
    MeleeWeapon* weapon = AttackingWeapon();
    const float reach = weapon ? weapon->reach : defaultReach;
    Transform* t = transform();
    // The centre lies half the size up and forward, so the box starts at the feet and the centre
    // line. With reach 1.6 and height 1.8 it is 0.9 up and 0.8 ahead, and covers 0 to 1.6 forward.
    const Vector3 center =
        t->position() + t->up() * (hitHeight * 0.5f) + t->forward() * (reach * 0.5f);
    const Vector3 halfExtents{hitWidth * 0.5f, hitHeight * 0.5f, reach * 0.5f};
    for (Collider* c :
         Physics::OverlapBox(center, halfExtents, t->rotation(), hitLayers, TriggerHits::Ignore)) {
        if (c->transform()->IsChildOf(t)) continue;
        auto* health = c->GetComponentInParent<HealthController>();
        if (!health || health->transform()->IsChildOf(t)) continue;
        // A target with several colliders in the box, or one that stays in it for several steps,
        // is hurt once per window.
        if (std::find(hit_.begin(), hit_.end(), health) != hit_.end()) continue;
        // Recorded before the damage is dealt, because TakeDamage raises events that can run other
        // code.
        hit_.emplace_back(health);
        Damage damage;
        damage.damageValue = weapon ? weapon->damageValue : defaultDamageValue;
        damage.hitPosition = c->bounds().ClosestPoint(center);
        damage.sender = t;
        health->TakeDamage(damage);
        // A hit can end the attack (the attacker's own death through an event).
        if (!windowOpen_) return;
    }
}

void DrawHideMeleeWeapons::Start() {
    if (!meleeInput) meleeInput = gameObject()->GetComponent<MeleeCombatInput>();
    if (!meleeManager) meleeManager = gameObject()->GetComponent<MeleeManager>();
}

void DrawHideMeleeWeapons::Update() {
    // hidden_ is tested first, so the extension's draw key is not taken while the weapons are
    // already out.
    if (hidden_ && DrawWeaponsImmediateConditions()) DrawWeapons(true);
}

void DrawHideMeleeWeapons::SetShown(bool shown) {
    if (!meleeManager) return;
    for (MeleeWeapon* w : {meleeManager->leftWeapon.get(), meleeManager->rightWeapon.get()})
        if (w) w->gameObject()->SetActive(shown);
    hidden_ = !shown;
}

void DrawHideMeleeWeapons::HideWeapons(bool) {
    // Saved before SetShown overwrites it: weapons that were already hidden stay hidden after
    // RestoreWeapons.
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
    // Tests the held binding, not the press, so a key already down draws as soon as the other
    // conditions allow.
    return meleeInput->weakAttackInput.GetButton() ||
           ControllerExtension::Take(ExtensionKey::DrawWeapon);
}

}  // namespace tpc
