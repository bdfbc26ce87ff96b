// Named pools: spawn by item name at a pose and under a parent, reuse of the oldest waiting copy,
// despawn and its refusals, spawned-state queries, preloading, destroyed copies and the registry.
#include "packages/pool/NamedPool.h"
#include "tests/support/EngineFixture.h"

namespace {

// Counts its own lifecycle calls, which tells a reused copy from a new one: a reused copy is
// enabled again but not awakened again.
class Lifecycle : public ScriptComponent {
public:
    int awakes = 0, enables = 0, disables = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class NamedPoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The template's name differs from the item's name "Hit", so the name check on a spawned
        // copy shows that copies are named after the item.
        Resources::RegisterTemplate("Fx/Hit", [] {
            GameObject* g = GameObject::Create("HitTemplate");
            g->AddComponent<Lifecycle>();
            return g;
        });
    }

    // Builds a pool with one usable item and one without a template. The object stays inactive
    // until the name and items are filled in, because the pool registers its name and makes its
    // preloaded copies as it starts; activated earlier, it would start with neither.
    NamedPool* MakePool(const std::string& name, int preload = 0) {
        GameObject* object = GameObject::Create(name + "Object");
        object->SetActive(false);
        auto* pool = object->AddComponent<NamedPool>();
        pool->poolName = name;
        pool->items.push_back({"Hit", Resources::LoadTemplate("Fx/Hit"), preload});
        pool->items.push_back({"Broken", nullptr, 0});
        object->SetActive(true);
        return pool;
    }
};

TEST_F(NamedPoolTest, SpawnPlacesANewCopyAndReusesTheOldestDespawnedOne) {
    NamedPool* pool = MakePool("Citizen");
    // No frame has been stepped yet: the pool can be found by name as soon as its object is
    // active.
    ASSERT_EQ(ObjectPools::Get("Citizen"), pool);
    GameObject* parent = GameObject::Create("Parent");
    // The parent is moved off the origin to show that spawn poses are in world space. Taken as a
    // local position, {4, 5, 6} would put b at {14, 5, 6}.
    parent->transform()->position(Vector3(10, 0, 0));

    const Quaternion turned = Quaternion::Euler(Vector3(-90, 0, 0));
    Transform* a = pool->Spawn("Hit", Vector3(1, 2, 3), turned);
    Transform* b = pool->Spawn("Hit", Vector3(4, 5, 6), Quaternion::identity, parent->transform());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "Hit");
    // Without a parent argument the copy goes under the pool's own transform.
    EXPECT_EQ(a->parent(), pool->transform());
    EXPECT_EQ(b->parent(), parent->transform());
    EXPECT_TRUE((a->position() - Vector3(1, 2, 3)).magnitude() < 1e-4f);
    EXPECT_TRUE((b->position() - Vector3(4, 5, 6)).magnitude() < 1e-4f);
    EXPECT_LT(Quaternion::Angle(a->rotation(), turned), 0.01f);
    EXPECT_EQ(pool->SpawnedCount("Hit"), 2);

    // Returned in the opposite order to spawning, so the reuse below can only follow the order of
    // return, first in, first out.
    EXPECT_TRUE(pool->Despawn(b));
    EXPECT_TRUE(pool->Despawn(a));
    EXPECT_FALSE(b->gameObject()->activeSelf());
    // A waiting copy moves back under the pool, so it no longer hangs on the parent it was spawned
    // under.
    EXPECT_EQ(b->parent(), pool->transform());
    EXPECT_EQ(pool->WaitingCount("Hit"), 2);

    // b went back first, so it comes out first, at the new pose and under the new parent.
    Transform* c = pool->Spawn("Hit", Vector3(7, 8, 9), Quaternion::identity, parent->transform());
    EXPECT_EQ(c, b);
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_EQ(c->parent(), parent->transform());
    EXPECT_TRUE((c->position() - Vector3(7, 8, 9)).magnitude() < 1e-4f);
    auto* life = c->GetComponent<Lifecycle>();
    EXPECT_EQ(life->awakes, 1);  // reused, not made again
    // Enabled by the first spawn and by the reuse, disabled once by the despawn between them.
    EXPECT_EQ(life->enables, 2);
    EXPECT_EQ(life->disables, 1);
    EXPECT_EQ(pool->Spawn("Hit", Vector3::zero, Quaternion::identity), a);
    EXPECT_EQ(pool->WaitingCount("Hit"), 0);
}

TEST_F(NamedPoolTest, DespawnRefusesWhatThePoolDidNotHandOutOrAlreadyTookBack) {
    NamedPool* pool = MakePool("Citizen");
    Transform* copy = pool->Spawn("Hit", Vector3::zero, Quaternion::identity);
    GameObject* stranger = GameObject::Create("Stranger");
    EXPECT_TRUE(pool->IsSpawned(copy));
    EXPECT_FALSE(pool->IsSpawned(stranger->transform()));
    EXPECT_FALSE(pool->IsSpawned(nullptr));

    // A refused object is left as it was, still active.
    EXPECT_FALSE(pool->Despawn(stranger->transform()));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_TRUE(pool->Despawn(copy));
    EXPECT_FALSE(pool->IsSpawned(copy));
    EXPECT_FALSE(pool->Despawn(copy));  // a second return would hand it out twice
    EXPECT_FALSE(pool->Despawn(nullptr));
    EXPECT_EQ(pool->WaitingCount("Hit"), 1);
    EXPECT_TRUE(Debug::CapturedContains(LogType::Warning, "Stranger was not spawned by pool"));

    // One copy waits, so the first spawn reuses it and the second has to make a new one. Had the
    // repeated despawn queued the copy twice, both calls would return the same object.
    Transform* again = pool->Spawn("Hit", Vector3::zero, Quaternion::identity);
    Transform* other = pool->Spawn("Hit", Vector3::zero, Quaternion::identity);
    EXPECT_EQ(again, copy);
    EXPECT_NE(other, copy);
}

TEST_F(NamedPoolTest, UnknownItemsAndItemsWithoutTemplateSpawnNothing) {
    NamedPool* pool = MakePool("Citizen");
    EXPECT_EQ(pool->Spawn("Nope", Vector3::zero, Quaternion::identity), nullptr);
    EXPECT_TRUE(LoggedError("pool \"Citizen\" has no item \"Nope\""));
    // An item with no template does not stop the pool from starting; the error comes when that
    // item is spawned.
    EXPECT_EQ(pool->Spawn("Broken", Vector3::zero, Quaternion::identity), nullptr);
    EXPECT_TRUE(LoggedError("item \"Broken\" of pool \"Citizen\" has no template"));
}

TEST_F(NamedPoolTest, PreloadedCopiesWaitAndDestroyedCopiesAreNeverHandedOut) {
    NamedPool* pool = MakePool("Citizen", 2);
    // Preloaded copies exist at once, inactive under the pool, and count as waiting, not as
    // spawned.
    EXPECT_EQ(pool->WaitingCount("Hit"), 2);
    EXPECT_EQ(pool->SpawnedCount("Hit"), 0);
    ASSERT_EQ(pool->transform()->childCount(), 2);
    Transform* first = pool->transform()->GetChild(0);
    EXPECT_FALSE(first->gameObject()->activeSelf());

    Object::Destroy(first->gameObject());
    // The frame lets the destruction take effect before the pool is asked again.
    StepFrames(1);
    Transform* spawned = pool->Spawn("Hit", Vector3::zero, Quaternion::identity);
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawned->gameObject()->activeSelf());
    // Of the two preloaded copies one was destroyed and one is now out, 2 - 1 - 1 = 0, so the
    // destroyed one is not counted as waiting either.
    EXPECT_EQ(pool->WaitingCount("Hit"), 0);
    // The spawned copy destroyed from outside is forgotten too.
    Object::Destroy(spawned->gameObject());
    StepFrames(1);
    EXPECT_EQ(pool->SpawnedCount("Hit"), 0);
    // Nothing is left waiting, so this makes a new copy, and the count below is 1, not 2, as the
    // destroyed one has dropped out.
    EXPECT_NE(pool->Spawn("Hit", Vector3::zero, Quaternion::identity), nullptr);
    EXPECT_EQ(pool->SpawnedCount("Hit"), 1);
}

TEST_F(NamedPoolTest, RegistryFindsLivePoolsByNameAndKeepsTheFirstOfAName) {
    EXPECT_EQ(ObjectPools::Get("Citizen"), nullptr);
    NamedPool* pool = MakePool("Citizen");
    // The second pool of the same name reports an error and does not replace the first.
    NamedPool* twin = MakePool("Citizen");
    EXPECT_TRUE(LoggedError("a pool named \"Citizen\" already exists"));
    EXPECT_EQ(ObjectPools::Get("Citizen"), pool);

    GameObject* unnamed = GameObject::Create("Effects");
    // With no pool name set, the pool registers under its object's name.
    unnamed->AddComponent<NamedPool>();
    EXPECT_NE(ObjectPools::Get("Effects"), nullptr);

    // The twin goes first: its destruction must not withdraw the name, which belongs to the other
    // pool. Only when that owner is destroyed does the name disappear.
    Object::Destroy(twin->gameObject());
    StepFrames(1);
    EXPECT_EQ(ObjectPools::Get("Citizen"), pool);
    Object::Destroy(pool->gameObject());
    StepFrames(1);
    EXPECT_FALSE(ObjectPools::Exists("Citizen"));
}

}  // namespace
