// Scene-object singletons: registration by the creation step, find-or-create through
// `instance`, duplicates, persistence across scene loads, and an Init that reads `instance`.
#include <string>
#include <vector>

#include "core/singleton/SingletonMono.h"
#include "tests/support/EngineFixture.h"

namespace {

// Drives singleton components through an engine whose frames the tests step by hand. The log
// g_inits, to which Hub's Init appends "Hub" plus its id, is shared by the tests, so SetUp empties
// it before each one. Objects are either made by reading instance directly or declared in a scene
// builder, and frames are then stepped so that creation and destruction take place. The tests
// compare the pointer from instance with what Find and FindObjectsOfType report.
std::vector<std::string> g_inits;

class Hub : public SingletonMono<Hub> {
public:
    int id = 0;

protected:
    void Init() override { g_inits.push_back("Hub" + std::to_string(id)); }
};

// Reads its own `instance` while `instance` is creating it (the lock is held then).
class SelfReader : public SingletonMono<SelfReader> {
public:
    SelfReader* seenInInit = nullptr;

protected:
    void Init() override { seenInInit = instance(); }
};

// Leaves Init to the base class, so creating one adds nothing to g_inits.
class Keeper : public SingletonMono<Keeper> {};

class SingletonMonoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_inits.clear();
    }
};

TEST_F(SingletonMonoTest, InstanceCreatesANamedObjectWhoseInitRanBeforeItReturns) {
    EXPECT_TRUE(Hub::IsNull());
    Hub* hub = Hub::instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject()->name(), "Hub");
    // The id is still its default 0 here, because Init has run before the caller gets a pointer
    // through which to set it.
    EXPECT_EQ(g_inits, std::vector<std::string>{"Hub0"});
    EXPECT_FALSE(Hub::IsNull());
    EXPECT_EQ(Hub::instance(), hub);
    EXPECT_EQ(Object::FindObjectsOfType<Hub>().size(), 1u);
}

TEST_F(SingletonMonoTest, InstanceReadBeforeTheSceneObjectsCreationStepRegistersItQuietly) {
    Hub* seen = nullptr;
    LoadFirstScene("Main", [&] {
        GameObject* object = GameObject::Create("SceneHub");
        // Set after AddComponent, yet Init logs "Hub1" below: Init runs later than this line, when
        // the object is created.
        object->AddComponent<Hub>()->id = 1;
        // Creation of the scene's objects is deferred until the builder returns.
        seen = Hub::instance();
    });
    StepFrames(2);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->gameObject()->name(), "SceneHub");
    EXPECT_EQ(Hub::instance(), seen);
    EXPECT_EQ(g_inits, std::vector<std::string>{"Hub1"});
    // This is the line a duplicate logs. Its absence shows that the creation step accepts an
    // object that an earlier read has already registered.
    EXPECT_FALSE(Debug::CapturedContains("is already exists."));
    EXPECT_EQ(Object::FindObjectsOfType<Hub>().size(), 1u);
}

TEST_F(SingletonMonoTest, ASecondObjectLogsRunsInitAndIsGoneAtTheEndOfTheFrame) {
    LoadFirstScene("Main", [] {
        GameObject::Create("A")->AddComponent<Hub>()->id = 1;
        GameObject::Create("B")->AddComponent<Hub>()->id = 2;
    });
    StepFrames(1);
    // A duplicate is not cut short: its Init runs too, after the first object's, before it is
    // removed.
    EXPECT_EQ(g_inits, (std::vector<std::string>{"Hub1", "Hub2"}));
    EXPECT_EQ(Debug::CapturedText(LogType::Log),
              std::vector<std::string>{"Hub is already exists."});
    EXPECT_EQ(Hub::instance()->id, 1);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    ASSERT_NE(GameObject::Find("A"), nullptr);
}

TEST_F(SingletonMonoTest, AfterItsSceneIsUnloadedTheNextInstanceIsFresh) {
    SceneManager::RegisterScene("Other", [] {});
    LoadFirstScene("Main", [] { GameObject::Create("A")->AddComponent<Hub>()->id = 1; });
    StepFrames(1);
    // A Ref turns false once its object is destroyed, whereas a raw pointer would dangle after the
    // scene load.
    Ref<Hub> first = Hub::instance();
    SceneManager::LoadScene("Other");
    StepFrames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Hub::IsNull());
    Hub* fresh = Hub::instance();
    ASSERT_NE(fresh, nullptr);
    // The default id 0, not the 1 set in the builder, shows that this is a new object; comparing
    // addresses would not, since memory can be reused.
    EXPECT_EQ(fresh->id, 0);
}

TEST_F(SingletonMonoTest, TheFlagKeepsTheObjectAcrossSceneLoads) {
    SceneManager::RegisterScene("Other", [] {});
    LoadFirstScene("Main", [] {
        auto* keeper = GameObject::Create("K")->AddComponent<Keeper>();
        // Set while creation is still deferred, so the flag is in place when the creation step
        // runs.
        keeper->_dontDestroyOnLoad = true;
    });
    StepFrames(1);
    Ref<Keeper> kept = Keeper::instance();
    SceneManager::LoadScene("Other");
    StepFrames(2);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Keeper::instance(), kept.get());
}

TEST_F(SingletonMonoTest, AnInitThatReadsInstanceDuringCreationGetsTheNewObject) {
    SelfReader* reader = SelfReader::instance();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->seenInInit, reader);
    // A nested read that failed to see the object under construction would create another, and the
    // count would be 2.
    EXPECT_EQ(Object::FindObjectsOfType<SelfReader>().size(), 1u);
}

}  // namespace
