// BaseMissile: the homing missile's common part: target choice by tag (first, nearest within a
// ring, random), pursuit by a limited turn while flying straight ahead, acceleration, the
// proximity fuse, the life time and the contact filters with their damage. MissileScript is
// the standard missile; the variants derive from it. All motion runs in the physics step.
// Depends on the engine (physics, objects) and packages/tpc (the characters' health).
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/ScriptComponent.h"

class AudioSource;
class Collider;
class Rigidbody;

enum class TargetType { targetFerstEnemy = 0, targetNearestEnemy = 1, targetRandomEnemy = 2 };

class BaseMissile : public ScriptComponent {
public:
    // The tag that both missiles of a pass-through pair carry, and the hero's.
    static constexpr const char* kMissileTag = "Missile";
    static constexpr const char* kPlayerTag = "Player";

    std::string tagTargetName = "Enemy";
    float damageAmount = 10.0f;
    bool damageOnTrigger = true;
    bool damageOnCollision = false;
    bool useGravity = false;
    float distanceToExplode = 0.0f;  // proximity fuse; 0 or less: off
    TargetType typeOfTarget = TargetType::targetFerstEnemy;
    float minDistance = 0.0f;
    float maxDistance = 100.0f;
    float lifeTime = 10.0f;
    float timeToSetTarget = 0.0f;
    float startSpeed = 60.0f;
    float MaxSpeed = 60.0f;
    float accelerationSpeed = 2.0f;
    float turnSpeed = 180.0f;  // degrees per second
    float currentSpeed = 0.0f;
    float missileStability = 0.0f;  // radius of the aim's random wobble
    Ref<ObjectTemplate> explosionPrefab;
    Ref<AudioSource> missileEngineSound;
    Ref<GameObject> SelectedTarget;
    Vector3 direction;
    bool addTarget = false;
    float time = 0.0f;  // the missile's age
    float offSet = 0.0f;
    std::vector<Ref<GameObject>> enemys;
    bool activate = false;  // contact has happened
    Vector3 diference;

    // Each runs only once the age has reached timeToSetTarget.
    virtual void TargetEnemy();
    virtual void TargetNearestEnemy(float minDistance, float maxDistance);
    virtual void TargetRandomEnemy();
    virtual void PersuitTarget3D();
    virtual void PersuitTargetZX();
    virtual void Accelerate(float accel);
    virtual void ExplodeByDistance(float distanceToExplode);
    virtual void EndLifeByTime();
    // Marks contact, creates explosionPrefab at the missile and destroys the missile.
    virtual void MissileContact();
    virtual void UseGravity(bool value);
    virtual void RemoveForces(bool value);
    void OnTriggerEnter(Collider* other) override;
    void OnCollisionEnter(const Collision& collision) override;

    // How many times MissileContact has run: a step that saw it change has ended the flight.
    int contactCount() const { return contacts_; }

protected:
    // Target cleared, contact flag cleared, age 0, the remembered nearest forgotten.
    void Reset();
    // The filters of the contact handlers: false when contact already happened, when both
    // sides are missiles, or when the other side is the hero.
    bool AcceptsContact(const GameObject* other) const;
    // The damage of a contact: a HitPoint on the other side takes damageAmount; a character's
    // health that is still alive takes it too, as damage sent by the missile.
    void ApplyContactDamage(GameObject* other);
    // Turns toward the aim by at most turnSpeed x step degrees; a zero aim keeps the rotation.
    void TurnToward(const Vector3& aim);
    // Moves along the missile's forward axis by currentSpeed x fixed step.
    void MoveForward();
    bool TargetTimeReached() const { return time >= timeToSetTarget; }
    void CountContact() { ++contacts_; }

private:
    Ref<GameObject> nearestTarget_;
    int contacts_ = 0;
};
