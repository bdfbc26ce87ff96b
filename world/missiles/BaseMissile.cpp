/*
 * Supplies the steps from which derived missiles build their physics update. EndLifeByTime
 * advances the age that targeting waits for, targeting fills SelectedTarget, and pursuit turns
 * toward it and moves by currentSpeed. The fuse, the life time and both contact handlers end in
 * the virtual MissileContact, so a derived class can replace how a flight ends.
 */
#include "world/missiles/BaseMissile.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "engine/system/Random.h"
#include "packages/tpc/HealthController.h"
#include "world/missiles/HitPoint.h"

void BaseMissile::TargetEnemy() {
    if (!TargetTimeReached() || SelectedTarget) return;
    SelectedTarget = GameObject::FindWithTag(tagTargetName);
}

// Searches anew on each call, unlike the other two choices, so the missile can change target in
// flight. Distances are compared squared: for a ring of 5 to 100, an enemy 60 away gives 3600,
// which lies between 25 and 10000.
void BaseMissile::TargetNearestEnemy(float minDist, float maxDist) {
    if (!TargetTimeReached()) return;
    std::vector<GameObject*> found = GameObject::FindGameObjectsWithTag(tagTargetName);
    enemys.assign(found.begin(), found.end());
    const Vector3 here = transform()->position();
    const float min2 = minDist * minDist;
    const float max2 = maxDist * maxDist;
    float best = 0.0f;
    bool any = false;
    for (GameObject* enemy : found) {
        float d2 = (enemy->transform()->position() - here).sqrMagnitude();
        if (d2 < min2 || d2 > max2) continue;
        if (!any || d2 < best) {
            best = d2;
            nearestTarget_ = enemy;
            any = true;
        }
    }
    // With nobody in the ring, nearestTarget_ still holds the last choice, so the missile keeps
    // after it.
    SelectedTarget = nearestTarget_.get();
}

void BaseMissile::TargetRandomEnemy() {
    if (!TargetTimeReached() || SelectedTarget) return;
    std::vector<GameObject*> found = GameObject::FindGameObjectsWithTag(tagTargetName);
    enemys.assign(found.begin(), found.end());
    if (found.empty()) return;
    SelectedTarget = found[Random::Range(0, static_cast<int>(found.size()))];
}

void BaseMissile::TurnToward(const Vector3& aim) {
    Vector3 look = aim.normalized();
    // A zero vector gives LookRotation no direction to face.
    if (look == Vector3::zero) return;
    Transform* t = transform();
    // At 180 degrees per second and a step of 0.02 s, this allows 3.6 degrees a step.
    t->rotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(look),
                                          turnSpeed * Time::fixedDeltaTime()));
}

void BaseMissile::MoveForward() {
    Transform* t = transform();
    t->position(t->position() + t->forward() * (currentSpeed * Time::fixedDeltaTime()));
}

void BaseMissile::PersuitTarget3D() {
    if (SelectedTarget) {
        diference = SelectedTarget->transform()->position() - transform()->position();
        // The wobble is drawn again on each call and has a fixed radius, so it bends the aim more
        // the closer the target is; offSet 0 aims exactly.
        direction = diference + Random::insideUnitSphere() * offSet;
        TurnToward(direction);
    }
    MoveForward();
}

void BaseMissile::PersuitTargetZX() {
    if (SelectedTarget) {
        diference = SelectedTarget->transform()->position() - transform()->position();
        // Dropping the height keeps the aim level; any climb or descent is left to the caller.
        direction = {diference.x, 0.0f, diference.z};
        TurnToward(direction);
    }
    MoveForward();
}

void BaseMissile::Accelerate(float accel) {
    if (currentSpeed < 0.0f) currentSpeed = 0.0f;
    // MaxSpeed only stops further gain: a missile started at 80 with a maximum of 60 stays at 80.
    if (currentSpeed < MaxSpeed) currentSpeed += accel * Time::fixedDeltaTime();
}

void BaseMissile::ExplodeByDistance(float fuse) {
    if (fuse <= 0.0f || !SelectedTarget || activate) return;
    float d2 = (SelectedTarget->transform()->position() - transform()->position()).sqrMagnitude();
    if (d2 <= fuse * fuse) MissileContact();
}

void BaseMissile::EndLifeByTime() {
    // The age also opens targeting through TargetTimeReached, so a physics step that omits this
    // call never gets past a positive timeToSetTarget.
    time += Time::fixedDeltaTime();
    if (lifeTime < time) MissileContact();
}

void BaseMissile::MissileContact() {
    CountContact();
    activate = true;
    if (explosionPrefab)
        Object::Instantiate(explosionPrefab.get(), transform()->position(),
                            transform()->rotation());
    Object::Destroy(gameObject());
}

void BaseMissile::UseGravity(bool value) {
    if (auto* body = gameObject()->GetComponent<Rigidbody>()) body->useGravity(value);
}

void BaseMissile::RemoveForces(bool value) {
    if (auto* body = gameObject()->GetComponent<Rigidbody>()) body->isKinematic(value);
}

bool BaseMissile::AcceptsContact(const GameObject* other) const {
    if (activate || !other) return false;
    if (gameObject()->CompareTag(kMissileTag) && other->CompareTag(kMissileTag)) return false;
    return !other->CompareTag(kPlayerTag);
}

void BaseMissile::ApplyContactDamage(GameObject* other) {
    if (auto* hitPoint = other->GetComponent<HitPoint>()) hitPoint->ApplyDamage(damageAmount);
    // Health is looked for up the hierarchy, so a hit on a child collider reaches the character,
    // while a HitPoint must sit on the struck object itself. A target with both takes the damage
    // twice, once in each.
    auto* health = other->GetComponentInParent<tpc::HealthController>();
    if (health && !health->isDead()) {
        tpc::Damage damage;
        // Health takes whole points: 10.4 becomes 10 and 10.5 becomes 11.
        damage.damageValue = static_cast<int>(std::lround(damageAmount));
        damage.hitPosition = transform()->position();
        damage.sender = transform();
        damage.damageType = "Missile";
        health->TakeDamage(damage);
    }
}

void BaseMissile::OnTriggerEnter(Collider* other) {
    if (!damageOnTrigger || !other) return;
    GameObject* g = other->gameObject();
    if (!AcceptsContact(g)) return;
    // Damage goes first, since it reports the missile's position and transform, and MissileContact
    // may give the missile away.
    ApplyContactDamage(g);
    MissileContact();
}

void BaseMissile::OnCollisionEnter(const Collision& collision) {
    if (!damageOnCollision || !collision.gameObject) return;
    if (!AcceptsContact(collision.gameObject)) return;
    ApplyContactDamage(collision.gameObject);
    MissileContact();
}

// contacts_ is deliberately left alone: a physics step compares it to learn that the flight ended,
// even after activate is cleared here.
void BaseMissile::Reset() {
    SelectedTarget = nullptr;
    nearestTarget_ = nullptr;
    activate = false;
    time = 0.0f;
}
