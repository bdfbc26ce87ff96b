#include "ads/library/appopen/AppOpenCaller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ads/library/AdmobMediation.h"
#include "ads/library/ConfigText.h"
#include "core/setup/VQ_SETUP.h"
#include "engine/system/Preferences.h"
#include "tests/ads/adapters/AdapterFixture.h"
#include "tests/ads/library/FacadeFixture.h"

namespace ads_test {
namespace {

std::string Config(bool launch, bool resume, bool ignoreFirst, float wait) {
    return fmt::format(
        R"({{"openApp": {{"isEnable": true, "isShowWhenLaunch": {}, "isShowWhenResume": {},
            "ignoreFirstTimeLaunch": {}, "waitTimeOut": {}}}}})",
        launch, resume, ignoreFirst, wait);
}

class AppOpenCallerTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        AdmobMediation::IsInitComplete = false;
        AppOpenCaller::firstTimeOpenApp = true;  // as when the class is loaded
        AppOpenCaller::IgnoreAppOpenResume = false;
        VQ_SETUP::OpenAdAction = EOAAction::NONE;
        AppOpenCaller::launchSource = {[this] { return adapterPresent; },
                                       [this] { return launchReady; }, [this] { ++launchShows; }};
        resumeSub = VQ_Event::MaxMediation::AppOpen::UpdateStatus.Subscribe(
            [this](std::string s) { status.lines.push_back("MAX AO: " + s); });
    }
    void TearDown() override {
        AppOpenCaller::launchSource = AppOpenCaller::AdapterSource();
        FacadeTest::TearDown();
    }

    AppOpenCaller* AddCaller() {
        return GameObject::Create("AppOpenCaller")->AddComponent<AppOpenCaller>();
    }
    bool Logged(const std::string& line) const {
        return std::find(status.lines.begin(), status.lines.end(), line) != status.lines.end();
    }
    int ResumeShows() const {
        return static_cast<int>(std::count(core->calls.begin(), core->calls.end(), "ShowOpenApp"));
    }
    void BackAndForth() {
        GoToBackground();
        ReturnFromBackground();
    }

    bool adapterPresent = true;
    bool launchReady = false;
    int launchShows = 0;
    Subscription resumeSub;
};

TEST_F(AppOpenCallerTest, FirstLaunchIgnoredThenLaterLaunchShowsWhenReadyInTime) {
    StartWith(Config(true, false, true, 5.0f));
    AppOpenCaller* caller = AddCaller();
    launchReady = true;
    StepFrames(30);  // the ads SDK has not started yet: nothing is decided
    EXPECT_EQ(Preferences::GetInt(AppOpenCaller::kFirstTimeKey, 0), 0);
    AdmobMediation::IsInitComplete = true;
    StepFrames(2);
    EXPECT_EQ(Preferences::GetInt(AppOpenCaller::kFirstTimeKey, 0), 1);
    EXPECT_TRUE(Logged("AO: [AO AD] Ignore First Time!"));
    StepFrames(30);
    EXPECT_EQ(launchShows, 0);

    // The next launch of the app: the key is 1, the ad shows once it is ready.
    Object::Destroy(caller->gameObject());
    launchReady = false;
    AddCaller();
    StepUntil(Time::realtimeSinceStartup() + 2.0f);
    EXPECT_EQ(launchShows, 0);
    launchReady = true;
    StepFrames(1);
    EXPECT_EQ(launchShows, 1);
    EXPECT_TRUE(Logged("AO: 🎬 Show AO AdMob When Launch, First time: False"));
    EXPECT_EQ(AdsManager::LastAppOpenPos, "open_app");
    StepFrames(30);
    EXPECT_EQ(launchShows, 1);  // the launch wait runs once
}

TEST_F(AppOpenCallerTest, FirstLaunchShowsWhenNotIgnored) {
    StartWith(Config(true, false, false, 5.0f));
    AddCaller();
    AdmobMediation::IsInitComplete = true;
    launchReady = true;
    StepFrames(2);
    EXPECT_EQ(launchShows, 1);
    EXPECT_TRUE(Logged("AO: 🎬 Show AO AdMob When Launch, First time: True"));
}

TEST_F(AppOpenCallerTest, LaunchWaitTimesOutOnGameTimeAndNeverShowsLater) {
    StartWith(Config(true, false, false, 2.0f));
    AppOpenCaller* caller = AddCaller();
    AdmobMediation::IsInitComplete = true;

    Time::timeScale(0.0f);  // game time stands: the wait does not advance
    StepFrames(600);
    EXPECT_FLOAT_EQ(caller->waitAdTimer, 0.0f);
    Time::timeScale(1.0f);

    StepUntil(Time::realtimeSinceStartup() + 1.9f);
    EXPECT_FALSE(Logged("AO: Time out, wait time : 2s"));
    StepUntil(Time::realtimeSinceStartup() + 0.2f);
    EXPECT_TRUE(Logged("AO: Time out, wait time : 2s"));
    EXPECT_TRUE(Debug::CapturedContains(LogType::Log, "⏳ App Open Admob timeout"));
    launchReady = true;
    StepFrames(60);
    EXPECT_EQ(launchShows, 0);
}

TEST_F(AppOpenCallerTest, ZeroWaitTimesOutBeforeLookingAtReadiness) {
    StartWith(Config(true, false, false, 0.0f));
    AddCaller();
    launchReady = true;
    AdmobMediation::IsInitComplete = true;
    StepFrames(10);
    EXPECT_EQ(launchShows, 0);
    EXPECT_TRUE(Logged("AO: Time out, wait time : 0s"));
}

TEST_F(AppOpenCallerTest, LaunchOffOrAdapterMissingShowsNothingButMarksTheFirstLaunch) {
    StartWith(Config(false, false, false, 5.0f));
    AddCaller();
    launchReady = true;
    AdmobMediation::IsInitComplete = true;
    StepFrames(10);
    EXPECT_EQ(Preferences::GetInt(AppOpenCaller::kFirstTimeKey, 0), 1);
    EXPECT_EQ(launchShows, 0);

    AdsManager::Ins()->adsConfig =
        ConfigText::Read<StructAdsConfig>(Config(true, false, false, 5.0f), "ads_config");
    adapterPresent = false;
    AddCaller();
    StepFrames(10);
    EXPECT_EQ(launchShows, 0);
}

// Every rule of a return, in the order they are tested, with its status line.
TEST_F(AppOpenCallerTest, ResumeRulesInOrder) {
    StartWith(Config(false, true, false, 5.0f));
    AppOpenCaller* caller = AddCaller();
    StepFrames(1);  // the start-up return notice belongs to the launch
    EXPECT_TRUE(
        Debug::CapturedContains(LogType::Log, "Ignore AO launch app, On Application Pause"));
    EXPECT_EQ(ResumeShows(), 0);
    EXPECT_FALSE(AppOpenCaller::firstTimeOpenApp);

    // Stopped silently: no ready ad, resume off, blocked. A pending action stays pending.
    VQ_SETUP::OpenAdAction = EOAAction::RATE;
    core->aoReady = false;
    BackAndForth();
    core->aoReady = true;
    AdsManager::Ins()->adsConfig.openApp.isShowWhenResume = false;
    BackAndForth();
    AdsManager::Ins()->adsConfig.openApp.isShowWhenResume = true;
    caller->AO_BlockAppOpenAfterAds = true;
    BackAndForth();
    caller->AO_BlockAppOpenAfterAds = false;
    EXPECT_EQ(ResumeShows(), 0);
    EXPECT_EQ(VQ_SETUP::OpenAdAction, EOAAction::RATE);
    EXPECT_TRUE(status.lines.empty());

    // A pending action skips exactly one return and is reset.
    BackAndForth();
    EXPECT_TRUE(Logged("AO: Open ads ignore by RATE"));
    EXPECT_EQ(VQ_SETUP::OpenAdAction, EOAAction::NONE);
    EXPECT_EQ(ResumeShows(), 0);

    // The start-up flow suppresses resume ads.
    AppOpenCaller::IgnoreAppOpenResume = true;
    BackAndForth();
    EXPECT_TRUE(Logged("MAX AO: [AO AD] Ignore App Open when Resume By Script"));
    EXPECT_EQ(ResumeShows(), 0);
    AppOpenCaller::IgnoreAppOpenResume = false;

    status.lines.clear();
    BackAndForth();
    EXPECT_EQ(status.lines, std::vector<std::string>{"MAX AO: [AO AD] Show open ads when resume"});
    EXPECT_EQ(ResumeShows(), 1);
    EXPECT_EQ(AdsManager::LastAppOpenPos, "resume_app");
}

TEST_F(AppOpenCallerTest, ResumeWithoutFacadeShowsNothing) {
    AddCaller();
    StepFrames(1);
    BackAndForth();
    EXPECT_TRUE(status.lines.empty());
}

// The block lasts from any opening until 4 s of game time after the next close, also when a
// second ad opens within 4 s of the first one's close.
TEST_F(AppOpenCallerTest, BlockLastsFromEveryOpeningUntilFourSecondsAfterTheNextClose) {
    StartWith(Config(false, true, false, 5.0f));
    AppOpenCaller* caller = AddCaller();
    StepFrames(1);
    auto& interClosed = VQ_Event::AdmobMediation::Interstitial::OnAdFullScreenContentClosed;
    auto& rewardClosed = VQ_Event::AdmobMediation::Rewarded::OnAdFullScreenContentClosed;

    VQ_Event::Common::FS_OnOpen.Invoke();
    interClosed.Invoke("inter");
    StepUntil(Time::realtimeSinceStartup() + 3.0f);
    VQ_Event::Common::FS_OnOpen.Invoke();            // a rewarded video opens 3 s after the close
    StepUntil(Time::realtimeSinceStartup() + 5.0f);  // and stays on screen
    EXPECT_TRUE(caller->AO_BlockAppOpenAfterAds);
    BackAndForth();
    EXPECT_EQ(ResumeShows(), 0);

    rewardClosed.Invoke("reward");
    StepUntil(Time::realtimeSinceStartup() + 3.8f);
    BackAndForth();
    EXPECT_EQ(ResumeShows(), 0);
    // Game time stands still at time scale 0: the block does not run out.
    Time::timeScale(0.0f);
    StepUntil(Time::realtimeSinceStartup() + 5.0f);
    EXPECT_TRUE(caller->AO_BlockAppOpenAfterAds);
    Time::timeScale(1.0f);
    StepUntil(Time::realtimeSinceStartup() + 0.3f);
    EXPECT_FALSE(caller->AO_BlockAppOpenAfterAds);
    EXPECT_TRUE(
        Debug::CapturedContains(LogType::Log, "[AO AD] Timeout block AO after fullscreen ads"));
    BackAndForth();
    EXPECT_EQ(ResumeShows(), 1);

    // A full-screen native ad opens and closes through its plug-in: no SDK close, the block
    // stays until an SDK ad has closed and 4 s have passed.
    VQ_Event::Common::FS_OnOpen.Invoke();
    VQ_Event::Common::FS_OnClose.Invoke();
    StepUntil(Time::realtimeSinceStartup() + 10.0f);
    BackAndForth();
    EXPECT_EQ(ResumeShows(), 1);
    VQ_Event::AdmobMediation::AppOpen::OnAdFullScreenContentClosed.Invoke("ao");
    StepUntil(Time::realtimeSinceStartup() + 4.1f);
    BackAndForth();
    EXPECT_EQ(ResumeShows(), 2);
}

// The whole path through the real core, the ads SDK adapter and the simulated SDK: the launch
// ad shows once loaded, holding game time; its close (a return notice) and later returns are
// blocked until 4 s of game time after the close; then a return shows "resume_app".
class AppOpenCallerWithAdapterTest : public ads_adapters_test::AdapterTest {
protected:
    static int Requests(const std::string& pos) {
        int n = 0;
        for (auto& r : Trace::Captured("ad"))
            if (r.value("op", "") == "request" && r.value("placement", "") == pos) ++n;
        return n;
    }
};

TEST_F(AppOpenCallerWithAdapterTest, LaunchAdThenResumeAdsAfterTheBlock) {
    Start(R"({"openApp": {"isEnable": true, "isShowWhenLaunch": true, "isShowWhenResume": true,
              "ignoreFirstTimeLaunch": false, "waitTimeOut": 5}})",
          R"({"admob_idAO": "ao", "interstitialInfos": []})");
    GameObject::Create("AppOpenCaller")->AddComponent<AppOpenCaller>();
    ASSERT_TRUE(StepUntilTrue([] { return AdsManager::LastAppOpenPos == "open_app"; }, 120));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(StepUntilTrue([] { return Time::timeScale() == 1.0f; }, 600));  // closed
    const float closedAt = Time::realtimeSinceStartup();
    EXPECT_EQ(Requests("resume_app"), 0);  // the close's return notice was blocked

    StepUntil(closedAt + 2.0f);
    GoToBackground();
    ReturnFromBackground();
    EXPECT_EQ(Requests("resume_app"), 0);

    StepUntil(closedAt + 6.0f);  // past the block and the adapter's own 5 s after a close
    GoToBackground();
    ReturnFromBackground();
    EXPECT_EQ(Requests("resume_app"), 1);
    EXPECT_EQ(AdsManager::LastAppOpenPos, "resume_app");
}

}  // namespace
}  // namespace ads_test
