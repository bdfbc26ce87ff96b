/*
 * Drives the static ad facade against a core that records its calls, and checks which requests
 * reach that core, which status line a refusal raises and when callbacks run. A request passes the
 * facade's gates, then goes to the chosen core; its completion or reward is kept until a later
 * frame step sees a flag. Tests play the SDK by setting those flags, the clock and the
 * configuration directly. They therefore depend on order: configure, start the mediation, move the
 * clock, request, then step frames.
 */
#include "ads/library/AdsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/setup/VQ_SETUP.h"
#include "engine/system/Preferences.h"
#include "platform/Services.h"
#include "platform/analytics/Analytics.h"
#include "tests/ads/library/FacadeFixture.h"

namespace ads_test {
namespace {

// "mission" every 30 s (at least 20), "menu" without isShow, "play" listed twice.
constexpr const char* kConfig = R"({
  "typeMediation": 0,
  "interstitial": {
    "isEnable": true, "minTimeInterstitialShow": 20, "decreaseInterTPI": 2.5,
    "posInfos": [
      {"pos": "mission", "isShow": true, "timeShow": 30},
      {"pos": "menu", "timeShow": 5},
      {"pos": "play", "isShow": false, "timeShow": 0},
      {"pos": "play", "isShow": true, "timeShow": 0}
    ]
  },
  "rewarded": {"isEnable": true},
  "banner": {"isEnable": true},
  "openApp": {"isEnable": true},
  "mrec": {"isEnable": true},
  "native": {"isEnable": true}
})";

using AdsManagerTest = FacadeTest;

// Runs ShowInterstitial and reports whether its completion ran (now or later).
struct Request {
    bool result = false;
    // The flag is shared because the facade may keep the completion and run it frames after Ask
    // has returned. The lambda holds its own copy of the pointer, so a late completion never
    // writes to a dead local.
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    bool completed() const { return *done; }
};
Request Ask(const std::string& pos) {
    Request r;
    r.result = AdsManager::ShowInterstitial(pos, [done = r.done] { *done = true; });
    return r;
}

TEST_F(AdsManagerTest, EveryInterstitialRefusalRaisesItsLineAndStillCompletes) {
    AdsManager* facade = StartWith(kConfig);
    // Clock 40 minus last close 30 gives the 10 in the first row, which is below the 30 s interval
    // of "mission".
    StepUntil(40.0f, 0.5f);
    facade->LastTimeAd = 30.0f;  // the last full-screen ad closed 10 s ago

    struct Case {
        std::string pos;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"mission", "Show mission failed => Delta time: 10 < Interval: 30"},
        {"menu", "Show menu failed=> Struct ads disable"},              // entry without isShow
        {"play", "Show play failed=> Struct ads disable"},              // the first entry decides
        {"changehero", "Show changehero failed=> Struct ads disable"},  // not listed
        {"Mission", "Show Mission failed=> Struct ads disable"},        // case counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        // Cleared for each row, so the equality below also proves that one request raises exactly
        // one line.
        status.lines.clear();
        Request r = Ask(c.pos);
        EXPECT_FALSE(r.result);
        EXPECT_TRUE(r.completed());
        EXPECT_EQ(status.lines, std::vector<std::string>{"FA: " + c.line});
        auto traced = Trace::Captured("ad");
        ASSERT_FALSE(traced.empty());
        EXPECT_EQ(traced.back()["op"], "request");
        EXPECT_EQ(traced.back()["format"], "interstitial");
        EXPECT_EQ(traced.back()["placement"], c.pos);
        // The trace carries the bare line; the "FA: " prefix above is added by the fixture's
        // StatusLog.
        EXPECT_EQ(traced.back()["outcome"], c.line);
    }
    EXPECT_TRUE(core->calls.empty());  // the core is never asked on a refusal

    // This flag belongs to the class, not to the facade object, so the test sets it back itself.
    // "mission" is still 10 s after the close, so getting this line and not the interval line
    // shows that the switch is tested before the time.
    AdsManager::ignoreInterstitial = true;
    status.lines.clear();
    EXPECT_TRUE(Ask("mission").completed());
    EXPECT_EQ(status.lines.back(), "FA: Show mission failed => Ignore by script editor");
    AdsManager::ignoreInterstitial = false;

    // The interval is still running here as well, so the format gate also comes before the time
    // test.
    facade->adsConfig.interstitial.isEnable = false;
    EXPECT_TRUE(Ask("mission").completed());
    EXPECT_EQ(status.lines.back(), "FA: Show mission failed => Interstitial is not enable");
}

TEST_F(AdsManagerTest, TheIntervalCountsFromTheLastCloseAndShrinksWithTheInterstitialCount) {
    AdsManager* facade = StartWith(kConfig);
    // Steps of 0.5 are exact in binary floating point, so the clock lands on 29.5 and 30 precisely
    // and the printed numbers can be compared as text.
    StepUntil(29.5f, 0.5f);  // before the first ad the interval counts from start-up
    EXPECT_FALSE(AdsManager::IsInterstitialReady("mission"));
    EXPECT_FALSE(Ask("mission").result);
    EXPECT_EQ(status.lines.back(), "FA: Show mission failed => Delta time: 29.5 < Interval: 30");
    // At exactly 30 s the request passes: the refusal needs the elapsed time to be strictly less
    // than the interval.
    StepUntil(30.0f, 0.5f);
    status.lines.clear();
    EXPECT_TRUE(AdsManager::IsInterstitialReady("mission"));
    EXPECT_TRUE(status.lines.empty());  // readiness raises no status line

    Request shown = Ask("mission");
    EXPECT_TRUE(shown.result);
    EXPECT_FALSE(shown.completed());  // runs when the ad has closed
    // The single IsFAReady entry comes from the show request. The IsInterstitialReady call before
    // it got its answer without asking the core, so a true there does not promise a loaded ad.
    EXPECT_EQ(core->calls, (std::vector<std::string>{"IsFAReady:mission", "ShowFA:mission"}));
    EXPECT_EQ(status.lines,
              std::vector<std::string>{"FA: Call mission => Success request || Ready: True"});
    EXPECT_EQ(AdsManager::LastInterstitialPos, "mission");
    EXPECT_EQ(Trace::Captured("ad").back()["outcome"], "shown");

    // The close handler's work: the interval restarts, the completion runs next frame.
    facade->LastTimeAd = 30.5f;  // the ad closed at 30.5
    facade->isFAHidden = true;
    // One 0.5 s frame takes the clock from 30 to 30.5 and lets the facade see the flag and run the
    // stored completion.
    StepFrames(1, 0.5f);
    EXPECT_TRUE(shown.completed());

    // Four interstitials counted: 30 - 4 x 2.5 = 20, which equals the minimum.
    Preferences::SetInt("Interstitial count", 4);
    // The stored count takes effect on the next request, without a restart: the same placement
    // needed 30 s before and needs 20 s now.
    StepUntil(50.0f, 0.5f);  // 19.5 s after the close at 30.5
    EXPECT_FALSE(Ask("mission").result);
    EXPECT_EQ(status.lines.back(), "FA: Show mission failed => Delta time: 19.5 < Interval: 20");
    Preferences::SetInt("Interstitial count", 8);  // 30 - 20 = 10, below the minimum 20
    // The line still says 20, so the reduction stops at minTimeInterstitialShow however many
    // interstitials were counted.
    EXPECT_FALSE(Ask("mission").result);
    EXPECT_EQ(status.lines.back(), "FA: Show mission failed => Delta time: 19.5 < Interval: 20");
}

TEST_F(AdsManagerTest, TheBreakPlacementNeedsNoEntryAndNoIntervalButIsNeverReady) {
    AdsManager* facade = StartWith(kConfig);
    StepFrames(2);
    facade->LastTimeAd = Time::realtimeSinceStartup();  // an ad closed just now
    // Code that asks for readiness before showing would never show this placement, so it has to be
    // requested directly.
    EXPECT_FALSE(AdsManager::IsInterstitialReady("vq_break_ads"));
    EXPECT_TRUE(Ask("vq_break_ads").result);
    EXPECT_EQ(core->calls.back(), "ShowFA:vq_break_ads");

    facade->adsConfig.interstitial.isEnable = false;  // the format gate still holds
    EXPECT_FALSE(Ask("vq_break_ads").result);
}

TEST_F(AdsManagerTest, ANotReadyCoreOrNoCoreCompletesAtOnce) {
    StartWith(kConfig);
    StepUntil(31.0f, 0.5f);
    // The clock is at 31 s, past the 30 s interval, so the core's answer is the one thing left
    // that can refuse.
    core->faReady = false;
    Request r = Ask("mission");
    EXPECT_FALSE(r.result);
    EXPECT_TRUE(r.completed());
    // The line has the same wording as for a shown ad and differs in the final flag alone. The
    // trace differs more: it holds "shown" on success and this whole line otherwise.
    EXPECT_EQ(status.lines.back(), "FA: Call mission => Success request || Ready: False");
    EXPECT_EQ(Trace::Captured("ad").back()["outcome"],
              "Call mission => Success request || Ready: False");
    EXPECT_EQ(AdsManager::LastInterstitialPos, "");
}

TEST_F(AdsManagerTest, WithoutACoreEveryShowFailsWithItsLine) {
    // The fixture's recording core is attached and listed, but InitMediation is not called, so the
    // facade has not chosen it.
    BuildFacade();
    AdsManager::InitAdsConfig(kConfig);  // configured, but no core chosen
    StepUntil(31.0f, 0.5f);
    Request r = Ask("mission");
    EXPECT_FALSE(r.result);
    EXPECT_TRUE(r.completed());
    bool paid = false;
    EXPECT_FALSE(AdsManager::ShowRewardVideo("", [&] { paid = true; }));
    EXPECT_FALSE(AdsManager::IsRewardedReady());
    AdsManager::ShowBanner();
    AdsManager::ShowMrec(nullptr);
    EXPECT_FALSE(AdsManager::IsMrecReady());
    EXPECT_FALSE(AdsManager::IsOpenAppReady());
    EXPECT_EQ(AdsManager::GetSizeMrec(), Vector2(0.0f, 0.0f));
    // Both rewarded calls report on the rewarded channel. The three banner lines come from
    // ShowBanner, ShowMrec and IsMrecReady, since the MREC calls report on the banner channel.
    // GetSizeMrec returns zero without a line.
    EXPECT_EQ(status.lines,
              (std::vector<std::string>{
                  "FA: Show mission failed => AdCore null", "RW: AdsCore null", "RW: AdsCore null",
                  "BN: AdsCore null", "BN: AdsCore null", "BN: AdsCore null", "AO: AdsCore null"}));
    // Two frames give a wrongly kept reward action the chance to run. Unlike the interstitial
    // completion, a refused reward must not be called at all.
    StepFrames(2);
    EXPECT_FALSE(paid);
}

TEST_F(AdsManagerTest, RewardedVideosPayTheFrameAfterTheRewardAndNeverOnARefusal) {
    AdsManager* facade = StartWith(kConfig);
    int paid = 0;
    core->rwReady = false;
    // The refused action must not be kept: if it were, the reward granted further down could pay
    // twice.
    EXPECT_FALSE(AdsManager::ShowRewardVideo("", [&] { ++paid; }));
    EXPECT_EQ(status.lines.back(), "RW: Rewarded is not ready");

    core->rwReady = true;
    EXPECT_TRUE(AdsManager::ShowRewardVideo("claim", [&] { ++paid; }));
    EXPECT_EQ(core->calls.back(), "ShowRewarded");
    EXPECT_EQ(AdsManager::LastRewardedPos, "claim");
    StepFrames(2);  // closed before the reward: nothing is paid, the action stays pending
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(static_cast<bool>(facade->rwAction));
    // The flag alone pays nothing. The next frame step sees it and runs the pending action on the
    // main thread, which is why paid is still 0 on the following line.
    facade->isGetReward = true;  // the SDK's reward thread
    EXPECT_EQ(paid, 0);
    StepFrames(1);
    EXPECT_EQ(paid, 1);
    // Further frames must not pay again, so the action and the flag have to be used up by the
    // first payment.
    StepFrames(3);
    EXPECT_EQ(paid, 1);

    AdsManager::ignoreReward = true;
    EXPECT_TRUE(AdsManager::IsRewardedReady());
    EXPECT_TRUE(AdsManager::ShowRewardVideo("revive", [&] { ++paid; }));
    EXPECT_EQ(paid, 2);  // at once, without an ad
    EXPECT_EQ(status.lines.back(), "RW: Request revive => Ignore by script editor");
}

TEST_F(AdsManagerTest, EachFrameRunsTheRewardThenTheCompletionThenOneQueuedCallback) {
    AdsManager* facade = StartWith(kConfig);
    std::vector<std::string> order;
    StepUntil(31.0f, 0.5f);
    ASSERT_TRUE(AdsManager::ShowRewardVideo("", [&] { order.push_back("reward"); }));
    ASSERT_TRUE(AdsManager::ShowInterstitial("mission", [&] { order.push_back("closed"); }));
    for (int i = 1; i <= 3; ++i)
        AdsManager::AdsEnqueueCallback([&order, i] { order.push_back("q" + std::to_string(i)); });
    AdsManager::AdsEnqueueCallback({});  // dropped
    // The flags are set after the queue was filled, so the expected order below comes from the
    // frame step itself and not from the order of these calls.
    facade->isFAHidden = true;
    facade->isGetReward = true;

    StepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"reward", "closed", "q1"}));
    StepFrames(1);
    EXPECT_EQ(order.back(), "q2");
    StepFrames(1);
    EXPECT_EQ(order.back(), "q3");
    // Five entries are the reward, the completion and q1 to q3. Had the empty callback been
    // queued, it would have taken a frame of its own.
    StepFrames(2);
    EXPECT_EQ(order.size(), 5u);
    EXPECT_EQ(AdsManager::AdsThreadCallback().Count(), 0u);
}

TEST_F(AdsManagerTest, AQueuedCallbackThatThrowsIsLoggedAndTheNextStillRuns) {
    StartWith(kConfig);
    bool second = false;
    AdsManager::AdsEnqueueCallback([] { throw std::runtime_error("broken handler"); });
    AdsManager::AdsEnqueueCallback([&] { second = true; });
    // One callback runs per frame: the first frame takes the one that throws, the second takes its
    // follower. The exception has to be caught inside the frame step, or the second frame would
    // not be reached.
    StepFrames(2);
    EXPECT_TRUE(LoggedError("[VQ AD] A queued ad callback failed: broken handler"));
    EXPECT_TRUE(second);
}

TEST_F(AdsManagerTest, FormatGatesOfBannerMrecAndNative) {
    AdsManager* facade = StartWith(kConfig);
    AdsManager::ShowBanner();
    AdsManager::HideBanner();
    AdsManager::DestroyBanner();
    AdsManager::ShowMrec(nullptr);
    // The number of arguments picks the core's overload, not the camera's value: a null camera
    // still reaches the variant with a camera.
    AdsManager::ShowMrec(nullptr, nullptr);
    AdsManager::HideMrec();
    AdsManager::DestroyMrec();
    AdsManager::UpdatePos(nullptr);
    EXPECT_EQ(core->calls, (std::vector<std::string>{"ShowBanner", "HiddenBanner", "DestroyBanner",
                                                     "ShowMrec", "ShowMrec:camera", "HiddenMrec",
                                                     "DestroyMrec", "UpdateMrecPos"}));
    EXPECT_TRUE(AdsManager::IsMrecReady());
    EXPECT_TRUE(AdsManager::IsNativeAble());
    EXPECT_EQ(AdsManager::GetSizeMrec(), Vector2(600.0f, 500.0f));

    // The gates read the configuration at the time of the call, so changing the fields after
    // start-up is enough to close them.
    facade->adsConfig.banner.isEnable = false;
    facade->adsConfig.mrec.isEnable = false;
    facade->adsConfig.native.isEnable = false;
    core->calls.clear();
    AdsManager::ShowBanner();
    AdsManager::ShowMrec(nullptr);
    AdsManager::UpdatePos(nullptr);  // no format gate
    EXPECT_EQ(core->calls, std::vector<std::string>{"UpdateMrecPos"});
    EXPECT_FALSE(AdsManager::IsMrecReady());
    EXPECT_FALSE(AdsManager::IsNativeAble());
}

// Switches on manual starts for interstitials and rewarded videos, leaving the other three formats
// as the base fixture has them. The switch works both ways: it permits the manual call and keeps
// the format out of InitMediation.
class ManualSetupTest : public FacadeTest {
protected:
    void ConfigureAsset(NetConfigsSO& asset) override {
        FacadeTest::ConfigureAsset(asset);
        asset.IsInitFAManually = true;
        asset.IsInitRWManually = true;
    }
};

TEST_F(ManualSetupTest, ManualStartsRefuseInTheOrderOfTheirTests) {
    StartWith(R"({"interstitial": {"isEnable": true}, "banner": {"isEnable": true}})");
    AdsManager::InitInterstitialManually("gameplay");  // switch on, format on: starts
    AdsManager::InitRewardManually();                  // switch on, format off
    AdsManager::InitBannerManually();                  // switch off
    // Both the switch and the format are off for MREC, and the line names the setup, so the switch
    // is tested before the format. For rewarded videos the switch is on, and the refusal names the
    // format instead.
    AdsManager::InitMrecManually();
    AdsManager::InitAppOpenManually();
    EXPECT_EQ(core->calls, std::vector<std::string>{"InitializeFAAds:gameplay"});
    EXPECT_EQ(status.lines,
              (std::vector<std::string>{"RW: Reject init RW manually, RW is not enable",
                                        "BN: Reject init BN manually, please check setup",
                                        "MRec: Reject init MREC manually, please check setup",
                                        "AO: Reject init AO manually, please check setup"}));
}

TEST_F(ManualSetupTest, InitMediationPicksTheCoreByTypeOnceAndLeavesManualFormatsOut) {
    AdsManager* facade = BuildFacade(AdCoreType::Core1);
    AdsManager::InitAdsConfig(
        R"({"typeMediation": 1, "interstitial": {"isEnable": true}, "rewarded": {"isEnable": true},
            "openApp": {"isEnable": true}, "banner": {"isEnable": false}, "mrec": {"isEnable": true}})");
    // The first four texts are indexed by core type and the fifth holds the native units. With
    // typeMediation 1 the core must receive "core1".
    const AdCoreConfigs texts("core0", "core1", "core2", "core3", R"({"unitInfos":[{"pos":"a"}]})");
    AdsManager::InitMediation(texts);
    AdsManager::InitMediation(texts);
    EXPECT_EQ(facade->AdsCoreIns(), core);
    // FA and RW are started manually; BN is off.
    EXPECT_EQ(core->calls,
              (std::vector<std::string>{"InitStats:core1", "InitializeMediation:00101"}));
    ASSERT_TRUE(natives->configs.has_value());
    EXPECT_EQ(natives->configs->unitInfos.at(0).pos, "a");
}

TEST_F(AdsManagerTest, AnUnknownCoreTypeStartsNothingAndIsNotRetried) {
    AdsManager* facade = BuildFacade();
    // No listed core has type 7, so the lookup fails with an error line and the core stays null.
    AdsManager::InitAdsConfig(R"({"typeMediation": 7})");
    AdsManager::InitMediation({});
    EXPECT_TRUE(LoggedError("[VQ AD] No Ad Core Setup: 7"));
    // Type 0 would match the listed core. It still does not start, because the failed attempt
    // already counts as the one start.
    AdsManager::InitAdsConfig(R"({"typeMediation": 0})");
    AdsManager::InitMediation({});
    EXPECT_EQ(facade->AdsCoreIns(), nullptr);
    EXPECT_TRUE(core->calls.empty());
}

TEST_F(AdsManagerTest, AnUnreadableConfigurationGivesTheEmptyRecord) {
    AdsManager* facade = StartWith(kConfig);
    // The good configuration is replaced, not kept: interstitials were enabled before this call
    // and are off after it.
    AdsManager::InitAdsConfig("{\"interstitial\": {\"isEnable\": true");
    EXPECT_TRUE(LoggedError("ads_config"));
    EXPECT_FALSE(facade->adsConfig.interstitial.isEnable);
    EXPECT_TRUE(facade->adsConfig.interstitial.posInfos.empty());
    EXPECT_FALSE(Ask("mission").result);
    EXPECT_EQ(status.lines.back(), "FA: Show mission failed => Interstitial is not enable");
}

// With the Default type the facade takes its texts from the asset while it is being created, so
// the test calls neither InitAdsConfig nor InitMediation before checking the result.
class DefaultSetupTest : public FacadeTest {
protected:
    void ConfigureAsset(NetConfigsSO& asset) override {
        asset.SetupAdType = InitNetType::Default;
        asset.adsConfigsAndroid = R"({"typeMediation": 0, "rewarded": {"isEnable": true}})";
        asset.adCoreConfigsAndroid = AdCoreConfigs("asset core", "", "", "", "");
    }
};

TEST_F(DefaultSetupTest, TheFacadeAppliesTheAssetAtCreationAndADuplicateDestroysItself) {
    AdsManager* first = BuildFacade();
    EXPECT_EQ(AdsManager::Ins(), first);
    EXPECT_TRUE(first->adsConfig.rewarded.isEnable);
    EXPECT_EQ(core->calls,
              (std::vector<std::string>{"InitStats:asset core", "InitializeMediation:01000"}));

    AdsManager::InitAdsConfig(R"({"banner": {"isEnable": true}})");  // a later configuration
    // BuildFacade overwrites the fixture's core pointer, so the first core is remembered for the
    // final check.
    RecordingCore* firstCore = core;
    // A Ref can be asked whether its object is still alive after destruction, where a raw pointer
    // would dangle.
    Ref<GameObject> second = BuildFacade()->gameObject();
    StepFrames(1);
    EXPECT_FALSE(second.alive());
    EXPECT_EQ(AdsManager::Ins(), first);
    EXPECT_TRUE(first->adsConfig.banner.isEnable);  // not replaced by the asset's defaults
    // The count is still the two start-up calls, so the duplicate did not start the first core
    // again.
    EXPECT_EQ(firstCore->calls.size(), 2u);
}

// With no VQ_SETUP object there is no isDebug value to apply, so start-up keeps the current log
// state.
TEST_F(AdsManagerTest, WithoutASetupComponentTheLogIsLeftAlone) {
    BuildFacade();
    StepFrames(1);
    EXPECT_TRUE(Debug::IsLogEnabled());
}

TEST_F(AdsManagerTest, TheFacadesStartSwitchesTheLogBySetupIsDebug) {
    GameObject::Create("VQ_SETUP")->AddComponent<VQ_SETUP>()->isDebug = false;
    BuildFacade();
    EXPECT_TRUE(Debug::IsLogEnabled());  // creation leaves it; the start switches it
    StepFrames(1);
    EXPECT_FALSE(Debug::IsLogEnabled());
}

TEST_F(AdsManagerTest, CountsAreStoredAndSentAsDecimalUserProperties) {
    platform::Services services;
    StartWith(kConfig);
    AdsManager::SetInterstitialCount();
    AdsManager::SetInterstitialCount();
    AdsManager::SetRewardCount();
    EXPECT_EQ(AdsManager::GetInterstitialCount(), 2);
    EXPECT_EQ(AdsManager::GetRewardCount(), 1);
    // This is the same stored key that the interval reduction reads, so counting an interstitial
    // also shortens the next wait.
    EXPECT_EQ(Preferences::GetInt("Interstitial count"), 2);
    auto properties = platform::analytics::UserProperties();
    // The property carries the running total as text, not the step of one.
    EXPECT_EQ(properties["inter_count"], "2");
    EXPECT_EQ(properties["reward_count"], "1");
}

}  // namespace
}  // namespace ads_test
