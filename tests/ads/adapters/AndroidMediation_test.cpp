// The full-screen native adapter over the simulated plug-in: end card, show and close with
// the facade's close handling, reload, retries per failing unit, display failures, the
// banner's auto-hide and the group look-ups.
#include <algorithm>

#include "core/setup/VQ_SETUP.h"
#include "tests/ads/adapters/AdapterFixture.h"

namespace ads_adapters_test {
namespace {

using platform::LoadOutcome;
using Native = AndroidMediationEvent::FullScreenNative;

// Facade text for the native adapter's tests. The banner is enabled too, because one test checks
// that it is hidden during a full-screen ad. Showing "mission" through the facade runs the whole
// path: facade, core, native group, simulated plug-in, and back through its callbacks.
constexpr const char* kAds = R"({
    "interstitial": {"isEnable": true, "posInfos": [{"pos": "mission", "isShow": true}]},
    "banner": {"isEnable": true, "isAutoShow": true}})";
// The core text names no interstitialInfos, so "mission" is served by the native group alone. fs1
// is the main ad and fs2 its end card; each is loaded, marked ready and retried separately.
constexpr const char* kCore = R"({"admob_idBN": "bn", "fsna_infos": [{"groupName": "gameplay",
    "pos": ["mission"], "idFSNA": "fs1", "idFSNA2": "fs2", "useEndCard": true, "adTime": 2,
    "endCardTime": 1, "reloadAfterShow": true}]})";

// Adds the native format's profile and short ways to a group and to the placement's readiness.
// Ready() asks the core and not the group, so it tests the route the facade uses.
class AndroidMediationTest : public AdapterTest {
protected:
    void SetUp() override {
        AdapterTest::SetUp();
        // Must come after the base SetUp, which gives all formats a 3 s viewer close. Only the
        // native format is changed.
        profile.ads.Format(platform::ads::kFormatFullScreenNative).viewer.closeAfter = 0.0;
    }
    // at() throws on a bad index, so a wrong group fails the test instead of reading past the
    // list.
    AndroidMediation::FSNAControl& Group(size_t i = 0) { return *Natives().listFSNA.at(i); }
    bool Ready() { return core->IsFAReady("mission"); }
};

TEST_F(AndroidMediationTest, AGroupWithEndCardShowsClosesRunsTheCompletionAndReloads) {
    Start(kAds, kCore);
    // The end card has its own flag, and Ready() may be true without it, so both are awaited
    // before the show.
    ASSERT_TRUE(StepUntilTrue([&] { return Ready() && Group().isReady2; }, 300));
    EXPECT_TRUE(Group().isCreateEndCard);
    EXPECT_TRUE(Logged("[FSNA Android] Load Ad end card: fs2"));
    int opens = 0, closes = 0, done = 0;
    auto o = VQ_Event::Common::FS_OnOpen.Subscribe([&] { ++opens; });
    auto c = VQ_Event::Common::FS_OnClose.Subscribe([&] { ++closes; });
    // Set to a different value first, so that RATE below can only come from this show.
    VQ_SETUP::OpenAdAction = EOAAction::NONE;

    ASSERT_TRUE(AdsManager::ShowInterstitial("mission", [&] { ++done; }));
    EXPECT_EQ(VQ_SETUP::OpenAdAction, EOAAction::RATE);
    EXPECT_EQ(opens, 1);
    // The show uses up both ads, so both flags drop at once, before any frame is stepped.
    EXPECT_FALSE(Group().isReady);
    EXPECT_FALSE(Group().isReady2);
    // Main ad 2 s, end card 1 s: one close, then the completion.
    ASSERT_TRUE(StepUntilTrue([&] { return done == 1; }, 600));
    EXPECT_EQ(closes, 1);
    EXPECT_NEAR(facade->LastTimeAd, Time::realtimeSinceStartup(), 0.2f);
    EXPECT_TRUE(Logged("[FSNA Android] Ad Closed: fs1"));
    auto impressions = Events("ad_impression");
    // The auto-shown banner may report impressions as well, so only those of the native format are
    // kept.
    std::erase_if(impressions, [](auto& e) {
        return std::get<std::string>(*Param(e, "ad_format")) != "NATIVE_ANDROID";
    });
    ASSERT_EQ(impressions.size(), 2u);  // the main ad and the end card
    EXPECT_EQ(std::get<std::string>(*Param(impressions[0], "placement")), "mission");
    // 1500 micros are divided in float and then widened, so the expected value has to be computed
    // the same way to match exactly.
    EXPECT_EQ(std::get<double>(*Param(impressions[0], "value")),
              static_cast<double>(1500.0f / 1000000.0f));
    // A new plug-in object loads both units again.
    EXPECT_EQ(Ads("create").size(), 2u);
    EXPECT_TRUE(StepUntilTrue([&] { return Ready() && Group().isReady2; }, 300));
}

TEST_F(AndroidMediationTest, AFailingEndCardRetriesAloneAndIsSwitchedOffAtShowTime) {
    Unit(platform::ads::kFormatFullScreenNative, "fs2").fill = {LoadOutcome::NoFill()};
    Start(kAds, kCore);
    // The count reaches 2 on the second failure, before the next retry is due. That is why exactly
    // two fs2 loads are expected, while fs1 was loaded only once.
    ASSERT_TRUE(StepUntilTrue([&] { return Group().retryAttempt2 >= 2; }, 1000));
    EXPECT_TRUE(Ready());  // the main ad stays loaded
    EXPECT_EQ(Ads("load", "fs1").size(), 1u);
    EXPECT_EQ(Ads("load", "fs2").size(), 2u);
    EXPECT_TRUE(Logged("[FSNA Android] Failed to load: fs2\nMessage: No fill."));
    ASSERT_TRUE(AdsManager::ShowInterstitial("mission"));
    const auto switches = Ads("end_card_switch", "fs1");
    ASSERT_EQ(switches.size(), 1u);
    // The default of true makes a record without the "on" field fail, so the switch-off has to be
    // explicit.
    EXPECT_FALSE(switches[0].value("on", true));
    // The switch must not come later than the show, or the plug-in would still expect an end card.
    // The small addition allows both to carry the same time.
    EXPECT_LT(switches[0].value("t", 0.0), Ads("show", "fs1").at(0).value("t", 0.0) + 1e-9);
}

TEST_F(AndroidMediationTest, FailedMainLoadsRetryAfter2_4_8SecondsAndASuccessResetsTheCount) {
    Unit(platform::ads::kFormatFullScreenNative, "fs1").fill = {
        LoadOutcome::NoFill(), LoadOutcome::NoFill(), LoadOutcome::NoFill(), LoadOutcome::Fill()};
    // This group has no end card, so only the main unit's retries are in the trace.
    Start(kAds, R"({"fsna_infos": [{"pos": ["mission"], "idFSNA": "fs1"}]})");
    ASSERT_TRUE(StepUntilTrue([&] { return Ready(); }, 2000, 0.05f));
    const auto loads = Times(Ads("load", "fs1"));
    const auto fails = Times(Ads("load_failed", "fs1"));
    ASSERT_EQ(loads.size(), 4u);
    ASSERT_EQ(fails.size(), 3u);
    // The wait after failure n is 2^n seconds, counted from that failure to the next load.
    EXPECT_NEAR(loads[1] - fails[0], 2.0, 0.2);
    EXPECT_NEAR(loads[2] - fails[1], 4.0, 0.2);
    EXPECT_NEAR(loads[3] - fails[2], 8.0, 0.2);
    // Here a success sets the count back to 0, so a later failure waits 2 s again. The ads-SDK
    // interstitial keeps its count instead.
    EXPECT_EQ(Group().retryAttempt, 0);
    EXPECT_FALSE(Group().isCreateEndCard);
}

TEST_F(AndroidMediationTest, ADisplayFailureRunsTheCompletionAndReloadsTheGroup) {
    Unit(platform::ads::kFormatFullScreenNative, "fs1").viewer.failToShow = true;
    Start(kAds, kCore);
    ASSERT_TRUE(StepUntilTrue([&] { return Ready(); }, 300));
    int done = 0, closes = 0;
    auto c = VQ_Event::Common::FS_OnClose.Subscribe([&] { ++closes; });
    ASSERT_TRUE(AdsManager::ShowInterstitial("mission", [&] { ++done; }));
    ASSERT_TRUE(StepUntilTrue([&] { return done == 1; }, 300));
    // No ad was displayed, so neither the close event nor the facade's clock may react; only the
    // completion runs.
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(facade->LastTimeAd, 0.0f);
    EXPECT_TRUE(Logged("[FSNA Android] Displayed Failed: fs1"));
    EXPECT_TRUE(StepUntilTrue([&] { return Ready(); }, 300));
    // The failed object is not used again: the reload creates a second one.
    EXPECT_EQ(Ads("create").size(), 2u);
}

TEST_F(AndroidMediationTest, AutoHideBannerHidesTheBannerWhileTheMainAdShows) {
    for (bool autoHide : {true, false}) {
        SCOPED_TRACE(autoHide);
        // Both rounds share one boot. The second round relies on the group reloading after the
        // first show.
        if (!core) Start(kAds, kCore);
        // The switch is static and therefore outlives the round, so each round sets it explicitly.
        AndroidMediation::AutoHideBanner = autoHide;
        ASSERT_TRUE(StepUntilTrue([&] { return Ready() && Sdk().IsLoadedBanner(); }, 600));
        bool hiddenWhileShown = false;
        int done = 0;
        ASSERT_TRUE(AdsManager::ShowInterstitial("mission", [&] { ++done; }));
        ASSERT_TRUE(StepUntilTrue(
            [&] {
                // The banner is hidden only for part of the show, so the state is sampled at each
                // check and latched; one look at the end would miss it.
                hiddenWhileShown |= Sdk().IsHidingBanner();
                return done == 1;
            },
            600));
        EXPECT_EQ(hiddenWhileShown, autoHide);
        // By the time the completion has run, the banner must be visible again in both rounds.
        EXPECT_FALSE(Sdk().IsHidingBanner());
        EXPECT_TRUE(Sdk().BannerView()->IsVisible());
    }
}

TEST_F(AndroidMediationTest, LookUpsTakeTheFirstGroupAndStartEachOnce) {
    Start(kAds, R"({"fsna_infos": [
        {"groupName": "a", "pos": ["mission", "menu"], "idFSNA": "u1", "useEndCard": true},
        {"groupName": "b", "pos": ["menu"], "idFSNA": "u2"},
        {"groupName": "c", "pos": [], "idFSNA": "u3"}]})");
    // The first group is started by the core itself. The others wait for an explicit
    // InitializeInterstitial call.
    ASSERT_TRUE(StepUntilTrue([&] { return Group(0).isInit; }, 300));
    EXPECT_FALSE(Group(0).isCreateEndCard);  // no end-card unit: loaded without one
    Natives().InitializeInterstitial("");    // the first group again: nothing
    Natives().InitializeInterstitial("c");   // no placements: nothing
    EXPECT_EQ(Ads("create").size(), 1u);
    EXPECT_FALSE(Group(2).isInit);
    Natives().InitializeInterstitial("b");
    EXPECT_EQ(Ads("create").size(), 2u);
    // Both groups that list "menu" must be ready, so that the choice below is decided by list
    // order and not by which one has an ad.
    ASSERT_TRUE(StepUntilTrue([&] { return Group(1).isReady && Group(0).isReady; }, 300));
    Natives().ShowInterstitial("menu");
    EXPECT_EQ(Ads("show", "u1").size(), 1u);
    EXPECT_TRUE(Ads("show", "u2").empty());
    Natives().InitializeInterstitial("zzz");
    EXPECT_TRUE(LoggedError(
        "[FSNA Android] InitializeInterstitial: No interstitial found for group 'zzz'"));
    EXPECT_FALSE(Natives().IsInterstitialReady("changehero"));
    EXPECT_TRUE(LoggedError(
        "[FSNA Android] IsInterstitialReady: No interstitial found for position 'changehero'"));
}

TEST_F(AndroidMediationTest, ANewObjectStartsUnreadyAndAnEarlierObjectsResultsChangeNothing) {
    // A latency of 100 s keeps the simulated plug-in silent, so the only results are those the
    // test sends by hand.
    profile.ads.Format(platform::ads::kFormatFullScreenNative).latency = 100.0;
    Start(kAds, kCore);
    ASSERT_TRUE(StepUntilTrue([&] { return Group().isInit; }, 300));
    // Keeps hold of the first object, so its callbacks can still be invoked after LoadAd() has
    // replaced it.
    auto first = Group()._fsnaAd;
    first->NativeAdAdCallback->Invoke("onAdLoaded", {std::string("fs1")});
    first->NativeAdEndCardAdCallback->Invoke("onAdLoaded", {std::string("fs2")});
    // The flags change only while frames are stepped, not inside Invoke.
    ASSERT_TRUE(StepUntilTrue([&] { return Group().isReady && Group().isReady2; }, 60));

    Group().LoadAd();  // a new object: nothing of it has loaded
    EXPECT_NE(Group()._fsnaAd, first);
    EXPECT_FALSE(Group().isReady);
    EXPECT_FALSE(Group().isReady2);
    // Late answers from the replaced object: one success and one failure, both sent after the new
    // object exists.
    first->NativeAdAdCallback->Invoke("onAdLoaded", {std::string("fs1")});
    first->NativeAdEndCardAdCallback->Invoke("onAdFailedToLoad",
                                             {std::string("fs2"), std::string("gone")});
    int loadedEvents = 0;
    // Subscribing after Invoke is early enough, because the event is delivered in a later frame.
    // Only the late success counts; the other callback was a failure.
    auto s = Native::OnAdLoaded.Subscribe([&](std::string) { ++loadedEvents; });
    StepFrames(10);
    EXPECT_EQ(loadedEvents, 1);  // still reported
    EXPECT_FALSE(Group().isReady);
    // The late failure must not raise the count either, or the new object would be charged with a
    // retry that is not its own.
    EXPECT_EQ(Group().retryAttempt2, 0);
}

TEST_F(AndroidMediationTest, AMissingPlugInIsReportedAndNothingLoads) {
    // Start() must survive the missing plug-in: the error is logged at once, no group ever becomes
    // ready, and the facade refuses the show with false.
    profile.device.nativeAdsPlugin = platform::DeviceProfile::Plugin::Missing;
    Start(kAds, kCore);
    EXPECT_TRUE(LoggedError("Can't get NativeAdsManagerClass."));
    StepFrames(60);
    EXPECT_FALSE(Ready());
    EXPECT_FALSE(AdsManager::ShowInterstitial("mission"));
    StepFrames(3);
}

}  // namespace
}  // namespace ads_adapters_test
