// Scene loading: deferred creation of a built scene, the switch at the end of the frame,
// objects kept across loads, asynchronous loads and their isDone timing, unknown names.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/EngineFixture.h"

namespace scenemanager_test {
namespace {
using Log = std::vector<std::string>;
// Component callbacks, scene builders and the sceneLoaded handler share this log, so the tests can
// place a switch relative to the callbacks around it.
Log g_log;

// Lines are prefixed with the object's name, so the names within a test need to be distinct.
class Probe : public ScriptComponent {
public:
    void Awake() override { g_log.push_back(name() + ".Awake"); }
    void OnEnable() override { g_log.push_back(name() + ".OnEnable"); }
    void Start() override { g_log.push_back(name() + ".Start"); }
    void Update() override { g_log.push_back(name() + ".Update"); }
    void OnDestroy() override { g_log.push_back(name() + ".OnDestroy"); }
};
// Used next to a Probe on the same object, to show how creation proceeds from one component to the
// next.
class Other : public ScriptComponent {
public:
    void Awake() override { g_log.push_back(name() + ".Other.Awake"); }
};

// Waits for an asynchronous load and records each isDone it sees.
class Loader : public ScriptComponent {
public:
    // Must be set before Watch is started, because the routine reads it straight away.
    std::shared_ptr<AsyncOperation> op;
    std::vector<float> progress;
    int doneSeen = 0;
    // The first reading is taken inside StartRoutine, before any frame, and later ones once per
    // frame. The loop has no exit; it ends when its component is destroyed with the scene.
    Routine Watch() {
        while (true) {
            progress.push_back(op->progress());
            if (op->isDone()) {
                ++doneSeen;
                g_log.push_back("routine saw isDone");
            }
            co_await NextFrame{};
        }
    }
};

class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
        // The returned Subscription is kept in a member because destroying it unsubscribes; as a
        // local it would be gone when SetUp returns.
        sub = SceneManager::sceneLoaded.Subscribe([](Scene s, LoadSceneMode mode) {
            g_log.push_back("sceneLoaded " + s.name() +
                            (mode == LoadSceneMode::Single ? " Single" : " Additive"));
        });
    }
    // Shares its name with the engine's Object class. Calls such as Object::FindObjectOfType still
    // work, since C++ ignores functions when it looks up a name before "::".
    static GameObject* Object(const std::string& name, Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name);
        if (parent) g->transform()->SetParent(parent);
        return g;
    }
    Subscription sub;
};

TEST_F(SceneManagerTest, ABuiltSceneRunsCreationAfterTheBuilderDepthFirstInAddOrder) {
    Probe* foundWhileBuilding = nullptr;
    SceneManager::RegisterScene("menu", [&] {
        GameObject* a = Object("A");
        GameObject* b = Object("B");
        b->AddComponent<Probe>();
        // A1 and B get their components before A does, so the log below can tell hierarchy order
        // from the order of adding.
        Object("A1", a->transform())->AddComponent<Probe>();
        a->AddComponent<Probe>();
        a->AddComponent<Other>();
        GameObject* hidden = Object("hidden", b->transform());
        hidden->AddComponent<Probe>();
        // Switched off after its Probe was added. Creation has not run yet at that point, so
        // "hidden" never appears in the log.
        hidden->SetActive(false);
        foundWhileBuilding = Object::FindObjectOfType<Probe>();
        g_log.push_back("builder returned");
    });
    SceneManager::LoadScene("menu");  // before the first frame: at once
    // Awake and OnEnable run as a pair for each component: A's Probe is enabled before A's Other
    // is awoken. A parent's components come before those of its children.
    EXPECT_EQ(g_log, (Log{"builder returned", "A.Awake", "A.OnEnable", "A.Other.Awake", "A1.Awake",
                          "A1.OnEnable", "B.Awake", "B.OnEnable", "sceneLoaded menu Single"}));
    ASSERT_NE(foundWhileBuilding, nullptr);
    EXPECT_EQ(foundWhileBuilding->name(), "A");  // found before its creation ran
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "menu");
    // A and B; A1 and hidden are children and do not count.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 2);
    g_log.clear();
    StepFrames(1);
    // The frame phases follow the order in which the components were added (B, A1, A), unlike
    // creation, which followed the hierarchy.
    EXPECT_EQ(g_log, (Log{"B.Start", "A1.Start", "A.Start", "B.Update", "A1.Update", "A.Update"}));
}

TEST_F(SceneManagerTest, LoadSceneSwitchesAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    int kept = 0;
    struct Ticker : ScriptComponent {
        // The counter lives in the test, and the pointer has to be set before Count starts,
        // because the routine increments it at once.
        int* n = nullptr;
        Routine Count() {
            for (;;) {
                ++*n;
                co_await NextFrame{};
            }
        }
    };
    LoadFirstScene("menu", [&] {
        Object("old")->AddComponent<Probe>();
        GameObject* keeper = Object("keeper");
        Object::KeepAcrossScenes(keeper);
    });
    SceneManager::RegisterScene("game", [] { Object("new")->AddComponent<Probe>(); });
    GameObject* keeper = GameObject::Find("keeper");
    auto* ticker = keeper->AddComponent<Ticker>();
    ticker->n = &kept;
    ticker->StartRoutine(ticker->Count());
    // The first frame has to be over: before it, LoadScene would switch immediately.
    StepFrames(1);
    g_log.clear();

    SceneManager::LoadScene("game");
    // The call is only a request; the old scene stays active until the frame ends.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "menu");
    StepFrames(1);
    // The old scene still gets its Update. The new one is created after the old is destroyed, and
    // its Start waits for the next frame.
    EXPECT_EQ(g_log, (Log{"old.Update", "old.OnDestroy", "new.Awake", "new.OnEnable",
                          "sceneLoaded game Single"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "game");
    // The persistent scene that holds the keeper is not counted.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    EXPECT_EQ(keeper->scene(), SceneManager::GetPersistentScene());
    EXPECT_EQ(GameObject::Find("old"), nullptr);
    const int before = kept;
    StepFrames(2);
    // One increment per frame: the count is 1 when the routine starts and 3 after two frames, the
    // second of which switched scenes; these two frames bring it to 5.
    EXPECT_EQ(kept, before + 2);  // the persistent object's routine goes on

    auto loads = Trace::Captured("scene");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1]["name"], "game");
    EXPECT_EQ(loads[1]["mode"], "Single");

    // Only root objects can be kept.
    Object::KeepAcrossScenes(Object("child", GameObject::Find("new")->transform()));
    EXPECT_TRUE(Debug::CapturedContains(LogType::Warning, "only works for root GameObjects"));
}

TEST_F(SceneManagerTest, AsyncLoadReportsIsDoneOnceInTheFrameWhoseEndSwitches) {
    LoadFirstScene("menu", [] { Object("loader")->AddComponent<Loader>(); });
    SceneManager::RegisterScene("game", [] { Object("new")->AddComponent<Probe>(); });
    auto* loader = Object::FindObjectOfType<Loader>();
    // The loader dies with its scene, so after the switch the test asks this Ref and leaves the
    // raw pointer alone.
    Ref<Loader> ref(loader);
    bool completedRaised = false;
    loader->op = SceneManager::LoadSceneAsync("game");
    ASSERT_NE(loader->op, nullptr);
    // Holds the load back: progress stops at 0.9 and isDone stays false until activation is
    // allowed.
    loader->op->allowSceneActivation(false);
    loader->op->completed.Add([&](AsyncOperation* op) {
        completedRaised = op->isDone();
        g_log.push_back("completed");
    });
    loader->StartRoutine(loader->Watch());
    StepFrames(6);
    // Seven readings from six frames, because the first was taken when the routine started.
    EXPECT_EQ(loader->progress, (std::vector<float>{0.0f, 0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(loader->op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "menu");

    loader->op->allowSceneActivation(true);
    g_log.clear();
    StepFrames(1);
    // The completed event is raised before routines resume, so the waiting routine sees isDone in
    // the same frame, just before its scene is replaced.
    EXPECT_EQ(g_log, (Log{"completed", "routine saw isDone", "new.Awake", "new.OnEnable",
                          "sceneLoaded game Single"}));
    EXPECT_TRUE(completedRaised);
    EXPECT_FALSE(ref);  // the old scene's routine saw isDone once, then went with its scene
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "game");
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedWithAnErrorLine) {
    LoadFirstScene("menu", [] { Object("a"); });
    SceneManager::LoadScene("nowhere");
    // An unknown name gives no operation at all, so a caller has to check for null before using
    // the result.
    EXPECT_EQ(SceneManager::LoadSceneAsync("nowhere"), nullptr);
    StepFrames(2);
    EXPECT_TRUE(LoggedError("Scene 'nowhere' couldn't be loaded because it is not registered."));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "menu");
    EXPECT_NE(GameObject::Find("a"), nullptr);
}

TEST_F(SceneManagerTest, AThrowingBuilderIsLoggedAndWhatItBuiltStillLoads) {
    LoadFirstScene("menu", [] { Object("a"); });
    SceneManager::RegisterScene("broken", [] {
        // Made before the exception, so this object is part of the scene that loads.
        Object("b")->AddComponent<Probe>();
        throw std::runtime_error("no ground");
    });
    SceneManager::LoadScene("broken");
    StepFrames(2);
    EXPECT_TRUE(LoggedError("Exception while building scene 'broken': no ground"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "broken");
    // The exception does not cancel the switch: the previous scene is gone.
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_NE(GameObject::Find("b"), nullptr);
    // b.Start shows that the partly built scene takes part in frames like any other. The test
    // searches for single lines because the full order is checked elsewhere.
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "b.Start"), g_log.end());
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "sceneLoaded broken Single"), g_log.end());
}

TEST_F(SceneManagerTest, AdditiveLoadsKeepTheActiveScene) {
    LoadFirstScene("menu", [] { Object("a"); });
    SceneManager::RegisterScene("extra", [] { Object("b"); });
    SceneManager::LoadScene("extra", LoadSceneMode::Additive);
    StepFrames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load joins the new scene to the old one: both count, "a" survives, and the
    // active scene does not change.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "menu");
    EXPECT_NE(GameObject::Find("a"), nullptr);
    // The object belongs to the scene whose builder made it, not to the active one.
    EXPECT_EQ(GameObject::Find("b")->scene(), SceneManager::GetSceneByName("extra"));
    EXPECT_EQ(g_log.back(), "sceneLoaded extra Additive");
}
}  // namespace
}  // namespace scenemanager_test
