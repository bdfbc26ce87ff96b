/*
 * Varies the common missile by replacing its start settings, its physics step or its ending. The
 * physics steps here age the missile first and leave at once if that ended it, then handle
 * targeting and motion. Carrier and RacemeMissile release further objects from the frame update,
 * Ricochet and SpawnMissile on contact. Ricochet and MissileSpawner pass a jump count between them
 * that falls by one per hit.
 */
#include "world/missiles/MissileVariants.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "engine/system/Random.h"
#include "world/missiles/MissileSpawner.h"

namespace {

void MoveAlong(Transform* t, const Vector3& axis, float speed) {
    t->position(t->position() + axis * (speed * Time::fixedDeltaTime()));
}

}  // namespace

void AirToAir::Start() {
    currentSpeed = startSpeed;
    UseGravity(false);
}

void AirToAir::FixedUpdate() {
    const int before = contactCount();
    EndLifeByTime();
    if (contactCount() != before) return;
    SelectTarget();
    // Until its age passes activateMissile the missile only drops along its own down axis, though
    // its target may already be chosen.
    if (time <= activateMissile) {
        MoveAlong(transform(), -transform()->up(), fallSpeed);
        return;
    }
    offSet = 2.0f;
    PersuitTarget3D();
    Accelerate(20.0f);
}

void Carrier::Awake() {
    // The window is kept as an end age: startSpawn 1 and spawnCarrierTime 3 allow releases from
    // age 1 to 4.
    windowEnd_ = spawnCarrierTime + startSpawn;
    tick_ = spawnTimeTic;
}

void Carrier::Update() {
    if (tick_ >= 0.0f) tick_ -= Time::fixedDeltaTime();
    if (time < startSpawn || time > windowEnd_ || activate || tick_ > 0.0f) return;
    tick_ = spawnTimeTic;
    if (carrierSpawn)
        Object::Instantiate(carrierSpawn.get(), transform()->position(),
                            Quaternion::Euler(spawAngle));
    // Flips the angle after each release, so 30 degrees is followed by -30 and the objects leave
    // on alternate sides.
    if (mirror) spawAngle = -spawAngle;
}

void JavelinMissile::Start() {
    UseGravity(false);
    timeToSetTarget = 0.0f;
    offSet = 0.0f;
    currentSpeed = startSpeed;
}

// Flies in three phases: braking, a hover in which it turns toward the target under gravity, and
// the powered run. The pursuit at the end runs in each of them; in the hover currentSpeed is 0, so
// it only turns.
void JavelinMissile::FixedUpdate() {
    const int before = contactCount();
    EndLifeByTime();
    if (contactCount() != before) return;
    const float dt = Time::fixedDeltaTime();
    if (!timerStarted_) {
        // Losing 20 per second, a start speed of 10 is used up after about half a second. The
        // phase ends on the first step that finds the speed below 0.
        if (currentSpeed >= 0.0f) {
            currentSpeed -= 20.0f * dt;  // brakes
        } else {
            // The only targeting call of the flight; Start set timeToSetTarget to 0 so that it
            // cannot be refused here.
            SelectTarget();
            turnSpeed = 50.0f;
            currentSpeed = 0.0f;
            UseGravity(true);
            timerStarted_ = true;
        }
    } else {
        timer_ += dt;
        if (timer_ > timeInactive) {
            UseGravity(false);
            // The later limit is tested first, since a timer past 1.6 is also past 1.5. With
            // timeInactive 1, the body is kinematic from about 2.5 to 2.6 s, and physics forces do
            // not move it in that time.
            if (timer_ > timeInactive + 1.6f) {
                RemoveForces(false);
            } else if (timer_ > timeInactive + 1.5f) {
                RemoveForces(true);
            }
            turnSpeed = 180.0f;
            Accelerate(80.0f);
        }
    }
    PersuitTarget3D();
}

void LowFlyMissile::Start() {
    currentSpeed = startSpeed;
    UseGravity(false);
    offSet = 0.0f;
}

void LowFlyMissile::FixedUpdate() {
    const int before = contactCount();
    EndLifeByTime();
    if (contactCount() != before) return;
    SelectTarget();
    const Vector3 here = transform()->position();
    // A hit means ground lies within distanceToGround: the missile flies level and gains speed.
    // Otherwise it sinks by fallSpeed without accelerating until the ground is in reach.
    if (Physics::Linecast(here, here + Vector3::down * distanceToGround, whatIsGround)) {
        Accelerate(accelerationSpeed);
        PersuitTargetZX();
    } else {
        PersuitTargetZX();
        MoveAlong(transform(), -transform()->up(), fallSpeed);
    }
}

void RacemeMissile::Start() {
    UseGravity(false);
    offSet = 0.0f;
    currentSpeed = startSpeed;
}

void RacemeMissile::Update() {
    // Loaded on the first update, so activateOthersTime may still be set after the object is
    // created.
    if (!timerSet_) {
        splitTimer_ = activateOthersTime;
        timerSet_ = true;
    }
    splitTimer_ -= Time::deltaTime();
    // A missile that has already made contact no longer splits.
    if (splitTimer_ > 0.0f || activate) return;
    if (missile) {
        for (int i = 0; i < numberToSpaw; ++i) {
            Vector3 at = transform()->position() + Random::insideUnitSphere() * 0.2f;
            Object::Instantiate(missile.get(), at, transform()->rotation() * Random::rotation());
        }
    }
    // Splitting ends the flight just as a hit does, and sets activate so it cannot happen twice.
    MissileContact();
}

void Ricochet::Jump(GameObject* other) {
    if (!AcceptsContact(other)) return;
    ApplyContactDamage(other);
    activate = true;
    // A count of 3 gives a spawner carrying 2, whose missile carries 2 and gives a spawner
    // carrying 1; that last missile makes no more, so the chain has three hits.
    if (numberOfJump > 1 && missileSpawner) {
        GameObject* s =
            Object::Instantiate(missileSpawner.get(), transform()->position(),
                                transform()->rotation() * Quaternion::Euler(260.0f, 0.0f, 0.0f));
        if (auto* spawner = s->GetComponent<MissileSpawner>())
            spawner->ricochetNumber = numberOfJump - 1;
    }
    MissileScript::MissileContact();
}

// Replaces the inherited handler, which would apply the damage and end the flight without a jump;
// Jump does the filtering and damage itself.
void Ricochet::OnTriggerEnter(Collider* other) {
    if (damageOnTrigger && other) Jump(other->gameObject());
}

void Ricochet::OnCollisionEnter(const Collision& collision) {
    if (damageOnCollision && collision.gameObject) Jump(collision.gameObject);
}

void SpawnMissile::MissileContact() {
    // This ending does not call the inherited one, so it must raise the count itself for a physics
    // step to notice that the flight is over.
    CountContact();
    activate = true;
    const Vector3 at = transform()->position();
    if (explosionPrefab) Object::Instantiate(explosionPrefab.get(), at, transform()->rotation());
    // The new objects take the fixed world angles in rotation, not the missile's heading; empty
    // entries are skipped.
    for (const Ref<ObjectTemplate>& t : spawn)
        if (t) Object::Instantiate(t.get(), at, Quaternion::Euler(rotation));
    Object::Destroy(gameObject());
}
