/*
 * Runs three small scene components on live engine objects: one sets the loop flag on the particle
 * systems it has gathered, one detaches its object from the parent, and one is a collider filter.
 * Each test builds its own objects, calls the component directly and reads the result back.
 */
#include "hero/addon/mvSceneComponents.h"

#include "hero/addon/mvFreeFlying.h"
#include "tests/support/EngineFixture.h"

using namespace com::torvane::games;

namespace {

class SceneComponentsTest : public EngineTest {};

TEST_F(SceneComponentsTest, ResetParticleLoopNeverTouchesMoreThanTheListHolds) {
    GameObject* root = GameObject::Create("Effect");
    GameObject* child = GameObject::Create("Sparks");
    child->transform()->SetParent(root->transform());
    auto* a = root->AddComponent<ParticleSystem>();
    auto* b = child->AddComponent<ParticleSystem>();
    auto* reset = root->AddComponent<mvResetParticleLoop>();
    // The test never sets this count: the component has gathered the child's system along with the
    // root's.
    EXPECT_EQ(reset->particleCount, 2);
    reset->ResetParticleLoop(false);
    EXPECT_FALSE(a->loop());
    EXPECT_FALSE(b->loop());

    // A count larger than the list sets the systems there are.
    reset->particleCount = 5;
    reset->ResetParticleLoop(true);
    EXPECT_TRUE(a->loop());
    EXPECT_TRUE(b->loop());

    // Enabled again without systems: the count stays, the list is empty, nothing is touched.
    Object::Destroy(a);
    Object::Destroy(child);
    // The frame lets both destroys take effect, so that gathering again on enable finds no system.
    StepFrames(1);
    reset->enabled(false);
    reset->enabled(true);
    EXPECT_EQ(reset->particleCount, 5);
    EXPECT_TRUE(reset->particleSystems.empty());
    // The count is 5 against an empty list here; returning without reaching for an element is the
    // whole check.
    reset->ResetParticleLoop(false);
}

TEST_F(SceneComponentsTest, RemoveParentDetachesInPlaceThenReports) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->position({5, 0, 0});
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    child->transform()->localPosition({1, 2, 3});
    auto* remove = child->AddComponent<mvRemoveParent>();
    bool detachedWhenRaised = false;
    remove->OnRemoved.AddListener([&] { detachedWhenRaised = !child->transform()->parent(); });
    remove->RemoveParent();
    EXPECT_TRUE(detachedWhenRaised);
    // The parent's 5 plus the local 1: detaching keeps the world position.
    EXPECT_FLOAT_EQ(child->transform()->position().x, 6.0f);
}

TEST_F(SceneComponentsTest, TheFlightFilterRejectsNothing) {
    GameObject* hero = GameObject::Create("Hero");
    IKVRColliderFilter* filter = hero->AddComponent<mvFreeFlyingShooter>();
    EXPECT_FALSE(filter->FilterCollider(nullptr));
}

}  // namespace
