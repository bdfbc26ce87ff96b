/*
 * Tests the countdown to a break ad, which gives a notice some seconds ahead, requests the ad at
 * the end and starts over. The component's events are recorded as strings in one list, so that
 * tests can compare their order and arguments. Times passed to At count from the last Fetch or
 * Mark, so a test calls Mark again when the countdown restarts or resumes. The parameterized cases
 * wait well past the break time and expect no request.
 */
#include "ads/library/breakads/BreakAdsInterstitial.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ads/breakads/BreakFixture.h"

namespace ads_test {
namespace {

class BreakAdsInterstitialTest : public BreakTest {
protected:
    void SetUp() override {
        BreakTest::SetUp();
        subs.push_back(BreakAdsInterstitial::OnStartCountdown.Subscribe(
            [this] { events.push_back("start"); }));
        subs.push_back(BreakAdsInterstitial::OnBreakAdsFAComing.Subscribe(
            [this](int s) { events.push_back("coming " + std::to_string(s)); }));
        subs.push_back(
            BreakAdsInterstitial::OnPause.Subscribe([this] { events.push_back("pause"); }));
        subs.push_back(BreakAdsInterstitial::OnResume.Subscribe([this](bool given, float left) {
            // The time left is rounded to whole seconds, so a frame more or less does not change
            // the recorded text.
            events.push_back(fmt::format("resume {} {:.0f}", given, left));
        }));
    }
    // The handlers write to events, so it is declared before subs: members are destroyed in
    // reverse order, and the subscriptions go first.
    std::vector<std::string> events;
    std::vector<Subscription> subs;
};

TEST_F(BreakAdsInterstitialTest, CountsOnRealTimeNoticesAheadAndRequestsAtTheEnd) {
    StartWith(Config(true, 5, 60));
    AddBreakAds();
    // The countdown stays paused until a warning UI exists. Adding the UI lifts the pause, which
    // is the first event recorded.
    EXPECT_TRUE(breakAds->IsPause());
    AddUI();
    EXPECT_EQ(events, (std::vector<std::string>{"resume false 0"}));
    Fetch();
    EXPECT_EQ(events.back(), "start");

    Time::timeScale(0.0f);  // real time by default: the game's pause does not hold it
    // The notice is due at 60 - 5 = 55 s, and the checks at 54.9 and 55.1 enclose that moment.
    At(54.9f);
    EXPECT_EQ(events.back(), "start");
    At(55.1f);
    EXPECT_EQ(events.back(), "coming 5");
    Time::timeScale(1.0f);
    At(59.9f);
    EXPECT_EQ(BreakRequests(), 0);
    At(60.1f);
    EXPECT_EQ(BreakRequests(), 1);
    EXPECT_EQ(events.back(), "start");  // the next countdown started before the request
    EXPECT_LT(breakAds->Timer(), 0.2f);

    // A rewarded video closes 50 s into the next countdown: it starts again from zero.
    Mark();
    At(50.0f);
    VQ_Event::Common::FS_OnClose.Invoke();
    // The close sets the timer back to zero, so the clock is set back with it. Without the restart
    // the notice would come 5 s from here, not 55.
    Mark();
    At(54.9f);
    EXPECT_EQ(events.back(), "start");
    At(55.1f);
    EXPECT_EQ(events.back(), "coming 5");
    At(60.1f);
    EXPECT_EQ(BreakRequests(), 2);
}

TEST_F(BreakAdsInterstitialTest, PauseKeepsTheTimerAndResumeReportsWhatIsLeft) {
    StartWith(Config(true, 5, 60));
    AddBreakAds();
    AddUI();
    Fetch();
    At(20.0f);
    breakAds->IsPause(true);
    const float kept = breakAds->Timer();
    At(40.0f);
    EXPECT_FLOAT_EQ(breakAds->Timer(), kept);
    breakAds->IsPause(false);  // before the notice: nothing to show
    // About 40 s are left here, but 0 is reported because the notice at 55 s has not been given.
    EXPECT_EQ(events.back(), "resume false 0");
    Mark();
    // The timer goes on from kept, so this wait brings it to 57 whatever kept is; with 20 it lasts
    // 37 s. That is past the notice at 55, and 60 - 57 gives the 3 in the resume event below.
    At(57.0f - kept);  // timer at 57: notice given
    breakAds->IsPause(true);
    events.clear();
    breakAds->IsPause(true);  // the same value raises the event again
    breakAds->IsPause(false);
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "resume true 3"}));
}

TEST_F(BreakAdsInterstitialTest, GameTimeSettingStopsWithTheGame) {
    NetConfigsSO* asset = NetConfigsSO::Ins();
    ASSERT_NE(asset, nullptr);
    asset->breakAdsIgnoreTimeScale = false;
    StartWith(Config(true, 5, 10));
    AddBreakAds();
    AddUI();
    Fetch();
    Time::timeScale(0.0f);
    // Thirty real seconds are three times the break time, so a countdown on real time would have
    // requested the ad by now.
    At(30.0f);
    EXPECT_FLOAT_EQ(breakAds->Timer(), 0.0f);
    EXPECT_EQ(BreakRequests(), 0);
    Time::timeScale(1.0f);
    Mark();
    At(10.1f);
    EXPECT_EQ(BreakRequests(), 1);
}

// Cases in which no break ad is ever requested.
struct OffCase {
    const char* name;
    bool use;
    int noti;
    int breakTime;
    bool interstitialOn;
    bool withUI;
};

class BreakAdsOffTest : public BreakTest, public ::testing::WithParamInterface<OffCase> {};

TEST_P(BreakAdsOffTest, NeverRequestsTheBreakAd) {
    const OffCase& c = GetParam();
    StartWith(Config(c.use, c.noti, c.breakTime, c.interstitialOn));
    AddBreakAds();
    if (c.withUI) AddUI();
    Fetch();
    At(30.0f);
    EXPECT_EQ(BreakRequests(), 0);
}

// The first three cases keep a break time of 10 s and take away one condition each; the last two
// leave all switches on and give a break time that is not positive.
INSTANTIATE_TEST_SUITE_P(Cases, BreakAdsOffTest,
                         ::testing::Values(OffCase{"NoBreakAdsUI", true, 5, 10, true, false},
                                           OffCase{"BreakAdsOff", false, 5, 10, true, true},
                                           OffCase{"InterstitialsOff", true, 5, 10, false, true},
                                           OffCase{"BreakTimeZero", true, 0, 0, true, true},
                                           OffCase{"BreakTimeNegative", true, 5, -3, true, true}),
                         [](const ::testing::TestParamInfo<OffCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return info.param.name;
                         });

TEST_F(BreakAdsInterstitialTest, ADuplicateRemovesItselfAndTheUIPausesOnDestroy) {
    StartWith(Config(true, 5, 60));
    BreakAdsInterstitial* first = AddBreakAds();
    // Held in a Ref because the object is expected to be gone after the next frame, when alive()
    // is asked.
    Ref<GameObject> second = GameObject::Create("Second");
    second->AddComponent<BreakAdsInterstitial>();
    StepFrames(1);
    EXPECT_EQ(BreakAdsInterstitial::Ins(), first);
    EXPECT_FALSE(second.alive());

    AddUI();
    Fetch();
    At(5.0f);
    Object::Destroy(ui->gameObject());
    StepFrames(1);
    EXPECT_TRUE(first->IsPause());
    EXPECT_EQ(events.back(), "pause");
    const float kept = first->Timer();
    // Well past the 60 s at which the ad would be due if the timer, held at about 5 s, had gone
    // on.
    At(70.0f);
    EXPECT_FLOAT_EQ(first->Timer(), kept);
    EXPECT_EQ(BreakRequests(), 0);
}

}  // namespace
}  // namespace ads_test
