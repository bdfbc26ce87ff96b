// The hit effect: one effect object per damage received, at the hit point, facing the sender.
#include "packages/tpc/HitDamageParticle.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace tpc;

namespace {

using HitDamageParticleTest = EngineTest;

// The template's callback counts its calls and keeps the object it made, so the test can tell
// whether an effect was spawned and inspect that same object. The template is a local that the
// component only points to, so it has to outlive the hits.
TEST_F(HitDamageParticleTest, SpawnsTheEffectAtTheHitPointTowardTheSender) {
    int built = 0;
    GameObject* spawned = nullptr;
    ObjectTemplate effect("HitEffect", [&] {
        ++built;
        return spawned = GameObject::Create("HitEffect");
    });
    GameObject* target = GameObject::Create("Target");
    auto* health = target->AddComponent<HealthController>();
    auto* fx = target->AddComponent<HitDamageParticle>();
    fx->effectLifetime = 0.0f;
    GameObject* sender = GameObject::Create("Sender");
    // The sender is at the same height as the hit point and 5 away along z, so the direction from
    // hit to sender is exactly +z. That is why checking the z part of the effect's forward vector
    // is enough.
    sender->transform()->position(Vector3{0, 1, 5});
    StepFrames(1);

    Damage d;
    d.damageValue = 5;
    d.hitPosition = Vector3{0, 1, 0};
    d.sender = sender->transform();
    health->TakeDamage(d);
    EXPECT_EQ(built, 0);  // no template: nothing spawned
    fx->defaultHitEffect = &effect;
    health->TakeDamage(d);
    ASSERT_EQ(built, 1);
    ASSERT_NE(spawned, nullptr);
    EXPECT_NEAR(Vector3::Distance(spawned->transform()->position(), d.hitPosition), 0.0f, 1e-4f);
    EXPECT_GT(spawned->transform()->forward().z, 0.99f);
}

}  // namespace
