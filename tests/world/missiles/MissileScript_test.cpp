/*
 * Flies MissileScript in fixed steps of 0.02 s and checks its flight, targeting, steering,
 * contacts, fuse and return to the pool. Settings are made between creation and the first Step,
 * because that step starts the missile and already moves it; age, speed and SelectedTarget are
 * read back afterwards. The contact tests call the trigger and collision handlers themselves with
 * a collider placed far away, so no real overlap is needed. Missiles made by hand are destroyed
 * when they end, pooled ones go back to their pool.
 */
#include "world/missiles/MissileScript.h"

#include <gtest/gtest.h>

#include "engine/physics/Collision.h"
#include "engine/system/Random.h"
#include "packages/tpc/HealthController.h"
#include "tests/world/missiles/MissileKit.h"
#include "world/missiles/HitPoint.h"

namespace {

using missiletest::Missile;
using missiletest::MissileTest;
using missiletest::Target;

// Fills in just the collider and its object; whatever else a Collision holds keeps its default.
Collision Hit(Collider* collider) {
    Collision c;
    c.collider = collider;
    c.gameObject = collider->gameObject();
    return c;
}

TEST_F(MissileTest, WithoutTargetsFliesStraightAcceleratingAndEndsAfterItsLifeTime) {
    NamedPool* pool = missiletest::Pool();
    Transform* t = pool->Spawn("IronMissile", {0, 5, 0}, Quaternion::identity);
    auto* m = t->GetComponent<MissileScript>();
    m->startSpeed = 10.0f;
    m->MaxSpeed = 20.0f;
    m->lifeTime = 1.0f;
    Step();
    // The kit never sets this flag. The missile does so at its start, according to the kind of
    // contact that deals damage.
    EXPECT_TRUE(t->gameObject()->GetComponent<Collider>()->isTrigger());
    EXPECT_NEAR(m->time, kStep, 1e-5f);
    // Start set 10; the step moved by 10 x 0.02 and then accelerated by 2 x 0.02.
    EXPECT_NEAR(t->position().z, 0.2f, 1e-4f);
    EXPECT_NEAR(m->currentSpeed, 10.04f, 1e-4f);
    EXPECT_NEAR(t->position().y, 5.0f, 1e-5f);

    ASSERT_TRUE(StepUntilTrue([&] { return !pool->IsSpawned(t); }, 100, kStep));
    // The life time of 1.0 plus one step of 0.02. The tolerance is just over one step, because
    // fifty additions of 0.02 need not land exactly on 1.0.
    EXPECT_NEAR(Time::fixedTime(), 1.02f, 0.021f);
    // Running out of life leaves the impact effect too, and the missile waits in the pool instead
    // of being destroyed.
    EXPECT_EQ(pool->SpawnedCount("YellowRocketImpact"), 1);
    EXPECT_EQ(pool->WaitingCount("IronMissile"), 1);
}

TEST_F(MissileTest, TargetingModesPickByTagAfterTimeToSetTarget) {
    GameObject* far = Target({0, 0, 20}, "Far");
    GameObject* near = Target({0, 0, 6}, "Near");
    Target({0, 0, 3}, "Friend", "Untagged");
    struct Case {
        TargetType type;
        float minDistance;
        GameObject* expected;
    };
    // Far is the first tagged target, made before Near. Near at 6 wins by distance, but a
    // minDistance of 7 rules it out and leaves Far at 20. The untagged object at 3 would win the
    // second case if the tag were not checked.
    for (const Case& c :
         {Case{TargetType::targetFerstEnemy, 0, far}, Case{TargetType::targetNearestEnemy, 0, near},
          Case{TargetType::targetNearestEnemy, 7, far}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* m = Missile();
        m->typeOfTarget = c.type;
        m->minDistance = c.minDistance;
        // Without speed the missile stays at the origin, so the distances 6 and 20 hold while the
        // steps pass.
        m->startSpeed = 0.0f;
        m->accelerationSpeed = 0.0f;
        m->timeToSetTarget = 0.05f;
        Step(2);
        EXPECT_FALSE(m->SelectedTarget);  // age 0.04
        // The age goes 0.02, 0.04, 0.06: this third step is the first one past 0.05.
        Step();
        EXPECT_EQ(m->SelectedTarget.get(), c.expected);
        Object::Destroy(m->gameObject());
    }
    // Random: one of the tagged under a seed, the same one for the same seed.
    GameObject* picks[2] = {};
    for (GameObject*& pick : picks) {
        Random::InitState(7);
        auto* m = Missile();
        m->typeOfTarget = TargetType::targetRandomEnemy;
        m->startSpeed = 0.0f;
        Step();
        pick = m->SelectedTarget.get();
        Object::Destroy(m->gameObject());
    }
    // Which of the two the seed gives is left open; the test asks only that the pick is a tagged
    // target and that it repeats.
    EXPECT_TRUE(picks[0] == far || picks[0] == near);
    EXPECT_EQ(picks[0], picks[1]);
}

TEST_F(MissileTest, NearestRingBoundsAndTheRememberedNearest) {
    // minDistance 5 ignores a target at 4.9 and takes one at exactly 5; maxDistance is kept too.
    GameObject* inside = Target({0, 0, 4.9f});
    GameObject* edge = Target({5, 0, 0});
    GameObject* beyond = Target({0, 0, -12});
    auto* m = Missile();
    m->minDistance = 5.0f;
    m->maxDistance = 10.0f;
    // Called directly, with no step run, so the ring is measured from the origin: 4.9 lies below
    // the minimum, 12 above the maximum, and 5 exactly on the lower bound.
    m->TargetNearestEnemy(m->minDistance, m->maxDistance);
    EXPECT_EQ(m->SelectedTarget.get(), edge);
    // Nothing left in the ring: the nearest remembered stays.
    edge->transform()->position({0, 0, 30});
    m->TargetNearestEnemy(m->minDistance, m->maxDistance);
    EXPECT_EQ(m->SelectedTarget.get(), edge);
    // From 12 to exactly maxDistance: the upper bound counts as inside too, and a target in the
    // ring replaces the remembered one.
    beyond->transform()->position({0, 0, -10});
    m->TargetNearestEnemy(m->minDistance, m->maxDistance);
    EXPECT_EQ(m->SelectedTarget.get(), beyond);
    (void)inside;
}

TEST_F(MissileTest, TurnsAtMostTurnSpeedPerStepAndKeepsItsRotationOnAZeroAim) {
    GameObject* side = Target({50, 0, 0});
    auto* m = Missile();
    m->startSpeed = 0.0f;
    m->accelerationSpeed = 0.0f;
    Step();
    // The target is 90 degrees to the side, so the limit decides: 180 degrees a second x 0.02 s =
    // 3.6 degrees in this step.
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, m->transform()->forward()), 180.0f * kStep, 0.01f);
    // A target where the missile is: the aim is zero and the rotation stays.
    side->transform()->position(m->transform()->position());
    Quaternion before = m->transform()->rotation();
    Step();
    EXPECT_LT(Quaternion::Angle(before, m->transform()->rotation()), 0.001f);
}

TEST_F(MissileTest, ContactFiltersAndDamage) {
    struct Case {
        const char* otherTag;
        const char* missileTag;
        bool counts;
    };
    // An object tagged "Missile" is ignored only by a missile that carries the tag itself; the
    // third case has the same other object and an untagged missile, and counts.
    for (const Case& c : {Case{"Player", "Missile", false}, Case{"Missile", "Missile", false},
                          Case{"Missile", "Untagged", true}, Case{"Enemy", "Missile", true}}) {
        SCOPED_TRACE(std::string(c.otherTag) + " / " + c.missileTag);
        GameObject* other = Target({0, 0, 30}, "Other", c.otherTag);
        auto* points = other->AddComponent<HitPoint>();
        auto* collider = other->AddComponent<SphereCollider>();
        auto* m = Missile();
        m->gameObject()->tag(c.missileTag);
        Ref<GameObject> missile = m->gameObject();
        // Both the missile and the HitPoint need their start before the contact. The points are
        // then 100, and a counted hit takes the missile's default damage of 10.
        StepFrames(1, kStep);
        m->OnTriggerEnter(collider);
        EXPECT_EQ(points->CurrentPoint, c.counts ? 90.0f : 100.0f);
        EXPECT_EQ(m->contactCount(), c.counts ? 1 : 0);
        Step();
        EXPECT_EQ(missile.alive(), !c.counts);  // an instantiated missile is destroyed
        Object::Destroy(other);
        // Only a missile whose contact was ignored is still here; the Ref tests false once its
        // object is gone.
        if (missile) Object::Destroy(missile.get());
        Step();
    }
}

TEST_F(MissileTest, ContactKindsAndTheCharactersHealth) {
    GameObject* enemy = Target({0, 0, 30}, "Enemy");
    auto* health = enemy->AddComponent<tpc::HealthController>();
    // The collider sits on a child without health, so the missile has to find the HealthController
    // further up the hierarchy.
    GameObject* limb = GameObject::Create("Limb");
    limb->transform()->SetParent(enemy->transform(), false);
    auto* collider = limb->AddComponent<SphereCollider>();
    Step();
    // Read after the step, when the component has started; the later checks are relative to this
    // value, not to a fixed maximum.
    const int full = static_cast<int>(health->currentHealth);

    auto* onTrigger = Missile();
    onTrigger->damageAmount = 25.0f;
    Step();
    onTrigger->OnCollisionEnter(Hit(collider));  // collisions do not count
    EXPECT_EQ(static_cast<int>(health->currentHealth), full);
    onTrigger->OnTriggerEnter(collider);
    EXPECT_EQ(static_cast<int>(health->currentHealth), full - 25);
    onTrigger->OnTriggerEnter(collider);  // one contact per missile
    EXPECT_EQ(static_cast<int>(health->currentHealth), full - 25);

    auto* onCollision = Missile();
    onCollision->damageOnTrigger = false;
    onCollision->damageOnCollision = true;
    onCollision->damageAmount = 25.0f;
    Step();
    EXPECT_FALSE(onCollision->gameObject()->GetComponent<Collider>()->isTrigger());
    // The reverse of the first missile: now the trigger is ignored and the collision counts. Both
    // hit the same character, so the loss goes from 25 to 2 x 25 = 50.
    onCollision->OnTriggerEnter(collider);
    EXPECT_EQ(static_cast<int>(health->currentHealth), full - 25);
    onCollision->OnCollisionEnter(Hit(collider));
    EXPECT_EQ(static_cast<int>(health->currentHealth), full - 50);
}

TEST_F(MissileTest, ProximityFuseOnlyWhenSet) {
    Target({0, 0, 2});
    // The missile does not move, so its distance stays 2. That is inside a fuse of 3, while a fuse
    // of 0 means there is none.
    for (float fuse : {0.0f, 3.0f}) {
        SCOPED_TRACE(fuse);
        auto* m = Missile();
        m->distanceToExplode = fuse;
        m->startSpeed = 0.0f;
        m->accelerationSpeed = 0.0f;
        Ref<GameObject> missile = m->gameObject();
        Step(2);  // the target is chosen in the first step, the fuse reads it in the second
        EXPECT_EQ(missile.alive(), fuse <= 0.0f);
        if (missile) Object::Destroy(missile.get());
    }
}

TEST_F(MissileTest, PooledMissileReturnsAndIsReusedWithItsSpeedAndNoTarget) {
    NamedPool* pool = missiletest::Pool();
    GameObject* enemy = Target({0, 0, 40});
    Transform* t = pool->Spawn("IronMissile", {}, Quaternion::identity);
    auto* m = t->GetComponent<MissileScript>();
    m->lifeTime = 0.1f;
    // High enough that the cap does not interfere: at 100 a second the missile gains about 10 in
    // its 0.1 s, which tells a kept speed from the start speed.
    m->MaxSpeed = 1000.0f;
    m->accelerationSpeed = 100.0f;  // lets the speed show it is kept
    ASSERT_TRUE(StepUntilTrue([&] { return !pool->IsSpawned(t); }, 20, kStep));
    // The step that ended the flight chose no target after the reset.
    EXPECT_FALSE(m->SelectedTarget);
    EXPECT_FALSE(m->activate);
    EXPECT_EQ(m->time, 0.0f);
    const float speed = m->currentSpeed;
    EXPECT_GT(speed, 60.0f);

    Transform* again = pool->Spawn("IronMissile", {0, 0, 0}, Quaternion::identity);
    ASSERT_EQ(again, t);
    // The pool hands out the same object with its changed fields, so the life time would still be
    // 0.1 without this.
    m->lifeTime = 10.0f;
    Step();
    // The age went back to 0 and the target was cleared, so the reused missile chooses again in
    // its first step.
    EXPECT_EQ(m->SelectedTarget.get(), enemy);
    EXPECT_GT(m->currentSpeed, speed);  // not reset to startSpeed
}

}  // namespace
