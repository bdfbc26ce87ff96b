// HealthController: current and max health, death, damage records, healing and revival, with
// the receive-damage event (raised after the value is taken off) and the death event (with
// the object). Base of the character controller and of the AI. Depends on TpcBehaviour.
#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "packages/tpc/TpcBehaviour.h"

namespace tpc {

// One hit: how much, where, from whom, and how the receiver should take it.
struct Damage {
    int damageValue = 0;
    Vector3 hitPosition;
    Ref<Transform> sender;
    // Taken in full, whatever defence the receiver has.
    bool ignoreDefense = false;
    // The receiver goes ragdoll when it has a ragdoll.
    bool activeRagdoll = false;
    std::string damageType;
};

using DamageEvent = BoundEvent<Damage>;

class HealthController : public TpcBehaviour {
public:
    int maxHealth = 100;
    // Negative at creation: the first Start fills it to maxHealth.
    float currentHealth = -1.0f;

    DamageEvent onReceiveDamage;
    TpcObjectEvent onDead;

    bool isDead() const { return isDead_; }

    void Start() override;

    // Overridable in this order of declaration. TakeDamage: nothing once dead or for a value
    // below 1; else the value is taken off (down to 0), onReceiveDamage is raised, and at 0 the
    // death follows (onDead with this object, once).
    virtual void TakeDamage(const Damage& damage);
    // Adds value (negative hurts), kept within 0 .. maxHealth; at 0 the death follows.
    virtual void ChangeHealth(int value);
    // Adds value to maxHealth (at least 1 stays); current health is kept at most the new max.
    virtual void ChangeMaxHealth(int value);
    // Revives with the given health (clamped to 1 .. maxHealth), or full health.
    virtual void ResetHealth(float health);
    virtual void ResetHealth();

protected:
    // Marks the death and raises onDead once.
    virtual void Die();
    bool isDead_ = false;
};

}  // namespace tpc
