/*
 * Runs the ads demo screen against a recording core and checks, button by button, which core calls
 * and log lines result. Most tests build the real demo scene and find its buttons by name under
 * Canvas/Demo. Showing an interstitial or a rewarded ad only starts it; the finishing log line
 * comes a frame after a flag is set on the facade. Other tests cover empty placements, a screen
 * with no native panel and a run with no facade at all.
 */
#include "devtools/testscreens/AdsDemoUI.h"

#include <gtest/gtest.h>

#include "ads/library/native/NativeUIManager.h"
#include "devtools/testscreens/TestScreens.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "tests/devtools/DevtoolsFixture.h"

namespace devtools_test {
namespace {

using VQ_Library::NET::Native_custom::NativeUIManager;

// Has "play" as its one listed interstitial placement; the other formats are simply enabled.
constexpr const char* kConfig = R"({
  "interstitial": {"isEnable": true, "posInfos": [{"pos": "play", "isShow": true}]},
  "rewarded": {"isEnable": true}, "banner": {"isEnable": true}, "mrec": {"isEnable": true}})";

class AdsDemoUITest : public DevtoolsTest {
protected:
    // The flag is set after the base call, so the base settings cannot undo it. With manual start
    // the interstitial is left for the RequestInterstitial button, which is expected to cause
    // InitializeFAAds:play.
    void ConfigureAsset(VQ_Library::NET::NetConfigsSO& asset) override {
        DevtoolsTest::ConfigureAsset(asset);
        asset.IsInitFAManually = true;
    }
    // The demo scene as its builder makes it, started.
    AdsDemoUI* BuildScreen() {
        VQ_Library::DEBUG::BuildAdsDemoScene();
        StepFrames(1);
        return Object::FindObjectOfType<AdsDemoUI>();
    }
    // Invokes the click handlers directly, past layout and pointer input. A failed ASSERT here
    // returns from this helper only, so the calling test carries on with its next line.
    static void Press(const std::string& name) {
        GameObject* o = InputSimulator::Find("Canvas/Demo/" + name);
        ASSERT_NE(o, nullptr) << name;
        o->GetComponent<Button>()->onClick.Invoke();
    }
    static bool Logged(const std::string& line) {
        return Debug::CapturedContains(LogType::Log, line);
    }
};

TEST_F(AdsDemoUITest, EveryButtonCallsTheFacadeAndSaysWhatItDid) {
    AdsManager* facade = StartWith(kConfig);
    AdsDemoUI* demo = BuildScreen();
    ASSERT_NE(demo, nullptr);

    // Taps land on the laid-out buttons.
    ASSERT_TRUE(InputSimulator::Tap("Canvas/Demo/ShowBanner"));
    // A simulated tap goes through the input system and needs frames to arrive, unlike Press
    // below, which takes effect at once.
    StepFrames(3);
    EXPECT_EQ(core->calls, (std::vector<std::string>{"ShowBanner"}));
    EXPECT_TRUE(Logged("[Demo] ShowBanner called"));

    // A null log means that the button has no line of its own to check at this point.
    struct Case {
        const char* button;
        std::vector<std::string> calls;
        const char* log;
    };
    // The placement "play" comes from the input as the scene builder filled it. ShowInterstitial
    // asks for readiness before it shows, and the two check buttons reach the facade without any
    // recorded core call.
    const Case cases[] = {
        {"RequestInterstitial", {"InitializeFAAds:play"}, nullptr},
        {"CheckInterstitial", {}, "[Demo] Interstitial ready: True"},
        {"ShowInterstitial", {"IsFAReady:play", "ShowFA:play"}, nullptr},
        {"ShowReward", {"ShowRewarded"}, nullptr},
        {"HideBanner", {"HiddenBanner"}, "[Demo] HideBanner called"},
        {"DestroyBanner", {"DestroyBanner"}, "[Demo] DestroyBanner called"},
        {"ShowMrec", {"ShowMrec"}, "[Demo] ShowMrec called"},
        {"HideMrec", {"HiddenMrec"}, "[Demo] HideMrec called"},
        {"DestroyMrec", {"DestroyMrec"}, "[Demo] DestroyMrec called"},
        {"CheckAppOpenReady", {}, "[Demo] IsOpenAppReady: True"},
    };
    for (const Case& c : cases) {
        // Cleared for each button so that the comparison is exact: an extra call fails the case as
        // much as a missing one.
        core->calls.clear();
        Press(c.button);
        EXPECT_EQ(core->calls, c.calls) << c.button;
        if (c.log) {
            EXPECT_TRUE(Logged(c.log)) << c.button;
        }
    }
    EXPECT_EQ(AdsManager::LastRewardedPos, "reward");
    // Both ads are still pending from the loop above. The flags end them, and the next frame runs
    // the two completion handlers.
    facade->isFAHidden = true;
    facade->isGetReward = true;
    StepFrames(1);
    EXPECT_TRUE(Logged("[Demo] Interstitial ad finished."));
    EXPECT_TRUE(Logged("[Demo] Reward granted."));
    EXPECT_FALSE(Debug::CapturedContains(LogType::Warning, "[Demo] AdsCore null"));

    // The native panel: bound to the typed placement by the request.
    Press("RequestNative");
    // The request alone binds the panel to its placement, so this is checked before the panel is
    // shown.
    EXPECT_EQ(demo->nativeUI->Pos(), "NA_menu");
    Press("ShowNative");
    Press("RefreshNative");
    Press("FinishNative");
    StepFrames(1);
    for (const char* line :
         {"[Demo] ShowNative called", "[Demo] RefreshNative called", "[Demo] FinishNative called"})
        EXPECT_TRUE(Logged(line)) << line;
}

TEST_F(AdsDemoUITest, AnEmptyPlacementWarnsAndCallsNothing) {
    // The formats are enabled here, so an empty call list comes from the placement check and not
    // from a disabled format.
    StartWith(kConfig);
    AdsDemoUI* demo = BuildScreen();
    demo->interstitialPosInput->text("");
    demo->rewardPosInput->text("");
    demo->nativePosInput->text("");
    for (const char* b : {"RequestInterstitial", "CheckInterstitial", "ShowInterstitial",
                          "ShowReward", "RequestNative"})
        Press(b);
    EXPECT_TRUE(core->calls.empty());
    EXPECT_EQ(demo->nativeUI->Pos(), "");
    for (const char* w : {"[Demo] Interstitial pos is empty.", "[Demo] Rewarded pos is empty.",
                          "[Demo] Native pos is empty."})
        EXPECT_TRUE(Debug::CapturedContains(LogType::Warning, w)) << w;
    // An empty placement must stop the check button before it logs any answer, be it True or
    // False.
    EXPECT_FALSE(Logged("[Demo] Interstitial ready"));
}

TEST_F(AdsDemoUITest, WithoutANativePanelTheNativeButtonsAreNotWired) {
    GameObject* o = GameObject::Create("Demo");
    // Kept inactive while the fields are assigned, so that the screen wires its buttons with the
    // final references. The native panel is left unset on purpose.
    o->SetActive(false);
    AdsDemoUI* demo = o->AddComponent<AdsDemoUI>();
    Button* buttons[4];
    for (Button*& b : buttons) b = GameObject::Create("B")->AddComponent<Button>();
    demo->nativePosInput = Input("NA_menu");
    demo->requestNativeBtn = buttons[0];
    demo->showNativeBtn = buttons[1];
    demo->refreshNativeBtn = buttons[2];
    demo->finishNativeBtn = buttons[3];
    demo->showMrecBtn = GameObject::Create("Mrec")->AddComponent<Button>();  // no target
    o->SetActive(true);
    StepFrames(1);
    // The count is read rather than the button clicked: with no native panel a listener would have
    // nothing to act on.
    for (Button* b : buttons) EXPECT_EQ(b->onClick.listenerCount(), 0);
    EXPECT_EQ(demo->showMrecBtn->onClick.listenerCount(), 0);
}

TEST_F(AdsDemoUITest, WithoutTheFacadeItLogsAdsCoreNullAndCarriesOn) {
    // StartWith is not called, so the scene runs without a facade. The native buttons are left out
    // because they work on the panel.
    BuildScreen();
    for (const char* b : {"RequestInterstitial", "CheckInterstitial", "ShowInterstitial",
                          "ShowReward", "ShowBanner", "HideBanner", "DestroyBanner", "ShowMrec",
                          "HideMrec", "DestroyMrec", "CheckAppOpenReady"})
        Press(b);
    // Lets completions that wait for a frame arrive before the logs are read.
    StepFrames(2);
    EXPECT_TRUE(Debug::CapturedContains(LogType::Warning, "[Demo] AdsCore null"));
    EXPECT_TRUE(Logged("[Demo] Interstitial ad finished."));  // a refusal still completes
    EXPECT_TRUE(Logged("[Demo] IsOpenAppReady: False"));
    EXPECT_FALSE(Logged("[Demo] Reward granted."));
}

}  // namespace
}  // namespace devtools_test
