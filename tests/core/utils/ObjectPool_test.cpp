// ObjectPool: objects move between the two lists in order, RemoveObj only takes back what it
// handed out, and destroyed or unbuildable objects never come out of it.
#include "core/utils/ObjectPool.h"

#include "tests/support/EngineFixture.h"

using VQ_Library::Common::ObjectPool;

namespace {

// Follows pooled objects through the two lists of an ObjectPool: handed out into the current list,
// taken back into the available one, and handed out again. The fixture registers one template that
// builds an object and one that returns null, and gives the pools a spawner to parent objects
// under. Tests keep raw pointers to tell reuse from a new build, and step a frame after destroying
// something before they ask the pool again.
class ObjectPoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::RegisterTemplate("Coin", [] { return GameObject::Create("Coin"); });
        Resources::RegisterTemplate("Nothing", []() -> GameObject* { return nullptr; });
        spawner = GameObject::Create("Spawner")->transform();
    }
    Transform* spawner = nullptr;
};

TEST_F(ObjectPoolTest, ObjectsCirculateBetweenTheListsInOrder) {
    ObjectPool pool(Resources::LoadTemplate("Coin"), spawner);
    std::vector<GameObject*> removed;
    // Recording the callbacks shows how often a removal took effect, not just where the object
    // ended up.
    pool.OnObjRemoved.Add([&](GameObject* g) { removed.push_back(g); });

    GameObject* a = pool.GetObjInPool();
    GameObject* b = pool.GetObjInPool();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->transform()->parent(), spawner);
    EXPECT_EQ(pool.ListCurrent().size(), 2u);
    EXPECT_TRUE(pool.ListAvailable().empty());

    GameObject* other = GameObject::Create("Other");
    // Moves the object away as a user of the pool might, so that the parent check after RemoveObj
    // shows it was put back under the spawner.
    a->transform()->SetParent(other->transform());
    pool.RemoveObj(a);
    pool.RemoveObj(a);      // no longer current: nothing
    pool.RemoveObj(other);  // never handed out: nothing
    EXPECT_EQ(a->transform()->parent(), spawner);
    EXPECT_EQ(removed, std::vector<GameObject*>{a});
    EXPECT_EQ(pool.ListAvailable().size(), 1u);

    pool.RemoveAllCurrentObj();
    EXPECT_TRUE(pool.ListCurrent().empty());
    // Only b was still current, so the bulk removal adds one callback and does not repeat a's.
    EXPECT_EQ(removed, (std::vector<GameObject*>{a, b}));
    EXPECT_EQ(pool.GetObjInPool(), a);  // the first waiting comes out first
    EXPECT_EQ(pool.GetObjInPool(), b);
}

TEST_F(ObjectPoolTest, DestroyedAndUnbuildableObjectsNeverComeOut) {
    ObjectPool pool(Resources::LoadTemplate("Coin"), spawner);
    pool.InitantiateObj();
    pool.InitantiateObj();
    // The destroyed entry is the first in line, so the next request has to pass over it to reach
    // the live one.
    Object::Destroy(pool.ListAvailable()[0].get());
    StepFrames(1);
    GameObject* live = pool.GetObjInPool();
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(pool.ListAvailable().empty());

    // Nothing is waiting here, so this object is newly built.
    GameObject* doomed = pool.GetObjInPool();
    Object::Destroy(doomed);
    StepFrames(1);
    pool.RemoveAllCurrentObj();  // ends although one current object is gone
    EXPECT_TRUE(pool.ListCurrent().empty());
    pool.DestroyListAvailable();
    StepFrames(1);
    EXPECT_TRUE(pool.ListAvailable().empty());
    // The live object went back to the available list and was destroyed with it, so neither object
    // is left under the spawner.
    EXPECT_EQ(spawner->childCount(), 0);

    ObjectPool empty(Resources::LoadTemplate("Nothing"), spawner);
    EXPECT_EQ(empty.GetObjInPool(), nullptr);
    EXPECT_TRUE(LoggedError("the template made no object"));
    ObjectPool missing(nullptr, spawner);
    EXPECT_EQ(missing.GetObjInPool(), nullptr);
}

}  // namespace
