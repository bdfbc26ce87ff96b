/*
 * Spawns a hit effect for each damage record its health controller raises, at the hit point and
 * facing the sender, then passes the record to the installed extension, if there is one.
 */
#include "packages/tpc/HitDamageParticle.h"

#include "packages/tpc/ControllerExtension.h"

namespace tpc {

void HitDamageParticle::Start() {
    health_ = gameObject()->GetComponent<HealthController>();
    if (health_) health_->onReceiveDamage.AddListener(this, &HitDamageParticle::OnReceiveDamage);
}

void HitDamageParticle::OnReceiveDamage(Damage damage) {
    SpawnEffect(damage);
    if (ControllerExtension* extension = ControllerExtension::Installed())
        extension->AfterReceiveDamage(*this, damage);
}

void HitDamageParticle::SpawnEffect(const Damage& damage) {
    if (!defaultHitEffect) return;
    Quaternion rotation = Quaternion::identity;
    if (damage.sender) {
        const Vector3 d = damage.sender->position() - damage.hitPosition;
        // LookRotation needs a direction with some length, so a sender within about a millimetre
        // of the hit point leaves the identity rotation.
        if (d.sqrMagnitude() > 1e-6f) rotation = Quaternion::LookRotation(d);
    }
    GameObject* fx = Object::Instantiate(defaultHitEffect, damage.hitPosition, rotation);
    if (fx && effectLifetime > 0.0f) Object::Destroy(fx, effectLifetime);
}

}  // namespace tpc
