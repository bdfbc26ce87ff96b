// The ads-SDK adapter driven by the simulated SDK's profile: retry back-off, load steps in
// order, paid and click analytics, interstitial close and failed show, the rewarded video,
// the app-open ad's hold of game time, the banner and the medium rectangle.
#include <cmath>
#include <thread>

#include "ads/library/admob/AndroidDevice.h"
#include "core/setup/VQ_SETUP.h"
#include "platform/ads/MobileAds.h"
#include "tests/ads/adapters/AdapterFixture.h"

namespace ads_adapters_test {
namespace {

using platform::LoadOutcome;

// The smallest facade text: one interstitial placement, "mission", and no other format. Each text
// of this kind goes to Start() together with a core text. Start() first boots the simulated
// services from `profile`, then hands the facade text to InitAdsConfig and the core text to
// InitMediation. Edits to `profile` therefore belong before Start(). After it, a test steps frames
// and reads the result from the trace, the analytics events, the log and the adapter's own state.
constexpr const char* kInterOnly =
    R"({"interstitial": {"isEnable": true, "posInfos": [{"pos": "mission", "isShow": true}]}})";
// Maps "mission" to the unit "inter". reloadAfterShow is true here, so tests that need a second
// load after a close or a failed show use this text.
constexpr const char* kInterCore =
    R"({"interstitialInfos": [{"groupName": "gameplay", "pos": ["mission"], "id": "inter",
        "reloadAfterShow": true}]})";

// Switches on every format the adapter tests drive. The banner is auto-shown, so its view and
// first request appear without a ShowBanner call.
constexpr const char* kAllFormats = R"({
    "interstitial": {"isEnable": true, "posInfos": [{"pos": "mission", "isShow": true}]},
    "rewarded": {"isEnable": true}, "openApp": {"isEnable": true},
    "banner": {"isEnable": true, "isAutoShow": true}, "mrec": {"isEnable": true}})";
// Unlike kInterCore, the interstitial group has reloadAfterShow false, so "inter" is loaded once
// and stays empty after its show.
constexpr const char* kAllCore = R"({"admob_idAO": "ao", "admob_idRW": "rw", "admob_idBN": "bn",
    "admob_idMREC": "mrec", "interstitialInfos": [{"groupName": "gameplay", "pos": ["mission"],
    "id": "inter", "reloadAfterShow": false}]})";

using AdmobMediationTest = AdapterTest;

TEST_F(AdmobMediationTest, AFailingUnitRetriesAfter2To64SecondsOfGameTime) {
    // The one scripted outcome answers every load, so the unit never fills and the back-off can
    // run up to its cap.
    Unit("interstitial", "inter").fill = {LoadOutcome::NoFill()};
    Start(kInterOnly, kInterCore);
    // The seven waits add up to 2+4+8+16+32+64+64 = 190 s, so 200 s leaves room for the eighth
    // load and for the SDK's start.
    StepUntil(200.0f, 0.05f);

    const auto loads = Times(Ads("load", "inter"));
    const auto fails = Times(Ads("load_failed", "inter"));
    ASSERT_GE(loads.size(), 8u);
    // The wait doubles with each failure and is capped at 64: after failure n it is min(2^n, 64),
    // so the sixth and seventh are both 64.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Measured from a failure to the load that follows it, not from load to load, so the SDK's
        // answering time stays out of the figure. The tolerance covers the 0.05 s step.
        EXPECT_NEAR(loads[i + 1] - fails[i], expected[i], 0.2);
    }
    // The counter itself is not capped; only the wait is. It goes on counting every failure.
    EXPECT_EQ(Sdk().listFA[0]->fa_RetryAttempt(), static_cast<int>(fails.size()));
    EXPECT_TRUE(LoggedError("[FA Admob] Interstitial ad failed to load an ad with error : "));
    const auto requests = Events("ad_request");
    ASSERT_FALSE(requests.empty());
    // A failed load is still reported as an ad_request, with is_load "0" and no ad source.
    EXPECT_EQ(std::get<std::string>(*Param(requests[0], "is_load")), "0");
    EXPECT_EQ(std::get<std::string>(*Param(requests[0], "ad_source")), "");
    EXPECT_EQ(std::get<std::string>(*Param(requests[0], "ad_format")), "INTER");
}

TEST_F(AdmobMediationTest, TheRetryCountIsKeptAfterASuccess) {
    // Two failures, a fill, then failures again: the reload after the close waits 2^3 s.
    Unit("interstitial", "inter").fill = {LoadOutcome::NoFill(), LoadOutcome::NoFill(),
                                          LoadOutcome::Fill(), LoadOutcome::NoFill()};
    // Loads 0 and 1 fail and load 2 fills. The close starts load 3, which fails as the third
    // failure, and load 4 is its retry.
    Start(kInterOnly, kInterCore);
    ASSERT_TRUE(StepUntilTrue([&] { return core->IsFAReady("mission"); }, 2000));
    // The fill leaves the count at 2. A reset would make the next wait 2 s instead of 8 s.
    EXPECT_EQ(Sdk().listFA[0]->fa_RetryAttempt(), 2);
    ASSERT_TRUE(AdsManager::ShowInterstitial("mission"));
    // The viewer closes after 3 s and the retry waits 8 s more, so 20 s covers both.
    StepUntil(Time::realtimeSinceStartup() + 20.0f);
    const auto loads = Times(Ads("load", "inter"));
    const auto fails = Times(Ads("load_failed", "inter"));
    ASSERT_GE(loads.size(), 5u);
    ASSERT_GE(fails.size(), 3u);
    // loads[4] is the retry of the third failure, fails[2], hence 2^3 = 8 s.
    EXPECT_NEAR(loads[4] - fails[2], 8.0, 0.2);
}

TEST_F(AdmobMediationTest, TheRequestStepComesBeforeTheResultEvenWithAnInstantLoad) {
    // Load latency is 0 in the fixture, so the answer can follow the request at once. Both
    // listeners are attached before Start() so that the first request is not missed.
    std::vector<std::string> order;
    using G = VQ_Event::AdmobMediation::Interstitial;
    auto a = G::OnAdRequest.Subscribe([&](std::string u) { order.push_back("request " + u); });
    auto b = G::OnAdLoaded.Subscribe(
        [&](std::string u, platform::ads::ResponseInfo) { order.push_back("loaded " + u); });
    Start(kInterOnly, kInterCore);
    ASSERT_TRUE(StepUntilTrue([&] { return order.size() >= 2; }, 200));
    EXPECT_EQ(order, (std::vector<std::string>{"request inter", "loaded inter"}));
    EXPECT_GE(Sdk().listFA[0]->fa_LoadTime(), 0);
    const auto requests = Events("ad_request");
    // One load gives one ad_request event, which already carries its outcome: is_load "1" and the
    // name of the network that filled it.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(std::get<std::string>(*Param(requests[0], "is_load")), "1");
    EXPECT_EQ(std::get<std::string>(*Param(requests[0], "ad_source")), "SimNetwork");
}

TEST_F(AdmobMediationTest, TheInitCompletionStartsTheFormatsOnTheMainThread) {
    // The test body runs on the main thread, so its id is the reference for the ids recorded in
    // the listeners.
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    auto a = VQ_Event::AdmobMediation::Interstitial::OnAdRequest.Subscribe(
        [&](std::string) { threads.push_back(std::this_thread::get_id()); });
    auto b = VQ_Event::AdmobMediation::Banner::OnAdRequest.Subscribe(
        [&](std::string) { threads.push_back(std::this_thread::get_id()); });
    Start(kAllFormats, kAllCore);
    // The simulated SDK needs 0.2 s to initialise and no frame has been stepped yet, so the flag
    // must still be down.
    EXPECT_FALSE(AdmobMediation::IsInitComplete);
    // Either nothing has been requested yet, or the first load is marked as waiting for the SDK.
    // The default of false makes a record without that mark fail the check.
    EXPECT_TRUE(Ads("load").empty() || Ads("load")[0].value("waits_for_init", false));
    ASSERT_TRUE(StepUntilTrue([&] { return Sdk().IsRWReady() && Sdk().IsAppOpenReady(); }, 300));
    EXPECT_TRUE(AdmobMediation::IsInitComplete);
    EXPECT_TRUE(Sdk().isInitBN);
    EXPECT_NE(Sdk().BannerView(), nullptr);
    // One request comes from the interstitial and one from the banner, the two formats listened to
    // here.
    ASSERT_EQ(threads.size(), 2u);
    for (auto id : threads) EXPECT_EQ(id, mainThread);
    // The first loads were asked for after the SDK reported its initialisation.
    const auto initialized = Times(Ads("initialized"));
    ASSERT_EQ(initialized.size(), 1u);
    for (double t : Times(Ads("load"))) EXPECT_GE(t, initialized[0]);
}

TEST_F(AdmobMediationTest, ALoadAskedForBeforeTheSdkInitialisedIsAnsweredAfterIt) {
    Start(R"({"rewarded": {"isEnable": true}})", R"({"admob_idRW": "rw"})");
    // Called straight after Start(), inside the 0.2 s start-up. The request must be neither lost
    // nor refused: the trace marks it waits_for_init, and its answer may not be earlier than the
    // "initialized" record.
    Sdk().LoadRewarded();  // the SDK is still starting
    ASSERT_TRUE(StepUntilTrue([&] { return core->IsRWReady(); }, 300));
    const auto loads = Ads("load", "rw");
    ASSERT_FALSE(loads.empty());
    EXPECT_TRUE(loads[0].value("waits_for_init", false));
    EXPECT_GE(Times(Ads("loaded", "rw"))[0], Times(Ads("initialized"))[0]);
}

TEST_F(AdmobMediationTest, PaidAndClickReportTheValueInMicrosOverAMillionAndThePlacement) {
    // The profile is changed before Start(), since the services are built from it there. The
    // viewer is told to click, so a single show yields both a paid event and a click.
    auto& unit = Unit("interstitial", "inter");
    unit.revenueMicros = 12345;
    unit.adSourceName = "Mintegral";
    unit.viewer.click = true;
    Start(kInterOnly, kInterCore);
    ASSERT_TRUE(StepUntilTrue([&] { return core->IsFAReady("mission"); }, 200));
    ASSERT_TRUE(AdsManager::ShowInterstitial("mission"));
    // Five seconds outlast the viewer's 3 s, so the paid, click and close callbacks have all had
    // time to arrive.
    StepUntil(Time::realtimeSinceStartup() + 5.0f);

    const auto impressions = Events("ad_impression");
    ASSERT_EQ(impressions.size(), 1u);
    // The division is done in float and only then widened to double. A double division of 12345 by
    // 1000000 gives slightly different bits, and the exact comparison below would fail.
    const float expected = 12345.0f / 1000000.0f;
    EXPECT_EQ(std::get<double>(*Param(impressions[0], "value")), static_cast<double>(expected));
    EXPECT_EQ(std::get<std::string>(*Param(impressions[0], "ad_source")), "Mintegral");
    EXPECT_EQ(std::get<std::string>(*Param(impressions[0], "ad_format")), "INTER");
    EXPECT_TRUE(Logged("[FA Admob] Revenue Paid: 0.012345"));
    const auto clicks = Events("ad_click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(Logged("[FA Admob] was clicked."));
}

TEST_F(AdmobMediationTest, AClosedInterstitialRunsTheCompletionMovesTheClockAndStaysEmpty) {
    Start(kAllFormats, kAllCore);  // the group does not reload after a show
    ASSERT_TRUE(StepUntilTrue([&] { return core->IsFAReady("mission"); }, 200));
    int done = 0, closes = 0;
    auto s = VQ_Event::Common::FS_OnClose.Subscribe([&] { ++closes; });
    ASSERT_TRUE(AdsManager::ShowInterstitial("mission", [&] { ++done; }));
    // Readiness drops as soon as the show is accepted, not at the close, so the same ad cannot be
    // shown twice.
    EXPECT_FALSE(core->IsFAReady("mission"));
    // The completion waits for the viewer to close, about 3 s after the show.
    ASSERT_TRUE(StepUntilTrue([&] { return done == 1; }, 600));
    EXPECT_EQ(closes, 1);
    // The viewer stays open for 3 s, so a value above 3 proves that the clock was set at the close
    // and not at the show.
    EXPECT_GT(facade->LastTimeAd, 3.0f);
    // Gives an unwanted reload time to appear. The load count of 1 below then proves that none was
    // asked for.
    StepUntil(Time::realtimeSinceStartup() + 3.0f);
    EXPECT_FALSE(core->IsFAReady("mission"));
    EXPECT_EQ(Ads("load", "inter").size(), 1u);
}

TEST_F(AdmobMediationTest, AFailedShowRunsTheCompletionWithoutTheIntervalOrTheCloseEvent) {
    Unit("interstitial", "inter").viewer.failToShow = true;
    Start(kInterOnly, kInterCore);
    ASSERT_TRUE(StepUntilTrue([&] { return core->IsFAReady("mission"); }, 200));
    int done = 0, closes = 0, failed = 0;
    auto s = VQ_Event::Common::FS_OnClose.Subscribe([&] { ++closes; });
    auto f = VQ_Event::AdmobMediation::Interstitial::OnAdFullScreenContentFailed.Subscribe(
        [&](std::string, platform::ads::AdError) { ++failed; });
    // The call still returns true, because the ad was ready and the failure arrives only
    // afterwards. The completion must run all the same, or the game would wait for an ad that
    // never opened.
    ASSERT_TRUE(AdsManager::ShowInterstitial("mission", [&] { ++done; }));
    ASSERT_TRUE(StepUntilTrue([&] { return done == 1; }, 100));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(closes, 0);
    // Nothing was seen by the player, so the clock that a real close moves stays at its starting
    // value.
    EXPECT_EQ(facade->LastTimeAd, 0.0f);
    // It reloads (reload after show) and is ready again.
    EXPECT_TRUE(StepUntilTrue([&] { return core->IsFAReady("mission"); }, 200));
    EXPECT_TRUE(Logged("[FA Admob] failed to open full screen content."));
}

TEST_F(AdmobMediationTest, TheRewardPaysNextFrameAndIsHeardOnTheMainThread) {
    Start(kAllFormats, kAllCore);
    ASSERT_TRUE(StepUntilTrue([&] { return core->IsRWReady(); }, 200));
    int paid = 0;
    std::vector<std::thread::id> heard;
    // The subscription sees the unit id from the SDK callback, while `paid` counts the facade's
    // own reward action. The two are awaited separately because they need not arrive in the same
    // frame.
    auto s = VQ_Event::AdmobMediation::Rewarded::OnPlayerReceivedReward.Subscribe(
        [&](std::string unit, platform::ads::Reward) {
            EXPECT_EQ(unit, "rw");
            heard.push_back(std::this_thread::get_id());
        });
    ASSERT_TRUE(AdsManager::ShowRewardVideo("shop", [&] { ++paid; }));
    ASSERT_TRUE(StepUntilTrue([&] { return paid == 1; }, 600));
    ASSERT_TRUE(StepUntilTrue([&] { return !heard.empty(); }, 100));
    EXPECT_EQ(heard[0], std::this_thread::get_id());
    EXPECT_TRUE(Logged("[RW Admob] Received Reward"));
    // The video reloads after its close.
    EXPECT_TRUE(StepUntilTrue([&] { return core->IsRWReady(); }, 600));
}

TEST_F(AdmobMediationTest, AVideoClosedBeforeItsRewardMovesTheClockButPaysNothing) {
    // The video opens and closes normally, but the simulated viewer never reports a reward.
    Unit("rewarded", "rw").viewer.earnReward = false;
    Start(kAllFormats, kAllCore);
    ASSERT_TRUE(StepUntilTrue([&] { return core->IsRWReady(); }, 200));
    int paid = 0, closes = 0;
    auto s = VQ_Event::Common::FS_OnClose.Subscribe([&] { ++closes; });
    ASSERT_TRUE(AdsManager::ShowRewardVideo("shop", [&] { ++paid; }));
    ASSERT_TRUE(StepUntilTrue([&] { return closes == 1; }, 600));
    // A payment may come a frame after the callbacks, so a few more frames are run before checking
    // that none was made.
    StepFrames(5);
    EXPECT_EQ(paid, 0);
    // The player did watch an ad, so the clock moves even though nothing is paid.
    EXPECT_GT(facade->LastTimeAd, 0.0f);
    EXPECT_FALSE(facade->isGetReward);
}

TEST_F(AdmobMediationTest, TheAppOpenAdHoldsTimeScaleZeroUntilItClosesThenBlocksFor5Seconds) {
    Start(kAllFormats, kAllCore);
    ASSERT_TRUE(StepUntilTrue([&] { return core->IsAOReady(); }, 200));
    const float shownAt = Time::realtimeSinceStartup();
    core->ShowOpenApp();
    // Game time is stopped inside ShowOpenApp itself, before any frame is stepped.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(core->IsAOReady());
    // The viewer closes after 3 s of real time although game time stands still.
    ASSERT_TRUE(StepUntilTrue([&] { return Time::timeScale() == 1.0f; }, 600));
    const float resumedAt = Time::realtimeSinceStartup();
    EXPECT_NEAR(resumedAt - shownAt, 3.0f, 0.5f);  // the close, then the next frame
    // The close raises a "just closed" state. IsAOReady() needs both a loaded ad and the end of
    // that state, so a quick reload alone does not allow another show.
    EXPECT_TRUE(Sdk().isOpenAdsClose);
    EXPECT_TRUE(Sdk().IsOpenAdsJustClosed());
    // StepUntil takes an absolute time. 4.5 s and 5.5 s after the resume lie on either side of the
    // 5 s block, which shows both that it holds and that it ends.
    StepUntil(resumedAt + 4.5f);
    EXPECT_FALSE(core->IsAOReady());  // reloaded, but still blocked
    StepUntil(resumedAt + 5.5f);
    EXPECT_FALSE(Sdk().IsOpenAdsJustClosed());
    EXPECT_TRUE(core->IsAOReady());
    // The close of an app-open ad moves the same facade clock as the other full-screen ads.
    EXPECT_GT(facade->LastTimeAd, shownAt);
}

TEST_F(AdmobMediationTest, AFailedAppOpenShowResumesTimeAndReturnsReadiness5SecondsLater) {
    Unit("app_open", "ao").viewer.failToShow = true;
    Start(kAllFormats, kAllCore);
    ASSERT_TRUE(StepUntilTrue([&] { return core->IsAOReady(); }, 200));
    core->ShowOpenApp();
    // The failure has to restore the time scale by itself, since no close will follow. Otherwise
    // the game would stay frozen.
    ASSERT_TRUE(StepUntilTrue([&] { return Time::timeScale() == 1.0f; }, 100));
    const float resumedAt = Time::realtimeSinceStartup();
    // A failed show starts the same 5 s block as a close, counted here from the moment time
    // resumed.
    StepUntil(resumedAt + 4.5f);
    EXPECT_FALSE(core->IsAOReady());
    StepUntil(resumedAt + 5.5f);
    EXPECT_TRUE(core->IsAOReady());
    // Unlike a close, a failed show leaves the facade's clock untouched.
    EXPECT_EQ(facade->LastTimeAd, 0.0f);
}

TEST_F(AdmobMediationTest, TheBannerSitsAtTheBottomHidesShowsAndIsRebuiltAfterDestroy) {
    Start(kAllFormats, kAllCore);
    ASSERT_TRUE(StepUntilTrue([&] { return Sdk().IsLoadedBanner(); }, 300));
    // The pointer is valid only until DestroyBanner() below; after that the view must be fetched
    // again through Sdk().
    platform::ads::BannerView* view = Sdk().BannerView();
    EXPECT_EQ(view->GetPosition(), platform::ads::AdPosition::Bottom);
    EXPECT_TRUE(Logged("[BN Admob] Creating banner view"));
    EXPECT_TRUE(Logged("[BN Admob] Loading banner ad."));
    EXPECT_TRUE(Logged("[BN Admob] Banner view loaded an ad with response : "));
    const auto requests = Events("ad_request");
    // Every format reports ad_request, so the banner's event is searched for rather than expected
    // at a fixed index.
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [&](auto& e) {
        return std::get<std::string>(*Param(e, "ad_format")) == "BANNER";
    }));

    // Hiding keeps the view and its loaded ad, which is why the next ShowBanner() can bring it
    // back without a request.
    AdsManager::HideBanner();
    EXPECT_TRUE(Sdk().IsHidingBanner());
    EXPECT_FALSE(view->IsVisible());
    // A snapshot, so that the later checks count only the loads caused by the ShowBanner() calls
    // that follow.
    const size_t loads = Ads("load", "bn").size();
    AdsManager::ShowBanner();  // the same view again, no new request
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(Ads("load", "bn").size(), loads);
    AdsManager::ShowBanner();  // a visible banner asks for a new ad
    EXPECT_EQ(Ads("load", "bn").size(), loads + 1);

    // Destroying drops both the view and the loaded state, so the next ShowBanner() has to create
    // a view and load again. With the request made while visible, that is two loads above the
    // snapshot.
    AdsManager::DestroyBanner();
    EXPECT_EQ(Sdk().BannerView(), nullptr);
    EXPECT_FALSE(Sdk().IsLoadedBanner());
    AdsManager::ShowBanner();
    ASSERT_NE(Sdk().BannerView(), nullptr);
    EXPECT_EQ(Sdk().BannerView()->GetPosition(), platform::ads::AdPosition::Bottom);
    EXPECT_EQ(Ads("load", "bn").size(), loads + 2);
}

TEST_F(AdmobMediationTest, ABannerHiddenBeforeItsAdLoadsShowsOnceItLoads) {
    // One second of latency opens a gap in which the view exists but holds no ad, the state under
    // test.
    Unit("banner", "bn").latency = 1.0;
    Start(kAllFormats, kAllCore);
    ASSERT_TRUE(StepUntilTrue([&] { return Sdk().BannerView() != nullptr; }, 300));
    AdsManager::HideBanner();  // nothing loaded yet: ignored
    EXPECT_FALSE(Sdk().IsHidingBanner());
    ASSERT_TRUE(StepUntilTrue([&] { return Sdk().IsLoadedBanner(); }, 300));
    // The ignored hide must not be remembered: the banner appears as soon as its ad arrives.
    EXPECT_TRUE(Sdk().BannerView()->IsVisible());
}

TEST_F(AdmobMediationTest, TheMrecIsCentredOnItsTargetInDensityIndependentUnits) {
    Start(kAllFormats, kAllCore);
    // The completion flag can be set before the formats have been started on the main thread, so
    // some frames are stepped before the rectangle is asked for.
    ASSERT_TRUE(StepUntilTrue([&] { return AdmobMediation::IsInitComplete.load(); }, 300));
    StepFrames(10);
    GameObject* target = GameObject::Create("MrecPlace");
    // The centre of the 1080x1920 screen, in pixels with y growing upwards.
    target->transform()->position(Vector3(540.0f, 960.0f, 0.0f));
    AdsManager::ShowMrec(target);
    ASSERT_NE(Sdk().MrecView(), nullptr);
    // The position is the top-left corner in density-independent units with y growing downwards.
    // At density 3 the 300x250 rectangle gives x = 540/3 - 150 = 30 and y = (1920 - 960)/3 - 125 =
    // 195.
    EXPECT_EQ(Sdk().MrecView()->GetCustomPosition(), std::make_pair(30, 195));
    EXPECT_TRUE(Logged("[MREC] Create MRec at pos: 30, 195"));
    EXPECT_TRUE(Logged("[MREC Admob] Loading mrec ad."));
    const Vector2 size = AdsManager::GetSizeMrec();
    // The size is returned in pixels: 300 x 3 = 900 and 250 x 3 = 750.
    EXPECT_FLOAT_EQ(size.x, 900.0f);
    EXPECT_FLOAT_EQ(size.y, 750.0f);

    target->transform()->position(Vector3(600.0f, 900.0f, 0.0f));
    AdsManager::UpdatePos(target);  // not loaded yet: ignored
    EXPECT_EQ(Sdk().MrecView()->GetCustomPosition(), std::make_pair(30, 195));
    ASSERT_TRUE(StepUntilTrue([&] { return Sdk().IsLoadedMrec(); }, 300));
    AdsManager::UpdatePos(target);
    // The target is now at (600, 900), so x = 600/3 - 150 = 50 and y = (1920 - 900)/3 - 125 = 215.
    // Moving the target down raises y.
    EXPECT_EQ(Sdk().MrecView()->GetCustomPosition(), std::make_pair(50, 215));
    EXPECT_TRUE(Logged("[MREC Admob] update pos to (50, 215)"));
    AdsManager::ShowMrec(target);  // visible: a new ad at its old place
    EXPECT_EQ(Sdk().MrecView()->GetCustomPosition(), std::make_pair(50, 215));
    AdsManager::HideMrec();
    EXPECT_TRUE(Sdk().IsHidingMrec());
    EXPECT_TRUE(Logged("[Mrec Admob] Hide mrec view."));
    AdsManager::DestroyMrec();
    EXPECT_EQ(Sdk().MrecView(), nullptr);
}

TEST_F(AdmobMediationTest, TheMrecSizeFollowsTheDensity) {
    // Overrides the fixture's 3.0 before the services are built. The size becomes 300 x 2.75 = 825
    // by 250 x 2.75 = 687.5, so the height must not be rounded to whole pixels.
    profile.device.density = 2.75f;
    Start(kAllFormats, kAllCore);
    const Vector2 size = AdsManager::GetSizeMrec();
    EXPECT_FLOAT_EQ(size.x, 825.0f);
    EXPECT_FLOAT_EQ(size.y, 687.5f);
}

TEST_F(AdmobMediationTest, AnUnreadableDensityIsLoggedAndTheMrecPlacementSkipped) {
    // Makes the simulated Java call throw. Without a density no position can be worked out, so no
    // view is created, no request is sent and the size is reported as zero.
    profile.device.javaFailures["android.view.Display.getMetrics"] =
        "java.lang.SecurityException: denied";
    Start(kAllFormats, kAllCore);
    GameObject* target = GameObject::Create("MrecPlace");
    AdsManager::ShowMrec(target);
    EXPECT_EQ(Sdk().MrecView(), nullptr);
    EXPECT_TRUE(LoggedError("[MREC Admob] Failed to read the display density: "));
    EXPECT_TRUE(Ads("load", "mrec").empty());
    const Vector2 size = AdsManager::GetSizeMrec();
    EXPECT_EQ(size.x, 0.0f);
    StepFrames(3);
}

TEST_F(AdmobMediationTest, TheTestDeviceIsTheHashedAndroidId) {
    // Known MD5 values, written in upper case. The digest of "abc" comes back below as the
    // expected test device id.
    EXPECT_EQ(admob::Md5Hex(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(admob::Md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The setup object must exist before Start(), because the request configuration is read back
    // immediately after it.
    GameObject::Create("VQ_SETUP")->AddComponent<VQ_SETUP>()->useAdmobTestID = true;
    profile.device.androidId = "abc";
    Start(kInterOnly, kInterCore);
    const auto config = platform::ads::MobileAds::GetRequestConfiguration();
    EXPECT_EQ(config.testDeviceIds,
              (std::vector<std::string>{"900150983CD24FB0D6963F7D28E17F72", "SIMULATOR"}));
    EXPECT_EQ(config.maxAdContentRating, platform::ads::MaxAdContentRating::T);
    EXPECT_EQ(config.tagForUnderAgeOfConsent, platform::ads::TagForUnderAgeOfConsent::False);
    EXPECT_TRUE(Logged("[AdMob] Your test device ID: 900150983CD24FB0D6963F7D28E17F72"));
}

TEST_F(AdmobMediationTest, AnUnreadableDeviceIdIsUnknown) {
    profile.device.javaFailures["android.provider.Settings$Secure.getString"] =
        "java.lang.SecurityException: denied";
    // Only the services are needed here, so Start() is not called. `core` stays null, and Sdk()
    // must not be used in this test.
    services = std::make_unique<platform::Services>(profile);
    EXPECT_EQ(admob::DeviceId(), "UNKNOWN");
    EXPECT_TRUE(LoggedError("[AdMob] Failed to get device ID: "));
}

TEST_F(AdmobMediationTest, GroupLookUpsAndStartsFollowNamesAndPlacements) {
    // "launch" is listed by the first two groups, to show which one wins. The last two cannot be
    // started: one has no placement, the other has no unit id.
    Start(kInterOnly, R"({"interstitialInfos": [
        {"groupName": "launch", "pos": ["launch"], "id": "a"},
        {"groupName": "gameplay", "pos": ["mission", "launch"], "id": "b"},
        {"groupName": "empty", "pos": [], "id": "c"},
        {"groupName": "noid", "pos": ["x"], "id": ""}]})");
    AdmobMediation& sdk = Sdk();
    // An empty group name selects the first group, while an unknown name gives null.
    EXPECT_EQ(sdk.GetInterstitialByGroup(""), sdk.listFA[0].get());
    EXPECT_EQ(sdk.GetInterstitialByGroup("gameplay"), sdk.listFA[1].get());
    EXPECT_EQ(sdk.GetInterstitialByGroup("break"), nullptr);
    // The search by placement runs in list order, so the first group wins although the second
    // lists "launch" too.
    EXPECT_EQ(sdk.GetInterstitialByPos("launch"), sdk.listFA[0].get());
    sdk.InitializeInterstitial("break");
    EXPECT_TRUE(
        LoggedError("[FA Admob] InitializeInterstitial: No interstitial found for group 'break'"));
    sdk.InitializeInterstitial("empty");
    sdk.InitializeInterstitial("noid");
    // A group without placements or without a unit id is passed over and stays uninitialised.
    EXPECT_FALSE(sdk.listFA[2]->isInit);
    EXPECT_FALSE(sdk.listFA[3]->isInit);
    // An unknown placement is answered with false and a logged error.
    EXPECT_FALSE(sdk.IsInterstitialReady("changehero"));
    EXPECT_TRUE(LoggedError(
        "[FA Admob] IsInterstitialReady: No interstitial found for position 'changehero'"));
    StepFrames(3);
}

}  // namespace
}  // namespace ads_adapters_test
