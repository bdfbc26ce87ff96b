// Lifecycle of objects and components: creation inside AddComponent, start after the creator
// returned, activation, enable, deferred destruction and Ref afterwards, hierarchy queries.
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {
std::vector<std::string> g_log;

class Recorder : public MonoBehaviour {
public:
    std::string tagName = "r";
    void Awake() override { g_log.push_back(tagName + ".Awake"); }
    void OnEnable() override { g_log.push_back(tagName + ".OnEnable"); }
    void Start() override { g_log.push_back(tagName + ".Start"); }
    void Update() override { g_log.push_back(tagName + ".Update"); }
    void LateUpdate() override { g_log.push_back(tagName + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tagName + ".OnDestroy"); }
};

class GameObjectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
};

TEST_F(GameObjectTest, AddComponentRunsCreationInsideTheCallAndStartAfterTheCreatorReturned) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_log.clear();
    StepFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
    EXPECT_EQ(r->gameObject(), go);
}

TEST_F(GameObjectTest, DestroyTakesEffectAtTheEndOfTheFrameAndRefsReadNoneAfterwards) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    Ref<GameObject> goRef(go);
    StepFrames(1);
    g_log.clear();
    Object::Destroy(go);
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref->gameObject(), go);
    EXPECT_TRUE(g_log.empty());
    StepFrames(1);
    // It still had its frame; then it went at the end of it.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(goRef.get(), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), nullptr);
}
}  // namespace
