/*
 * Runs the settings popup on real preferences, audio, camera and time scale, with a recorded ad
 * core behind it. On its first frame the popup applies the stored or default settings and closes
 * itself; reopening it slows the game, and resume or the menu button sets the time scale again.
 * Tests that need stored values write them before Popup() and step a frame, because they are
 * applied at that start. Handlers are called directly, apart from the graphic levels, which go
 * through their toggles. Checks compare the stored key with its visible effect, as the two can
 * differ.
 */
#include "world/PopupSetting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/scene/LoadingScene.h"
#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/system/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "packages/slowmo/SlowMotion.h"
#include "tests/ads/library/FacadeFixture.h"
#include "world/GameMisison.h"

namespace {

// The "menu" placement is enabled and both times are zero, so timing doesn't hold the interstitial
// back and the tutorial decides whether it shows.
constexpr const char* kAdsConfig = R"({
  "interstitial": {"isEnable": true, "minTimeInterstitialShow": 0,
                   "posInfos": [{"pos": "menu", "isShow": true, "timeShow": 0}]}
})";

class PopupTest : public ads_test::FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        StartWith(kAdsConfig);
        GameObject* cam = GameObject::Create("MainCamera");
        // The tag makes this the main camera, whose far clip plane shows which graphic level is
        // applied.
        cam->tag("MainCamera");
        camera = cam->AddComponent<Camera>();
        music = GameObject::Create("Music")->AddComponent<AudioSource>();
    }

    // The popup as the scene has it: shown, with its switches, sliders, props and toggles
    // bound to its handlers.
    PopupSetting* Popup() {
        GameObject* root = RectTransform::Create("PopupSetting")->gameObject();
        popup = root->AddComponent<PopupSetting>();
        auto part = [&](const char* name) {
            return RectTransform::Create(name, root->transform())->gameObject();
        };
        popup->vibrateOn = part("VibrateOn");
        popup->vibrateOff = part("VibrateOff");
        popup->musicSld = part("Music")->AddComponent<Slider>();
        popup->soundSld = part("Sound")->AddComponent<Slider>();
        popup->musicSouce = music;
        popup->items = GameObject::Create("Items");
        const char* handlers[] = {"OnValueChangeLow", "OnValueChangeMedium", "OnValueChangeHigh"};
        for (int i = 0; i < 3; ++i) {
            Toggle* toggle = part(handlers[i])->AddComponent<Toggle>();
            // The toggle is switched off silently before its handler is bound, so a toggle found
            // on later was switched on by the popup or the test.
            toggle->SetIsOnWithoutNotify(false);
            // Handlers are bound by name, and the position in the array ties toggle, handler and
            // level together: index 0 is low, 2 is high.
            toggle->onValueChanged.AddPersistentListener(popup, handlers[i]);
            popup->graphicLevels[i] = toggle;
        }
        return popup;
    }
    // Needed after the first frame, in which the popup hides itself; the added frame lets the
    // opening take effect.
    void Open() {
        popup->gameObject()->SetActive(true);
        StepFrames(1);
    }
    int Shown(const std::string& pos) const {
        return static_cast<int>(
            std::count(core->calls.begin(), core->calls.end(), "ShowFA:" + pos));
    }

    Camera* camera = nullptr;
    AudioSource* music = nullptr;
    PopupSetting* popup = nullptr;
};

TEST_F(PopupTest, AFreshInstallStartsLowQuietWithVibrationAndClosesTheShownPopup) {
    Popup();
    StepFrames(1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 100.0f);
    EXPECT_FALSE(popup->items->activeSelf());
    EXPECT_TRUE(popup->graphicLevels[0]->isOn());
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    EXPECT_FLOAT_EQ(popup->musicSld->value(), 0.5f);
    EXPECT_FLOAT_EQ(popup->soundSld->value(), 0.5f);
    EXPECT_TRUE(popup->vibrate);
    EXPECT_TRUE(popup->vibrateOn->activeSelf());
    EXPECT_FALSE(popup->vibrateOff->activeSelf());
}

TEST_F(PopupTest, StoredSettingsAreAppliedAtStart) {
    // The values differ from those of a fresh install (0.5, 0.5, level 0, vibration on), so
    // falling back to a default would fail.
    Preferences::SetFloat("music", 0.3f);
    Preferences::SetFloat("sound", 0.9f);
    Preferences::SetInt("graphic", 2);
    Preferences::SetInt("vibrate", 0);
    Popup();
    StepFrames(1);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.9f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 300.0f);
    EXPECT_TRUE(popup->items->activeSelf());
    EXPECT_TRUE(popup->graphicLevels[2]->isOn());
    EXPECT_FALSE(popup->vibrateOn->activeSelf());
    EXPECT_TRUE(popup->vibrateOff->activeSelf());
}

TEST_F(PopupTest, EachHandlerStoresItsKeyAndTheMusicIsCapped) {
    Popup();
    StepFrames(1);
    // The key keeps the chosen 0.8 while the source plays at 0.5, the cap. Below the cap, 0.2
    // passes through unchanged.
    popup->OnMusicChangeValue(0.8f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("music"), 0.8f);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    popup->OnMusicChangeValue(0.2f);
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
    popup->OnSoundChangeValue(0.7f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("sound"), 0.7f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.7f);
    popup->OnVibrationChange(false);
    EXPECT_EQ(Preferences::GetInt("vibrate", 1), 0);
    EXPECT_TRUE(popup->vibrateOff->activeSelf());

    // The graphic table, through the toggles; switching one off changes nothing.
    popup->graphicLevels[0]->SetIsOnWithoutNotify(false);
    struct Level {
        int index;
        float farClip;
        bool items;
    };
    // Level 0 comes last so that its props-off result is a change from level 2. Its toggle was on
    // from the start and had to be cleared first, or switching it on would be no change.
    for (const Level& l : {Level{1, 150, true}, Level{2, 300, true}, Level{0, 100, false}}) {
        popup->graphicLevels[l.index]->isOn(true);
        EXPECT_EQ(Preferences::GetInt("graphic", -1), l.index);
        EXPECT_FLOAT_EQ(camera->farClipPlane(), l.farClip);
        EXPECT_EQ(popup->items->activeSelf(), l.items);
        // The handler also hears the toggle go off; it has to ignore that, or the level just
        // chosen would be replaced.
        popup->graphicLevels[l.index]->isOn(false);
        EXPECT_EQ(popup->graphicLevel, l.index);
    }
}

TEST_F(PopupTest, AStoredGraphicLevelOutsideTheTableReadsAsTheNearest) {
    // The table ends at index 2, so 7 is pulled down to 2 and gives the far clip of 300.
    Preferences::SetInt("graphic", 7);
    Popup();
    StepFrames(1);
    EXPECT_EQ(popup->graphicLevel, 2);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 300.0f);
}

TEST_F(PopupTest, OpeningPausesToAFifthOfATenthAndResumeRestoresTheScaleItFound) {
    Popup();
    StepFrames(1);
    // The slow scale is set after the first frame, which leaves the scale at 1, and before Open,
    // which saves what it finds.
    SlowMotion::SetTimeScale(0.2f);
    Open();
    EXPECT_FLOAT_EQ(popup->savedTimeScale, 0.2f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f);
    // The physics step shrinks with the scale: 0.02 x 0.05 = 0.001 while paused, and 0.02 x 0.2 =
    // 0.004 after resume. Left alone, it would make physics coarse in slow motion.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * 0.05f);
    popup->OnResumeClick();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * 0.2f);
}

// Back to the menu: the interstitial "menu" only once the tutorial is done, asked without
// waiting for it, and the menu loads at time scale 1.
class MenuTest : public PopupTest, public ::testing::WithParamInterface<int> {};

TEST_P(MenuTest, TheMenuLoadsAtFullSpeedWithTheMenuAdOnlyAfterTheTutorial) {
    const int firstTut = GetParam();
    SceneManager::RegisterScene("menu_scene", [] { GameObject::Create("menu object"); });
    LoadingScene::instance()->menu = "menu_scene";
    Preferences::SetInt(GameMisison::kFirstTutKey, firstTut);
    Popup();
    StepFrames(1);
    // A scale other than 1 before opening separates this path from resume, which would bring back
    // 0.1.
    SlowMotion::SetTimeScale(0.1f);
    Open();
    // Ad calls made during start and opening are dropped, so the count covers the click alone.
    core->calls.clear();
    popup->OnMenuClick();
    // The parameter doubles as the expected count: 0 means tutorial open and no ad, 1 means done
    // and one ad.
    EXPECT_EQ(Shown("menu"), firstTut);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    // Loading spreads over several frames, so the test polls for the scene and gives up after 240
    // steps.
    EXPECT_TRUE(
        StepUntilTrue([] { return SceneManager::GetActiveScene().name() == "menu_scene"; }, 240));
}

INSTANTIATE_TEST_SUITE_P(FirstTut, MenuTest, ::testing::Values(0, 1));

}  // namespace
