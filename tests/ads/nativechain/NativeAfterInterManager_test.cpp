/*
 * Checks the chain of native ad panels that follows a closed interstitial. The closing event makes
 * the manager stop game time, hide the banner and show the first panel that has an ad; closing a
 * panel leads to the next one, and the end of the chain sets time and banner back and requests the
 * panels again. Tests call StartAds, then Configure, then Build, since the manager requests its
 * panels when it starts. The configuration sits in the static CommonRemoteConfig::adsConfig.
 * Delays are stepped in real time, because game time stands still while a panel is up.
 */
#include "ads/presentation/nativechain/NativeAfterInterManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/presentation/nativechain/UINativeController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/ads/nativechain/NativeFixture.h"

namespace ads_test {
namespace {

using PirelLib::Scripts::Ads::Native::NativeAfterInterManager;
using PirelLib::Scripts::Ads::Native::UINativeController;
using WendoLib::Splash::D_AdsConfig;
using WendoLib::Splash::NativeAfterInterConfig;
using Names = std::vector<std::string>;

class NativeAfterInterManagerTest : public NativeTest {
protected:
    // Positions and panel names are paired by index into steps. The result replaces the static
    // configuration, so it must be called before Build for the manager to find it.
    static void Configure(bool enabled, Names positions, Names names) {
        D_AdsConfig config;
        NativeAfterInterConfig after;
        after.isEnabled = enabled;
        after.nativePosition = std::move(positions);
        after.nativeUIName = std::move(names);
        config.naAfterInter = after;
        CommonRemoteConfig::adsConfig = config;
    }

    // The panels under one parent, each object carrying its native panel and its controller,
    // with a close button and a loading bar as children; then the manager.
    void Build(const Names& panelNames) {
        // Each panel is appended to natives and controllers in the same order, so one index
        // addresses both halves of a panel.
        parent = GameObject::Create("NativeAfterInter");
        for (const std::string& name : panelNames) {
            NativeUIManager* native = AddPanel(name, parent->transform());
            GameObject* object = native->gameObject();
            UINativeController* controller = object->AddComponent<UINativeController>();
            controller->nativeManager = native;
            controller->nativePanel = object;
            GameObject* button = GameObject::Create("Close");
            button->transform()->SetParent(object->transform());
            controller->closeButton = button->AddComponent<Button>();
            GameObject* bar = GameObject::Create("Loading");
            bar->transform()->SetParent(object->transform());
            controller->loadingImage = bar->AddComponent<Image>();
            natives.push_back(native);
            controllers.push_back(controller);
        }
        GameObject* object = GameObject::Create("NativeAfterInterManager");
        // The object is off while the component is added, so the manager already has its parent
        // when it is activated.
        object->SetActive(false);
        manager = object->AddComponent<NativeAfterInterManager>();
        manager->parent = parent;
        object->SetActive(true);
        StepFrames(1);  // Start requests the panels
    }

    // Raising the event directly stands for a closed interstitial, so the tests need no
    // interstitial to be loaded or shown.
    static void InterstitialCloses() {
        VQ_Event::AdmobMediation::Interstitial::OnAdFullScreenContentClosed.Invoke("inter");
    }
    bool OnScreen(int i) const { return natives[i]->gameObject()->activeSelf(); }
    bool CloseShown(int i) const { return controllers[i]->closeButton->gameObject()->activeSelf(); }

    GameObject* parent = nullptr;
    NativeAfterInterManager* manager = nullptr;
    std::vector<NativeUIManager*> natives;
    std::vector<UINativeController*> controllers;
};

TEST_F(NativeAfterInterManagerTest, TwoPanelsShownInTurnWhileTheGameIsStopped) {
    StartAds({"after_1", "after_2"});
    Configure(true, {"after_1", "after_2"}, {"NA_1", "NA_2"});
    Build({"NA_1", "NA_2"});
    EXPECT_TRUE(Logged("[NativeAfterInterManager] Request initial native after_1 for NA_1"));
    ASSERT_TRUE(LoadAll(natives));

    InterstitialCloses();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(Calls("HiddenBanner"), 1);
    EXPECT_TRUE(OnScreen(0));
    EXPECT_FALSE(OnScreen(1));
    EXPECT_FALSE(CloseShown(0));

    // The close button comes after 3 s of real time, with the game stopped.
    StepUntil(Time::realtimeSinceStartup() + 2.9f);
    EXPECT_FALSE(CloseShown(0));
    // An evenly filling bar would stand at 2.9 / 3, about 0.97, just before the button replaces
    // it.
    EXPECT_GT(controllers[0]->loadingImage->fillAmount(), 0.9f);
    StepUntil(Time::realtimeSinceStartup() + 0.2f);
    EXPECT_TRUE(CloseShown(0));
    EXPECT_FALSE(controllers[0]->loadingImage->gameObject()->activeSelf());
    EXPECT_TRUE(OnScreen(0));  // the panel waits for the player

    // The first close hands over to the second panel while time remains stopped. Restoring it
    // between steps would let the game run for a moment behind the ads.
    controllers[0]->closeButton->onClick.Invoke();
    EXPECT_FALSE(OnScreen(0));
    EXPECT_TRUE(OnScreen(1));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // The second panel is given its own wait of just over 3 s before its close button is used.
    StepUntil(Time::realtimeSinceStartup() + 3.1f);
    controllers[1]->closeButton->onClick.Invoke();
    EXPECT_FALSE(OnScreen(1));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // The banner is hidden once at the start and shown once at the end, not once per panel.
    EXPECT_EQ(Calls("ShowBanner"), 1);
    // Both panels used up their ads, so without these requests the next interstitial would find
    // nothing to show.
    EXPECT_TRUE(Logged("[NativeAfterInterManager] Re-request native after_1 for NA_1"));
    EXPECT_TRUE(Logged("[NativeAfterInterManager] Re-request native after_2 for NA_2"));
    ASSERT_TRUE(LoadAll(natives));  // ready for the next interstitial

    // The next close starts again from the first step.
    InterstitialCloses();
    EXPECT_TRUE(OnScreen(0));
}

TEST_F(NativeAfterInterManagerTest, TimeScaleOneAfterwardsNotTheEarlierValue) {
    StartAds({"after_1"});
    Configure(true, {"after_1"}, {"NA_1"});
    Build({"NA_1"});
    ASSERT_TRUE(LoadAll(natives));
    Time::timeScale(0.5f);
    InterstitialCloses();
    // CloseAll ends the chain without waiting for the close button. The scale was 0.5 before the
    // ad and becomes 1, so an earlier slow motion is not brought back.
    controllers[0]->CloseAll();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(NativeAfterInterManagerTest, NoLoadedPanelRestoresTimeAndBannerInTheSameFrame) {
    StartAds({"after_1"});
    Configure(true, {"after_1", "after_2"}, {"NA_1", "NA_missing"});
    Build({"NA_1"});
    InterstitialCloses();  // NA_1 is still loading; NA_missing does not exist
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // The banner is hidden before it turns out that neither step has an ad, so the second call is
    // needed to undo the first. No frame is stepped in between.
    EXPECT_EQ(core->calls, (std::vector<std::string>{"HiddenBanner", "ShowBanner"}));
    EXPECT_TRUE(Logged("[NativeAfterInterManager] All natives finished"));
}

TEST_F(NativeAfterInterManagerTest, OffOrMissingRecordOrOtherAdsStartNothing) {
    StartAds({"after_1"});
    // Variant 0 has no configuration, variant 1 a disabled one, and variant 2 an enabled one in
    // which only other kinds of ads close.
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        CommonRemoteConfig::adsConfig.reset();
        if (variant == 1) Configure(false, {"after_1"}, {"NA_1"});
        if (variant == 2) Configure(true, {"after_1"}, {"NA_1"});
        // The panels of the previous round are destroyed, so their pointers must go; index 0 then
        // means the panel built in this round.
        natives.clear();
        controllers.clear();
        Build({"NA_1"});
        // Only variant 2 loads an ad. With one ready, a chain started by mistake would really put
        // the panel on screen, so the check below means something.
        ASSERT_TRUE(variant != 2 || LoadAll(natives));
        // Calls made during setup are dropped, so the list holds only what the closing events
        // cause.
        core->calls.clear();
        if (variant < 2) {
            InterstitialCloses();
        } else {
            // Enabled, but a rewarded video or a full-screen native closing starts nothing.
            VQ_Event::AdmobMediation::Rewarded::OnAdFullScreenContentClosed.Invoke("rw");
            VQ_Event::Common::FS_OnClose.Invoke();
        }
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        EXPECT_TRUE(core->calls.empty());
        EXPECT_FALSE(OnScreen(0));
        // The old manager must be gone before the next round, or it could answer that round's
        // events as well. The frame lets the destruction take effect.
        Object::Destroy(manager->gameObject());
        Object::Destroy(parent);
        StepFrames(1);
    }
}

// Lists of unequal length run up to the shorter one; a later step on the panel shown is not
// requested while its ad is on screen.
TEST_F(NativeAfterInterManagerTest, ShorterListBoundsTheStepsAndAShownPanelIsNotRequested) {
    StartAds({"after_1", "after_2", "after_3"});
    // Three positions and two names make two steps, after_1 and after_2, both on NA_1. after_3 has
    // no partner and is not tried.
    Configure(true, {"after_1", "after_2", "after_3"}, {"NA_1", "NA_1"});
    Build({"NA_1"});
    ASSERT_TRUE(LoadAll(natives));
    InterstitialCloses();
    ASSERT_TRUE(OnScreen(0));
    // Comparing this ad again 30 frames later shows that preparing the second step did not replace
    // the ad the player is looking at.
    const auto shownAd = natives[0]->CurrentAd();
    EXPECT_TRUE(Logged("stays: its panel is on screen"));
    EXPECT_FALSE(Logged("Preload next native"));
    StepFrames(30);
    EXPECT_EQ(natives[0]->CurrentAd(), shownAd);
    EXPECT_TRUE(natives[0]->ShowingAd());

    controllers[0]->CloseAll();  // step 2's panel has no ad now: skipped, the flow ends
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Logged("Try show native after_2 (NA_1)"));
    EXPECT_FALSE(Logged("Try show native after_3"));
}

TEST_F(NativeAfterInterManagerTest, ControllerClosesAtOnceWithoutAdAndForceCloseEndsQuietly) {
    StartAds({"after_1"});
    // The manager is switched off so that it does not drive the controller; the test sets the
    // queue and the end callback itself.
    Configure(false, {}, {});
    Build({"NA_1"});
    UINativeController* controller = controllers[0];
    int ends = 0;
    controller->onEndAll = [&] { ++ends; };
    // With one name and index 0 nothing remains in the queue, so a step without an ad has no
    // follower and the chain ends at once.
    controller->SetQueue({"after_1"}, 0);
    EXPECT_TRUE(controller->queue.empty());
    controller->ShowCurrent();  // never requested: no ad
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(OnScreen(0));

    natives[0]->Request("after_1");
    ASSERT_TRUE(LoadAll(natives));
    controller->SetQueue({"after_1"}, 0);
    controller->ShowCurrent();
    EXPECT_TRUE(OnScreen(0));
    // The panel disappears but the count stays at 1, so ForceClose does not report an end. Code
    // that relies on onEndAll is not told about it.
    controller->ForceClose();
    EXPECT_FALSE(OnScreen(0));
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace ads_test
