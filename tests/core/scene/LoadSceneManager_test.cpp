// The library loader: set-up under DDOL, the event order of animated and immediate loads, one
// transition per class, templates without a transition, unknown scenes and the demo key.
#include <string>
#include <vector>

#include "core/scene/LoadSceneManager.h"
#include "core/setup/DDOL.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

namespace {

using VQ_Library::Common::AnimLoadSceneBase;
using VQ_Library::Common::AnimLoadSceneDemo;
using VQ_Library::Common::AnimLoadSceneTemplate;
using VQ_Library::Common::LoadSceneDemo;
using VQ_Library::Common::LoadSceneManager;
using VQ_Library::Common::LoadSceneSettings;

// A second transition class that records what the loader asks of it.
class RecordingAnim : public AnimLoadSceneBase {
public:
    // Null until a test sets it. The loader builds the object from a template, so a test can
    // attach its log only after LoadScene has returned the transition, and the first "start" goes
    // unrecorded.
    std::vector<std::string>* log = nullptr;
    void StartLoad(const std::string& scene) override {
        if (log) log->push_back("start " + scene);
    }
    void UpdateLoad(float progress) override {
        if (log) log->push_back("update");
    }
    // Runs the callback within the same call, so this transition adds no waiting or fading of its
    // own to the end of a load, unlike the demo one.
    void EndLoad(const std::string& scene, Action onComplete) override {
        if (log) log->push_back("end " + scene);
        if (onComplete) onComplete();
    }
};

// Registers a builder under the path and returns the template loaded from it. The panel and the
// label are wired inside the builder, so each object it builds refers to its own parts: the load
// shows the scene name in sceneText and fades panelCanvas.
ObjectTemplate* DemoTemplate(const std::string& path) {
    Resources::RegisterTemplate(path, [] {
        GameObject* root = GameObject::Create("Demo transition");
        auto* demo = root->AddComponent<AnimLoadSceneDemo>();
        demo->panelCanvas = root->AddComponent<CanvasGroup>();
        GameObject* label = GameObject::Create("Label");
        label->transform()->SetParent(root->transform(), false);
        demo->sceneText = label->AddComponent<Text>();
        return root;
    });
    return Resources::LoadTemplate(path);
}

// The objects built here have no log attached; a test that wants the calls recorded must set one
// on the instance it gets back.
ObjectTemplate* RecordingTemplate(const std::string& path) {
    Resources::RegisterTemplate(path, [] {
        GameObject* root = GameObject::Create("Recording transition");
        root->AddComponent<RecordingAnim>();
        return root;
    });
    return Resources::LoadTemplate(path);
}

class LoadSceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The template and the settings are registered before any test asks for Instance(),
        // because the loader is built from them on first use. The Canvas is part of the root since
        // the loader applies orderInLayer to it.
        Resources::RegisterTemplate(LoadSceneManager::TemplateName, [] {
            GameObject* root = GameObject::Create("Load scene canvas");
            root->AddComponent<Canvas>();
            root->AddComponent<LoadSceneManager>();
            return root;
        });
        RegisterSettings(AnimLoadSceneTemplate::Of<AnimLoadSceneDemo>(DemoTemplate("DemoAnim")));
        LoadFirstScene("menu", [] { GameObject::Create("menu object"); });
        StepFrames(1);
        SceneManager::RegisterScene("game", [] { GameObject::Create("game object"); });
        // Subscribed only after the first scene is up, so `events` covers the loads a test asks
        // for. The four handlers write to one list, which is what makes the order between
        // different events comparable.
        subscriptions.push_back(LoadSceneManager::BeforeExitScene.Subscribe(
            [this] { events.push_back("before exit"); }));
        subscriptions.push_back(
            LoadSceneManager::OnLoadingScene.Subscribe([this] { events.push_back("loading"); }));
        subscriptions.push_back(LoadSceneManager::OnLoadSceneDone.Subscribe(
            [this](const std::string& s) { events.push_back("done " + s); }));
        subscriptions.push_back(LoadSceneManager::OnSceneReady.Subscribe(
            [this](const std::string& s) { events.push_back("ready " + s); }));
    }
    void TearDown() override {
        // The handlers capture this fixture while the events are static members of the loader, so
        // the subscriptions are dropped before the base class takes the engine down.
        subscriptions.clear();
        EngineTest::TearDown();
    }
    // The template is captured by value because the initialiser may run after this method has
    // returned. Calling it again before the loader is first used replaces the earlier settings,
    // which the test without a default transition relies on.
    void RegisterSettings(AnimLoadSceneTemplate anim) {
        Resources::RegisterAsset<LoadSceneSettings>(LoadSceneSettings::AssetName,
                                                    [anim](LoadSceneSettings& s) {
                                                        s.orderInLayer = 30;
                                                        s.loadSceneAnimDefault = anim;
                                                    });
    }

    std::vector<std::string> events;
    std::vector<Subscription> subscriptions;
};

TEST_F(LoadSceneManagerTest, SetUpPlacesTheLoaderUnderDDOLWithItsCanvasOrderAndDefaultTransition) {
    LoadSceneManager* loader = LoadSceneManager::Instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->transform()->parent(), DDOL::Instance()->transform());
    EXPECT_EQ(loader->GetComponent<Canvas>()->sortingOrder(), 30);
    ASSERT_NE(loader->animDefault.get(), nullptr);
    EXPECT_NE(dynamic_cast<AnimLoadSceneDemo*>(loader->animDefault.get()), nullptr);
    // The default transition is spawned during set-up but stays inactive until a load needs it.
    EXPECT_FALSE(loader->animDefault->gameObject()->activeSelf());
    EXPECT_EQ(loader->animDefault->transform()->parent(), loader->transform());
    EXPECT_EQ(LoadSceneManager::Instance(), loader);
    EXPECT_EQ(LoadSceneManager::CurrentScene(), "menu");
}

TEST_F(LoadSceneManagerTest, AnAnimatedLoadRaisesItsEventsInOrderAndEndsAfterTheTransition) {
    LoadSceneManager* loader = LoadSceneManager::Instance();
    auto* demo = static_cast<AnimLoadSceneDemo*>(loader->animDefault.get());
    float doneAt = -1.0f;
    // The empty template argument selects the default transition. LoadScene returns the transition
    // it uses, here the same object as animDefault.
    AnimLoadSceneBase* used = loader->LoadScene("game", {}, [&] {
        events.push_back("onDone");
        // Stamped when the scene has loaded, so the time measured below covers only the closing
        // part of the transition and not the load itself.
        doneAt = Time::time();
    });
    EXPECT_EQ(used, demo);
    // No frame has been stepped yet, so LoadScene itself must have activated the transition,
    // filled in its label, made the panel opaque and stored the scene being left in LastScene.
    EXPECT_TRUE(LoadSceneManager::IsLoading());
    EXPECT_EQ(LoadSceneManager::currentLoadType, LoadSceneManager::LoadType::LoadSceneAnim);
    EXPECT_TRUE(demo->gameObject()->activeSelf());
    EXPECT_EQ(demo->sceneText->text(), "game");
    EXPECT_FLOAT_EQ(demo->panelCanvas->alpha(), 1.0f);
    EXPECT_EQ(loader->LastScene, "menu");

    ASSERT_TRUE(StepUntilTrue([&] { return !LoadSceneManager::IsLoading(); }, 600));
    EXPECT_EQ(events, (std::vector<std::string>{"before exit", "loading", "onDone", "done game",
                                                "ready game"}));
    // The demo waits 1 s, then fades for 0.5 s.
    EXPECT_NEAR(Time::time() - doneAt, 1.5f, 0.05f);
    EXPECT_EQ(LoadSceneManager::CurrentScene(), "game");
    EXPECT_FALSE(demo->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(demo->panelCanvas->alpha(), 0.0f);
}

TEST_F(LoadSceneManagerTest, AnImmediateLoadSkipsTheTransitionAndTheDoneCallback) {
    bool called = false;
    // The Default type loads without a transition, hence the null result. The load still takes a
    // frame, so IsLoading() is true right after the call and false one frame later.
    AnimLoadSceneBase* used = LoadSceneManager::Instance()->LoadScene(
        "game", {}, [&] { called = true; }, LoadSceneManager::LoadType::Default);
    EXPECT_EQ(used, nullptr);
    EXPECT_TRUE(LoadSceneManager::IsLoading());
    StepFrames(1);
    EXPECT_FALSE(LoadSceneManager::IsLoading());
    // The extra frames give a late "ready" event or callback time to show up; neither is expected
    // for this load type.
    StepFrames(120);
    EXPECT_EQ(events, (std::vector<std::string>{"before exit", "done game"}));
    EXPECT_FALSE(called);
    EXPECT_EQ(LoadSceneManager::CurrentScene(), "game");
}

TEST_F(LoadSceneManagerTest, TransitionsAreKeptOnePerClass) {
    LoadSceneManager* loader = LoadSceneManager::Instance();
    std::vector<std::string> log;
    auto first = AnimLoadSceneTemplate::Of<RecordingAnim>(RecordingTemplate("Rec1"));
    auto second = AnimLoadSceneTemplate::Of<RecordingAnim>(RecordingTemplate("Rec2"));
    auto* a = static_cast<RecordingAnim*>(loader->LoadScene("game", first));
    ASSERT_NE(a, nullptr);
    // Attached after the first load has begun, so "start game" is missing from the log. The log is
    // cleared before the second load, which makes "start menu" its first entry.
    a->log = &log;
    StepUntilTrue([] { return !LoadSceneManager::IsLoading(); }, 600);
    log.clear();
    AnimLoadSceneBase* b = loader->LoadScene("menu", second);
    // The second template has another path but names the same class, so the loader reuses the
    // object it already holds and listAnim stays at one entry.
    EXPECT_EQ(b, a);
    StepUntilTrue([] { return !LoadSceneManager::IsLoading(); }, 600);
    EXPECT_EQ(log.front(), "start menu");
    EXPECT_EQ(log.back(), "end menu");
    EXPECT_EQ(loader->listAnim.size(), 1u);
    auto demo = AnimLoadSceneTemplate::Of<AnimLoadSceneDemo>(DemoTemplate("Demo2"));
    AnimLoadSceneBase* c = loader->GetAnim(demo);
    // The default transition is kept apart from listAnim. Asking for its class through a template
    // therefore makes a separate object, the second entry, and RemoveAllAnimObj later empties the
    // list while animDefault stays.
    EXPECT_NE(c, loader->animDefault.get());
    EXPECT_EQ(loader->listAnim.size(), 2u);
    loader->RemoveAllAnimObj();
    EXPECT_TRUE(loader->listAnim.empty());
    // Removed objects are looked for only after a frame, when their destruction has taken effect.
    StepFrames(1);
    EXPECT_EQ(Object::FindObjectsOfType<RecordingAnim>(true).size(), 0u);
    EXPECT_NE(loader->animDefault.get(), nullptr);
}

TEST_F(LoadSceneManagerTest, ATemplateWithoutATransitionIsReportedAndTheLoadStillEnds) {
    Resources::RegisterTemplate("Plain", [] { return GameObject::Create("Plain"); });
    auto plain = AnimLoadSceneTemplate::Of<RecordingAnim>(Resources::LoadTemplate("Plain"));
    LoadSceneManager* loader = LoadSceneManager::Instance();
    // The object built from "Plain" carries no RecordingAnim, so SpawnAnim has nothing to return
    // and logs the template's name.
    EXPECT_EQ(loader->SpawnAnim(plain), nullptr);
    EXPECT_TRUE(LoggedError("Cannot spawn anim Plain"));
    EXPECT_EQ(loader->LoadScene("game", plain), nullptr);
    ASSERT_TRUE(StepUntilTrue([] { return !LoadSceneManager::IsLoading(); }, 600));
    // The load still counts as an animated one although no transition plays: "loading" and "ready
    // game" are raised, which a load of the Default type leaves out.
    EXPECT_EQ(events,
              (std::vector<std::string>{"before exit", "loading", "done game", "ready game"}));
    // After a frame no object built from the template may be left in the scene.
    StepFrames(1);
    EXPECT_EQ(GameObject::Find("Plain"), nullptr);
}

TEST_F(LoadSceneManagerTest, WithoutADefaultTransitionAnAnimatedLoadStillLoads) {
    // Must come before the first Instance(), since the loader spawns its default transition during
    // set-up. The empty template appears as "None" in the error.
    RegisterSettings({});
    LoadSceneManager* loader = LoadSceneManager::Instance();
    EXPECT_TRUE(LoggedError("Cannot spawn anim None"));
    EXPECT_EQ(loader->animDefault.get(), nullptr);
    loader->LoadScene("game");
    ASSERT_TRUE(StepUntilTrue([] { return !LoadSceneManager::IsLoading(); }, 600));
    EXPECT_EQ(events.back(), "ready game");
}

TEST_F(LoadSceneManagerTest, AnUnknownSceneEndsTheLoadWithoutReadyEvents) {
    LoadSceneManager* loader = LoadSceneManager::Instance();
    loader->LoadScene("nowhere");
    // Checked without stepping a frame: a load of an unknown scene ends inside the call, for both
    // load types, so it can't block a later one.
    EXPECT_FALSE(LoadSceneManager::IsLoading());
    loader->LoadScene("nowhere", {}, {}, LoadSceneManager::LoadType::Default);
    EXPECT_FALSE(LoadSceneManager::IsLoading());
    StepFrames(150);
    // "before exit" is raised even when the scene turns out to be unknown, once for each of the
    // two calls, and nothing follows it.
    EXPECT_EQ(events, (std::vector<std::string>{"before exit", "before exit"}));
    EXPECT_EQ(LoadSceneManager::CurrentScene(), "menu");
}

TEST_F(LoadSceneManagerTest, TheDemoHandlerLoadsItsSceneOnTheKeyL) {
    GameObject::Create("demo")->AddComponent<LoadSceneDemo>()->sceneName = "game";
    // Frames without the key show that the handler does not load by itself.
    StepFrames(3);
    EXPECT_TRUE(events.empty());
    InputSimulator::PressKey(KeyCode::L);
    ASSERT_TRUE(StepUntilTrue([] { return LoadSceneManager::CurrentScene() == "game"; }, 60));
    EXPECT_EQ(events.front(), "before exit");
}

// Starts from the plain engine fixture, so neither the loader's template nor its settings are
// registered.
class LoadSceneManagerBare : public EngineTest {};

TEST_F(LoadSceneManagerBare, WithoutItsTemplateTheLoaderIsNoneAndPreloadIsHarmless) {
    EXPECT_EQ(LoadSceneManager::Instance(), nullptr);
    EXPECT_TRUE(LoggedError("no object template named \"Load scene canvas\""));
    // Nothing is asserted about this call; it only has to return while no loader can be made.
    DataAsset::CreateInstance<LoadSceneSettings>()->Preload();
}

}  // namespace
