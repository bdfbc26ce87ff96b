// The ragdoll: a damage record that asks for it hands the character to its limbs' bodies, and
// deactivating gives it back.
#include "packages/tpc/Ragdoll.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "tests/packages/tpc/TestCharacter.h"
#include "tests/support/EngineFixture.h"

using namespace tpc;
using namespace tpctest;

namespace {

using RagdollTest = EngineTest;

// The limb and the root body trade places: while the ragdoll is active the limb is dynamic and the
// character's body kinematic, with capsule and animator off; deactivating reverses each of these.
TEST_F(RagdollTest, DamageThatAsksForItActivatesAndDeactivatingRestores) {
    MakeGround();
    ThirdPersonController* cc = MakeCharacter(Vector3{0, 0, 0});
    GameObject* limb = GameObject::Create("Spine");
    limb->transform()->SetParent(cc->transform(), false);
    limb->transform()->localPosition(Vector3{0, 1.2f, 0});
    limb->AddComponent<SphereCollider>()->radius(0.2f);
    auto* limbBody = limb->AddComponent<Rigidbody>();
    // Starts kinematic, so that the later switch to dynamic shows as a change.
    limbBody->isKinematic(true);
    auto* ragdoll = cc->gameObject()->AddComponent<Ragdoll>();
    StepFrames(5);

    // The same record is sent twice with the flag as the one difference, so the flag and not the
    // damage is what activates. Two hits of 5 leave the character alive.
    Damage d;
    d.damageValue = 5;
    cc->TakeDamage(d);
    EXPECT_FALSE(ragdoll->isActive());
    d.activeRagdoll = true;
    cc->TakeDamage(d);
    EXPECT_TRUE(ragdoll->isActive());
    EXPECT_TRUE(cc->ragdolled);
    EXPECT_FALSE(limbBody->isKinematic());
    EXPECT_TRUE(cc->rigidBody()->isKinematic());
    EXPECT_FALSE(cc->capsule()->enabled());
    EXPECT_FALSE(cc->animator()->enabled());

    // No frame is stepped from the second hit to the end, so activating and deactivating both have
    // to take full effect inside their calls.
    ragdoll->DeactivateRagdoll();
    EXPECT_FALSE(cc->ragdolled);
    EXPECT_TRUE(limbBody->isKinematic());
    EXPECT_FALSE(cc->rigidBody()->isKinematic());
    EXPECT_TRUE(cc->capsule()->enabled());
    EXPECT_TRUE(cc->animator()->enabled());
}

}  // namespace
