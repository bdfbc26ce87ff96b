/*
 * Runs the whole launch over simulated services, from the loading screen through the onboarding
 * steps to the menu, and checks the result in the trace. A test adjusts the profile or layout,
 * calls Boot with a custom configuration, then steps frames and taps buttons until an event, an
 * object or a scene load appears. Timing checks add the configuration fetch to the length of the
 * loading bar. Funnel events and interstitial placements are compared as whole ordered lists, so
 * an extra, missing or swapped entry fails.
 */
#include "launch/GameSplash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/library/native/NativeUIManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "launch/SplashTracking.h"
#include "launch/StepIntro.h"
#include "launch/StepSelectAge.h"
#include "tests/launch/LaunchFixture.h"

namespace launch_test {
namespace {

using Strings = std::vector<std::string>;
using WendoLib::Scripts::Common::CommonRemoteConfig;
using WendoLib::Splash::SplashTracking;

const std::string kAge = "Canvas/Steps/AgeLeft";
const std::string kIntro = "Canvas/Steps/Intro";

TEST_F(LaunchFlowTest, FullOnboardingSendsTheFunnelInOrderAndHandsOverWithTheLastInterstitial) {
    Boot(kOnboarding);
    ASSERT_TRUE(UntilEvent("fn_policy_show"));
    const float ageShown = Time::realtimeSinceStartup();
    // fetched after about 0.5 s, then 3 s of bar
    EXPECT_NEAR(ageShown, 3.6f, 0.4f);
    // Param returns only text values, so this also requires the duration to be sent as a string.
    EXPECT_EQ(Param("fn_loading_end", "loading_duration").has_value(), true);

    Tap(kAge + "/Policy");  // the button shows 1 s later (unscaled)
    const std::string ageNext = kAge + "/Buttons/ScreenButtonBottom";
    ASSERT_TRUE(UntilActive(ageNext, 2.0f));
    EXPECT_GE(Time::realtimeSinceStartup() - ageShown, 1.0f);
    Tap(ageNext);
    ASSERT_TRUE(UntilActive(kIntro, 1.0f));
    // The step was left by a tap and not by its timer, hence "0".
    EXPECT_EQ(Param("fn_policy_end", "is_auto_close"), "0");

    const std::string introNext = kIntro + "/Buttons/TextOnlyBottomRight";
    // Only the first two pages are handled here; the third needs a check in the very frame of its
    // request.
    for (int page = 0; page < 2; ++page) {
        ASSERT_TRUE(UntilActive(introNext, 3.0f)) << page;
        Tap(introNext);
    }
    // The last page: the menu starts loading in the frame of the completion request.
    ASSERT_TRUE(UntilActive(introNext, 3.0f));
    // Taps without the fixture's Tap, which would step three more frames and could run past the
    // moment before the menu starts loading.
    ASSERT_TRUE(InputSimulator::Tap(introNext));
    LoadingScene* changer = SingletonMono<LoadingScene>::instance();
    ASSERT_FALSE(changer->loadRoutine.isRunning());
    // Stops at the first frame in which the completion request is the latest one. The list already
    // holds the launch and earlier intro requests, so back() has an element to read.
    ASSERT_TRUE(StepUntilTrue(
        [] { return Placements(InterRequests()).back() == "complete_all_step"; }, 10));
    EXPECT_TRUE(changer->loadRoutine.isRunning());
    ASSERT_TRUE(StepUntilTrue([] { return SceneLoad("scene_menu").has_value(); }, 300));

    EXPECT_EQ(FunnelEvents(),
              (Strings{"fn_loading_start", "fn_loading_end", "fn_policy_show", "fn_policy_end",
                       "fn_onboarding_01_show", "fn_onboarding_01_next", "fn_onboarding_02_show",
                       "fn_onboarding_02_next", "fn_onboarding_03_show", "fn_onboarding_03_next"}));
    const auto requests = InterRequests();
    // Each intro page asks under its own index, and the completion comes after the request of the
    // last page.
    EXPECT_EQ(Placements(requests), (Strings{"launch_fa", "next_step_intro_0", "next_step_intro_1",
                                             "next_step_intro_2", "complete_all_step"}));
    EXPECT_EQ(platform::analytics::UserProperties()["test_segment"], "2");
    EXPECT_EQ(platform::analytics::UserProperties()["current_game"], "1");
    EXPECT_FALSE(AppOpenCaller::IgnoreAppOpenResume);
}

TEST_F(LaunchFlowTest, FetchedWithoutOnboardingRunsTheConfiguredBarAndHandsOverAtOnce) {
    Boot(R"({"Splash": {"loadIntro": false, "testSegment": 7, "timeoutMin": 1}})");
    ASSERT_TRUE(StepUntilTrue([] { return SceneLoad("scene_menu").has_value(); }, 600));
    // The fetch takes 0.5 s and timeoutMin gives a 1 s bar, so the menu loads at about 1.5 s plus
    // a few frames.
    EXPECT_NEAR(SceneLoad("scene_menu")->value("t", 0.0), 1.6, 0.4);
    // Without onboarding the funnel stops at its first event: not even fn_loading_end is sent.
    EXPECT_EQ(FunnelEvents(), (Strings{"fn_loading_start"}));
    EXPECT_EQ(platform::analytics::UserProperties()["test_segment"], "7");
    EXPECT_TRUE(InterRequests().empty());
}

TEST_F(LaunchFlowTest, ConfigurationThatNeverArrivesGivesTheFallbackBarAndNoFunnel) {
    profile.remoteConfig.fetchLatency = 1000;  // the fetch never ends in this run
    Boot(kOnboarding);
    StepUntil(16.0f);
    // The menu is due at 5 + 12 = 17 s, so at 16 s it must still be absent. The 120 frames below
    // reach to about 18 s.
    EXPECT_FALSE(SceneLoad("scene_menu").has_value());  // 5 s wait + 12 s bar
    ASSERT_TRUE(StepUntilTrue([] { return SceneLoad("scene_menu").has_value(); }, 120));
    EXPECT_NEAR(SceneLoad("scene_menu")->value("t", 0.0), 17.0, 0.3);
    EXPECT_TRUE(FunnelEvents().empty());
    EXPECT_EQ(CommonRemoteConfig::instance()->fetchComplete, false);
    EXPECT_EQ(SplashTracking::CurrentGame(), 0);
}

TEST_F(LaunchFlowTest, WithoutAConfigurationClientTheRoadCountsAsNotFetched) {
    Boot(kOnboarding);
    // The client went away before the loading screen could read it.
    Object::Destroy(RemoteConfig::Ins()->gameObject());
    ASSERT_TRUE(StepUntilTrue([] { return SceneLoad("scene_menu").has_value(); }, 1200));
    EXPECT_NEAR(SceneLoad("scene_menu")->value("t", 0.0), 17.0, 0.3);
    EXPECT_TRUE(InterRequests().empty());
}

// A configuration without the launch record, or with nothing the scene can run.
TEST_F(LaunchFlowTest, AConfigurationWithoutRunnableStepsHandsOver) {
    struct Case {
        const char* custom;
        double menuAt;
        const char* segment;
    };
    // The first case has no Splash record, so the 12 s fallback bar follows the 0.5 s fetch: 12.5
    // s. The other two set a 1 s bar and give 0.5 + 1 = 1.5 s; their step lists hold nothing that
    // runs. No case names a testSegment, so the property is "0".
    for (const Case& c : {Case{R"({"CommonConfig": {"isProduct": true}})", 12.5, "0"},
                          Case{R"({"Splash": {"loadIntro": true, "timeoutMin": 1,
                                 "splashConfigs": [{"type": "Reward"}, {"type": "Language"}]}})",
                               1.5, "0"},
                          Case{R"({"Splash": {"loadIntro": true, "timeoutMin": 1,
                                 "splashConfigs": []}})",
                               1.5, "0"}}) {
        SCOPED_TRACE(c.custom);
        // Load times count from the start of the engine, so each case needs a fresh one. SetUp
        // also assigns the server map anew, which drops the custom_config of the case before. The
        // test framework makes the first SetUp and the last TearDown call itself.
        TearDown();
        SetUp();
        Boot(c.custom);
        ASSERT_TRUE(StepUntilTrue([] { return SceneLoad("scene_menu").has_value(); }, 1200));
        EXPECT_NEAR(SceneLoad("scene_menu")->value("t", 0.0), c.menuAt, 0.5);
        EXPECT_EQ(platform::analytics::UserProperties()["test_segment"], c.segment);
        EXPECT_EQ(FunnelEvents(), (Strings{"fn_loading_start"}));
    }
}

// The fallback bar began without a parsed configuration; the steps still run when it has come
// by the end of the bar.
TEST_F(LaunchFlowTest, TheEndOfTheBarReadsTheConfigurationAgain) {
    profile.remoteConfig.fetchLatency = 1000;
    Boot(kOnboarding);
    StepUntil(8.0f);
    // At 8 s the 5 s wait is over and the fallback bar is running, from 5 s to 17 s.
    EXPECT_FLOAT_EQ(splash->loadDuration, 12.0f);
    // Puts the parsed record and both fetch flags in place by hand, as the fetch itself will not
    // end. The bar keeps its length, so the first step still appears at 17 s and not earlier.
    CommonRemoteConfig::CustomConfigValue =
        WendoLib::Scripts::Common::CustomConfigReader::Read(kOnboarding).splash;
    CommonRemoteConfig::instance()->fetchComplete = true;
    RemoteConfig::Ins()->isDataFetched = true;
    ASSERT_TRUE(UntilEvent("fn_policy_show", 12.0f));
    EXPECT_NEAR(Time::realtimeSinceStartup(), 17.0f, 0.3f);
    EXPECT_EQ(Placements(InterRequests()), (Strings{"launch_fa"}));
}

TEST_F(LaunchFlowTest, ALateLoadingNativeDoesNotShowOverTheSteps) {
    // The loading native's waterfall answers only after the steps have begun.
    for (const char* unit : {"n_hi", "n_me", "n_all"}) profile.ads.Unit("native", unit).latency = 8;
    Boot(kOnboarding);
    ASSERT_TRUE(UntilEvent("fn_policy_show"));
    StepUntil(14.0f);
    EXPECT_FALSE(splash->native->ShowingAd());
    // The loading object is still active, so the check above does not pass merely because that
    // object was switched off.
    EXPECT_TRUE(splash->loading->activeSelf());
}

TEST_F(LaunchFlowTest, TheBarShowsTruncatedProgressAndAtMostFourteenMessages) {
    Boot("");
    StepFrames(2);
    // Stops the screen's own routines so that only the loop below advances the bar, one call for
    // each frame.
    splash->StopAllRoutines();
    splash->loadDuration = 2;
    splash->currentTime = 0;
    splash->loadingBar->fillAmount(0);
    std::vector<std::string> messages;
    // 2000 frames are about 33 s, far beyond the 2 s bar, so the target reaches 1 and the fill has
    // long to follow it.
    for (int frame = 0; frame < 2000; ++frame) {
        splash->HandleLoadingProgress();
        // A text is stored only when it differs from the one before, so the list counts changes
        // and not frames.
        if (messages.empty() || messages.back() != splash->loadingText->text())
            messages.push_back(splash->loadingText->text());
        const float fill = splash->loadingBar->fillAmount();
        // The cast cuts off the fraction: a fill of 0.129 reads "12%".
        ASSERT_EQ(splash->currentProgressTxt->text(),
                  std::to_string(static_cast<int>(fill * 100.0f)) + "%");
        ASSERT_LE(splash->currentProgress, splash->targetProgress + 1e-6f);
        StepFrames(1);
    }
    EXPECT_FLOAT_EQ(splash->targetProgress, 1.0f);
    EXPECT_LE(messages.size(), 15u);
    EXPECT_EQ(messages.back(), "Finalizing game setup...");
    EXPECT_LT(splash->loadingBar->fillAmount(), 1.0f);  // chased, never rounded up
}

// The completion as a native chain: the one panel the configuration names shows over the last
// page, counts down on game time, and its close button hands over to the menu; no interstitial
// is asked for the completion.
TEST_F(LaunchFlowTest, ANativeChainCompletionShowsItsPanelAndHandsOverAtItsClose) {
    // The new placement has to be in both documents: ads_config switches it on and the native
    // configuration gives its units.
    nlohmann::json ads = nlohmann::json::parse(kAdsConfig);
    ads["native"]["posInfos"].push_back({{"pos", "complete_all_step"}, {"isEnable", true}});
    nlohmann::json natives = nlohmann::json::parse(kNativeConfig);
    natives["unitInfos"].push_back({{"pos", "complete_all_step"},
                                    {"idHighPrice", "n_hi"},
                                    {"idMediumPrice", "n_me"},
                                    {"idAllPrice", "n_all"}});
    profile.remoteConfig.server["ads_config"] = ads.dump();
    profile.remoteConfig.server["admob_native_config"] = natives.dump();
    // Registers the local asset again with the same texts, so that it agrees with the server. The
    // lambda refers to ads and natives, which live until the end of the test body.
    Resources::RegisterAsset<NetConfigsSO>(NetConfigsSO::kPath, [&](NetConfigsSO& a) {
        a.SetupAdType = InitNetType::RemoteConfigs;
        a.adsConfigsAndroid = ads.dump();
        a.adCoreConfigsAndroid = AdCoreConfigs(kCoreConfig, "", "", "", natives.dump());
    });
    nlohmann::json custom = nlohmann::json::parse(kOnboarding);
    custom["Splash"]["completeAdsType"] = "NA";
    // A single step with a single page, so one tap on its button leads straight to the completion.
    custom["Splash"]["splashConfigs"] = nlohmann::json::array({{{"type", "Intro"}}});
    custom["Splash"]["introConfig"]["tutorialCount"] = 1;
    custom["AdsConfig"]["naInterConfigs"] = nlohmann::json::array(
        {{{"isEnabled", true}, {"pos", {"complete_all_step"}}, {"displayName", {"NativeFull_0"}}}});
    // Has to match the displayName above, and has to be set before Boot, because the layout is
    // passed on when the first scene is built.
    layout.chainPanels = {"NativeFull_0"};
    layout.chainCloseTime = 2.0f;
    Boot(custom.dump());

    const std::string panel = "Canvas/NativeEnd/NativeFull_0";
    const std::string introNext = kIntro + "/Buttons/TextOnlyBottomRight";
    ASSERT_TRUE(UntilActive(introNext, 20.0f));
    // Find gives null for an inactive object, so this means the panel is not showing yet.
    EXPECT_EQ(InputSimulator::Find(panel), nullptr);
    Tap(introNext);
    ASSERT_NE(InputSimulator::Find(panel), nullptr);
    auto* ad =
        InputSimulator::Find(panel + "/Native")->GetComponent<Native_custom::NativeUIManager>();
    EXPECT_TRUE(ad->ShowingAd());
    // Read from the game clock and not from real time, since the countdown of the close button
    // runs on it.
    const float shown = Time::time();
    EXPECT_EQ(InputSimulator::Find(panel + "/Close"), nullptr);
    ASSERT_TRUE(UntilActive(panel + "/Close", 3.0f));
    EXPECT_NEAR(Time::time() - shown, 2.0f, 0.1f);
    // The menu has to wait for the close button, even once that button is visible.
    EXPECT_FALSE(SceneLoad("scene_menu").has_value());

    Tap(panel + "/Close");
    EXPECT_EQ(InputSimulator::Find(panel), nullptr);
    ASSERT_TRUE(StepUntilTrue([] { return SceneLoad("scene_menu").has_value(); }, 300));
    // The request list ends with the intro page: complete_all_step is missing although the ads
    // configuration has an interstitial for it.
    EXPECT_EQ(Placements(InterRequests()), (Strings{"launch_fa", "next_step_intro_0"}));
}

}  // namespace
}  // namespace launch_test
