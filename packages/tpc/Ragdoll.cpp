/*
 * Switches a character between animated control and free limb physics. Damage records that ask for
 * it start the switch; going back happens only when DeactivateRagdoll is called. active_ makes
 * repeated calls in either direction do nothing.
 */
#include "packages/tpc/Ragdoll.h"

#include "engine/anim/Animator.h"

namespace tpc {

void Ragdoll::Start() {
    cc_ = gameObject()->GetComponent<ThirdPersonController>();
    if (cc_) cc_->onReceiveDamage.AddListener(this, &Ragdoll::OnDamage);
}

void Ragdoll::OnDamage(Damage damage) {
    if (damage.activeRagdoll) ActivateRagdoll();
}

std::vector<Rigidbody*> Ragdoll::Limbs() const {
    std::vector<Rigidbody*> limbs;
    for (Rigidbody* rb : gameObject()->GetComponentsInChildren<Rigidbody>(true))
        if (rb->gameObject() != gameObject()) limbs.push_back(rb);
    return limbs;
}

void Ragdoll::ActivateRagdoll() {
    if (active_) return;
    active_ = true;
    Vector3 velocity;
    if (cc_ && cc_->rigidBody()) {
        // Read before the body turns kinematic, so the limbs carry on with the speed the character
        // had.
        velocity = cc_->rigidBody()->velocity();
        cc_->rigidBody()->isKinematic(true);
    }
    if (cc_ && cc_->capsule()) cc_->capsule()->enabled(false);
    // A running animator would keep posing the bones against the physics.
    if (cc_ && cc_->animator()) cc_->animator()->enabled(false);
    if (cc_) cc_->ragdolled = true;
    for (Rigidbody* rb : Limbs()) {
        rb->isKinematic(false);
        rb->velocity(velocity);
    }
}

void Ragdoll::DeactivateRagdoll() {
    if (!active_) return;
    active_ = false;
    for (Rigidbody* rb : Limbs()) rb->isKinematic(true);
    if (cc_ && cc_->capsule()) cc_->capsule()->enabled(true);
    if (cc_ && cc_->rigidBody()) cc_->rigidBody()->isKinematic(false);
    if (cc_ && cc_->animator()) cc_->animator()->enabled(true);
    if (cc_) cc_->ragdolled = false;
}

}  // namespace tpc
