/*
 * Runs the standard missile's flight as a fixed sequence of the common steps and recycles it on
 * impact. The fuse and the life time come first and may end the flight through MissileContact,
 * which either resets and despawns the missile or destroys it.
 */
#include "world/missiles/MissileScript.h"

#include "core/lifetime/LifetimeComponents.h"
#include "engine/physics/Collider.h"
#include "packages/pool/NamedPool.h"

void MissileScript::DefineClass(ClassDefinition<MissileScript>& c) {
    c.Method("MissileContact", &MissileScript::MissileContact);
}

void MissileScript::Start() {
    UseGravity(useGravity);
    if (damageOnTrigger) {
        if (auto* collider = gameObject()->GetComponent<Collider>()) collider->isTrigger(true);
    }
    offSet = missileStability;
    currentSpeed = startSpeed;
}

void MissileScript::SelectTarget() {
    switch (typeOfTarget) {
        case TargetType::targetFerstEnemy:
            TargetEnemy();
            break;
        case TargetType::targetNearestEnemy:
            TargetNearestEnemy(minDistance, maxDistance);
            break;
        case TargetType::targetRandomEnemy:
            TargetRandomEnemy();
            break;
    }
}

void MissileScript::FixedUpdate() {
    // The count is compared instead of activate because a pooled impact clears that flag in Reset.
    // Without the early returns, a missile already back in the pool would still be aimed and
    // moved.
    const int before = contactCount();
    ExplodeByDistance(distanceToExplode);
    if (contactCount() != before) return;
    EndLifeByTime();
    if (contactCount() != before) return;
    // Runs after EndLifeByTime, so timeToSetTarget is checked against an age that includes this
    // step.
    SelectTarget();
    PersuitTarget3D();
    Accelerate(accelerationSpeed);
}

void MissileScript::MissileContact() {
    CountContact();
    activate = true;
    const Vector3 at = transform()->position();
    NamedPool* pool = ObjectPools::Get(kPoolName);
    if (pool) {
        if (Transform* effect = pool->Spawn(kImpactEffect, at, Quaternion::identity)) {
            if (auto* despawn = effect->gameObject()->GetComponent<AutoDespawn>()) despawn->Init();
        }
    }
    if (pool && pool->IsSpawned(transform())) {
        // Must precede reuse: a copy keeping an age beyond lifeTime would explode on its first
        // step, and a set activate would refuse its contacts.
        Reset();
        pool->Despawn(transform());
    } else {
        // Not the pool's: destroyed at the frame's end, still marked so that no later
        // contact of this frame counts.
        Object::Destroy(gameObject());
    }
}
