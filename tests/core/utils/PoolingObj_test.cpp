// PoolingObj: the earliest returned object of a key comes out first, pose and parent of both
// forms, names of new objects, destroyed entries skipped; the demo manager's key from names.
#include "core/utils/PoolingObj.h"

#include "tests/support/EngineFixture.h"

using namespace WendoLib::Scripts::Common::Pool;

namespace {

// Checks that PoolingObj keeps a separate waiting queue per string key and that DemoPoolManager
// works out the right key from an object's name. Objects pass from GetObject, active under the
// caller's parent, to ReturnObject, inactive under a waiting parent, and back. The fixture
// registers a template for each component type and makes the two parents. Pointer comparison tells
// a reused component from a new one.
class Bullet : public ScriptComponent {};

class PoolingObjTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::RegisterTemplate("Bullet", [] {
            GameObject* g = GameObject::Create("Bullet");
            g->AddComponent<Bullet>();
            return g;
        });
        Resources::RegisterTemplate("Item", [] {
            GameObject* g = GameObject::Create("Item");
            g->AddComponent<DemoItemPool>();
            return g;
        });
        parent = GameObject::Create("Parent")->transform();
        waiting = GameObject::Create("Waiting")->transform();
    }
    Transform* parent = nullptr;
    Transform* waiting = nullptr;
};

TEST_F(PoolingObjTest, EarliestReturnedComesOutFirstActiveUnderTheNewParent) {
    PoolingObj<Bullet> pool;
    const ObjectTemplate* tmpl = Resources::LoadTemplate("Bullet");
    Bullet* a = pool.GetObject("bullet", tmpl, parent);
    Bullet* b = pool.GetObject("bullet", tmpl, parent);
    // The name comes from the key plus "(Clone)", not from the template, whose object is called
    // "Bullet" with a capital.
    EXPECT_EQ(a->gameObject()->name(), "bullet(Clone)");
    EXPECT_EQ(a->transform()->parent(), parent);

    // b goes back before a, the reverse of the order they were created in, so that getting b first
    // proves the queue follows returns and not creation.
    pool.ReturnObject("bullet", b, waiting);
    pool.ReturnObject("bullet", a, waiting);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform()->parent(), waiting);
    EXPECT_EQ(pool.WaitingCount("bullet"), 2);

    EXPECT_EQ(pool.GetObject("bullet", tmpl, parent), b);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->transform()->parent(), parent);
    const Vector3 where(5, 0, 0);
    // With b out again, a is the only one waiting. This form takes a pose as well, and a reused
    // object must be moved to it instead of keeping its old place.
    Bullet* c = pool.GetObject("bullet", tmpl, where, Quaternion::identity, parent);
    EXPECT_EQ(c, a);
    EXPECT_LT((a->transform()->position() - where).magnitude(), 1e-4f);
    // Another key has its own queue.
    EXPECT_NE(pool.GetObject("other", tmpl, parent), b);
}

TEST_F(PoolingObjTest, DestroyedEntriesAreNeverHandedOut) {
    PoolingObj<Bullet> pool;
    const ObjectTemplate* tmpl = Resources::LoadTemplate("Bullet");
    Bullet* a = pool.GetObject("bullet", tmpl, parent);
    pool.ReturnObject("bullet", a, waiting);
    Object::Destroy(a->gameObject());
    StepFrames(1);
    // The only waiting entry is dead, so a new object has to be built, and it must get the pose
    // and active state just as a reused one does.
    Bullet* fresh = pool.GetObject("bullet", tmpl, Vector3(1, 2, 3), Quaternion::identity, parent);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->gameObject()->activeSelf());
    EXPECT_LT((fresh->transform()->position() - Vector3(1, 2, 3)).magnitude(), 1e-4f);
    // Zero here means the dead entry was dropped while searching, not left in the queue to be
    // counted.
    EXPECT_EQ(pool.WaitingCount("bullet"), 0);
    // Returning null is ignored; a queued null would raise the count to 1.
    pool.ReturnObject("bullet", nullptr, waiting);
    EXPECT_EQ(pool.WaitingCount("bullet"), 0);
}

TEST_F(PoolingObjTest, DemoManagerReturnsItemsUnderTheirNameWithoutClone) {
    DemoPoolManager* manager = DemoPoolManager::instance();
    // Both fields are set before the first spawn, since the manager builds from the template and
    // parks removed items under waitingParent.
    manager->template_ = Resources::LoadTemplate("Item");
    manager->waitingParent = waiting;
    DemoItemPool* item = manager->SpawnItem(parent);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->gameObject()->name(), "DemoItemPool(Clone)");
    // The added spaces show that the key is trimmed as well as stripped of "(Clone)". If the two
    // keys differed, the item would wait in a queue that SpawnItem does not read.
    item->gameObject()->name(" DemoItemPool(Clone) ");
    manager->RemoveItem(item);
    EXPECT_EQ(manager->pools.WaitingCount("DemoItemPool"), 1);
    EXPECT_EQ(item->transform()->parent(), waiting);
    // Getting the same item back proves that removal and spawning agree on the key.
    EXPECT_EQ(manager->SpawnItem(parent), item);
}

}  // namespace
