// The game's scene changer: the start-up overlay's timing, ignoreStart, the menu music stop
// after loads, two loads in a row, a changer made by `instance` without overlay parts, and a
// changer kept across loads that hides its own overlay.
#include <string>

#include "core/audio/AudioController.h"
#include "core/scene/LoadingScene.h"
#include "tests/core/audio/AudioFixture.h"

namespace {

using VQ_Library::Audio::AudioController;
using VQ_Library::Audio::PlayAudioChannelSO;

// Defaults give the ordinary changer: it shows the start overlay and goes away with its scene.
// `keep` is copied to _dontDestroyOnLoad.
struct SceneOptions {
    bool ignoreStart = false;
    bool keep = false;
};

// A LoadingScene with its overlay: "Loading" > "Content" > "Fade" (image).
LoadingScene* AddLoadingScene(SceneOptions options = {}) {
    GameObject* root = GameObject::Create("Loading");
    GameObject* content = GameObject::Create("Content");
    content->transform()->SetParent(root->transform(), false);
    // Hidden from the start, so Shown() turns true only when the changer switches the overlay on.
    content->SetActive(false);
    GameObject* fade = GameObject::Create("Fade");
    fade->transform()->SetParent(content->transform(), false);
    auto* image = fade->AddComponent<Image>();
    // Opaque on purpose: the start-up test expects alpha 0, which shows that the changer resets
    // the alpha itself and leaves the colour alone.
    image->color(Color(0.0f, 0.0f, 0.0f, 1.0f));
    // The fields are filled only after AddComponent returns, so they still hold their defaults
    // while the component is being added. StartIn steps a frame before a test looks at the
    // overlay.
    auto* loading = root->AddComponent<LoadingScene>();
    loading->menu = "menu";
    loading->gameplay = "scene_night";
    loading->content = content->transform();
    loading->fade = image;
    loading->ignoreStart = options.ignoreStart;
    loading->_dontDestroyOnLoad = options.keep;
    return loading;
}

class LoadingSceneTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        auto* menuMusic = DataAsset::CreateInstance<PlayAudioChannelSO>();
        // A looping clip does not run out during a test, so when the "Music" channel falls silent
        // something has stopped it.
        menuMusic->Clip = Clip("menu theme", 30.0f);
        AudCommonConf loop = Conf("Music");
        loop.Loop = true;
        menuMusic->Confs = {loop};
        Resources::RegisterAsset<AudioController>(
            "AudioController", [menuMusic](AudioController& a) { a.BGMMenu = menuMusic; });
        // "scene_night" brings its own changer and "plain" has none, so the two tell apart an
        // overlay hidden by the new scene's changer from one hidden by a kept changer.
        SceneManager::RegisterScene("scene_night", [] { AddLoadingScene(); });
        SceneManager::RegisterScene("plain", [] { GameObject::Create("plain object"); });
    }
    void StartIn(SceneOptions options = {}) {
        LoadFirstScene("menu", [options] { AddLoadingScene(options); });
        StepFrames(1);
    }
    // Looks the changer up afresh each time because a load may replace it. It needs `content` to
    // be set, so it is not used with a changer made by `instance`; with no changer at all it
    // returns false.
    static bool Shown() {
        LoadingScene* loading = Object::FindObjectOfType<LoadingScene>();
        return loading && loading->content->gameObject()->activeSelf();
    }
    bool MenuMusicPlays() { return Playing("Music") == 1; }
    bool LoadedScene(const std::string& name) {
        return StepUntilTrue([&] { return SceneManager::GetActiveScene().name() == name; }, 120);
    }
};

TEST_F(LoadingSceneTest, TheStartOverlayWaitsOneScaledSecondThenFadesOnRealTime) {
    // Half speed separates the two clocks. The wait of one scaled second ends at 2.0 real seconds,
    // and the 0.3 s fade on real time ends near 2.3, before the check at 2.4. A fade on scaled
    // time would last until 2.6.
    Time::timeScale(0.5f);
    StartIn();
    LoadingScene* loading = LoadingScene::instance();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(loading->fade->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(loading->fade->color().a, 0.0f);
    EXPECT_FLOAT_EQ(loading->fade->color().r, 0.0f);
    const float start = Time::realtimeSinceStartup();
    StepUntil(start + 1.95f);  // one scaled second is two real ones
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(loading->fade->color().a, 0.0f);
    StepUntil(start + 2.15f);
    EXPECT_GT(loading->fade->color().a, 0.0f);
    EXPECT_LT(loading->fade->color().a, 1.0f);
    StepUntil(start + 2.4f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(loading->fade->gameObject()->activeSelf());
}

TEST_F(LoadingSceneTest, IgnoreStartShowsNoOverlay) {
    StartIn({.ignoreStart = true});
    EXPECT_FALSE(Shown());
    StepFrames(120);
    EXPECT_FALSE(Shown());
}

TEST_F(LoadingSceneTest, LoadGameStopsTheMenuMusicOnceLoadedAndLoadMenuDoesNot) {
    StartIn();
    // Lets the start overlay finish, so the overlay seen after LoadGame belongs to the load.
    StepFrames(100);
    AudioController::Instance()->PlayBGMMenu();
    LoadingScene::instance()->LoadGame();
    EXPECT_TRUE(Shown());
    StepFrames(1);
    // The request alone does not stop the music; it plays on until the new scene is active.
    EXPECT_TRUE(MenuMusicPlays());
    ASSERT_TRUE(LoadedScene("scene_night"));
    EXPECT_FALSE(MenuMusicPlays());
    // The new scene's changer shows its own overlay and hides it.
    EXPECT_TRUE(Shown());
    StepFrames(100);
    EXPECT_FALSE(Shown());

    AudioController::Instance()->PlayBGMMenu();
    LoadingScene::instance()->LoadMenu();
    ASSERT_TRUE(LoadedScene("menu"));
    // Gives a late stop time to act before the music is checked.
    StepFrames(10);
    EXPECT_TRUE(MenuMusicPlays());
}

TEST_F(LoadingSceneTest, OnlyTheLatestOfTwoLoadsChecksTheMenuMusic) {
    StartIn();
    AudioController::Instance()->PlayBGMMenu();
    LoadingScene* loading = LoadingScene::instance();
    loading->LoadGame();
    StepFrames(1);
    // Asked for while the first load is still pending. LoadGame's check would stop the music, so
    // the music still playing at the end shows that only the check for LoadMenu, the later load,
    // counted.
    loading->LoadMenu();
    StepFrames(120);
    EXPECT_TRUE(MenuMusicPlays());
    EXPECT_FALSE(LoggedError(""));
}

TEST_F(LoadingSceneTest, AChangerMadeByInstanceWithoutOverlayPartsStillLoads) {
    LoadFirstScene("start", [] { GameObject::Create("nothing"); });
    StepFrames(1);
    // The scene has no changer, so `instance` creates one. Its content and fade are unset, and the
    // scene to load has to be given by hand.
    LoadingScene* made = LoadingScene::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "LoadingScene");
    made->gameplay = "plain";
    made->LoadGame();
    EXPECT_TRUE(LoadedScene("plain"));
    StepFrames(120);
    EXPECT_FALSE(LoggedError(""));
}

TEST_F(LoadingSceneTest, AChangerKeptAcrossLoadsHidesItsOverlayWhenTheLoadEnds) {
    StartIn({.keep = true});
    StepFrames(100);
    ASSERT_FALSE(Shown());
    LoadingScene* kept = LoadingScene::instance();
    kept->LoadScene("plain");
    EXPECT_TRUE(Shown());
    ASSERT_TRUE(LoadedScene("plain"));
    EXPECT_TRUE(Shown());
    // "plain" has no changer of its own, so the kept one must hide the overlay: one second of
    // waiting plus the 0.3 s fade gives the 1.3 s expected.
    const float start = Time::time();
    ASSERT_TRUE(StepUntilTrue([] { return !Shown(); }, 200));
    EXPECT_NEAR(Time::time() - start, 1.3f, 0.1f);

    // The next scene's own changer is a duplicate and goes; the kept one still hides.
    kept->LoadGame();
    ASSERT_TRUE(LoadedScene("scene_night"));
    // Leaves time for the duplicate from the new scene to be removed before the changers are
    // counted.
    StepFrames(2);
    EXPECT_EQ(LoadingScene::instance(), kept);
    EXPECT_EQ(Object::FindObjectsOfType<LoadingScene>().size(), 1u);
    EXPECT_TRUE(kept->content->gameObject()->activeSelf());
    StepFrames(100);
    EXPECT_FALSE(kept->content->gameObject()->activeSelf());
}

}  // namespace
