// The standard missile's variants: AirToAir (drops, then homes), Carrier (releases a template
// at intervals), JavelinMissile (brakes, hangs, then dives), LowFlyMissile (hugs the ground),
// RacemeMissile (splits into copies), Ricochet (leaves a spawner that fires the next jump) and
// SpawnMissile (leaves templates behind). Unless a variant says otherwise, the standard
// contact with its pool return stays. Depends on MissileScript.
#pragma once

#include <vector>

#include "world/missiles/MissileScript.h"

class AirToAir : public MissileScript {
public:
    float activateMissile = 0.0f;  // age until which it only drops
    float fallSpeed = 10.0f;

protected:
    void Start() override;
    void FixedUpdate() override;
};

class Carrier : public MissileScript {
public:
    float startSpawn = 1.0f;
    float spawnTimeTic = 1.0f;
    float spawnCarrierTime = 5.0f;
    bool mirror = false;
    Ref<ObjectTemplate> carrierSpawn;
    Vector3 spawAngle;  // Euler angles of the released copies

protected:
    void Awake() override;
    void Update() override;

private:
    float windowEnd_ = 0.0f;
    float tick_ = 0.0f;
};

class JavelinMissile : public MissileScript {
public:
    float timeInactive = 0.0f;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    bool timerStarted_ = false;
    float timer_ = 0.0f;
};

class LowFlyMissile : public MissileScript {
public:
    float fallSpeed = 10.0f;
    int whatIsGround = 0;  // layer mask
    float distanceToGround = 0.0f;

protected:
    void Start() override;
    void FixedUpdate() override;
};

class RacemeMissile : public MissileScript {
public:
    Ref<ObjectTemplate> missile;
    int numberToSpaw = 10;
    float activateOthersTime = 1.0f;

protected:
    void Start() override;
    void Update() override;

private:
    float splitTimer_ = -1.0f;
    bool timerSet_ = false;
};

class Ricochet : public MissileScript {
public:
    int numberOfJump = 0;
    Ref<ObjectTemplate> missileSpawner;

    void OnTriggerEnter(Collider* other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Jump(GameObject* other);
};

class SpawnMissile : public MissileScript {
public:
    std::vector<Ref<ObjectTemplate>> spawn;
    Vector3 rotation;  // Euler angles of what it leaves

    // Marks contact, creates explosionPrefab and every set template of spawn, and destroys
    // itself.
    void MissileContact() override;
};
