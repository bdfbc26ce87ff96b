/*
 * Tests the warning shown ahead of a break ad, driven by the real countdown component: the notice
 * shows it, and a pause or the start of the next countdown hides it. Where a countdown is used, it
 * is added before the UI and started by Fetch.
 */
#include "ads/library/breakads/BreakAdsUI.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/ads/breakads/BreakFixture.h"

namespace ads_test {
namespace {

using BreakAdsUITest = BreakTest;

TEST_F(BreakAdsUITest, WarningCountsDownOnRealTimeAndHidesWhenTheNextCountdownStarts) {
    StartWith(Config(true, 5, 60));
    AddBreakAds();
    AddUI();
    Fetch();
    At(55.1f);
    ASSERT_TRUE(warning->activeSelf());
    Time::timeScale(0.0f);  // the warning runs on real time
    std::set<std::string> seen;
    // The text shows whole seconds rounded down, so 4.9 s left reads "4" and "5" is not seen. The
    // loop ends just before 60 s, when the warning is hidden.
    while (Time::realtimeSinceStartup() < start + 59.95f) {
        StepFrames(1);
        seen.insert(Shown());
        EXPECT_LE(ui->_fillCountDown->fillAmount(), 1.0f);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_LT(ui->_fillCountDown->fillAmount(), 0.05f);
    At(60.2f);
    EXPECT_FALSE(warning->activeSelf());
    EXPECT_EQ(BreakRequests(), 1);
}

TEST_F(BreakAdsUITest, PauseHidesTheWarningAndResumeShowsWhatIsLeft) {
    StartWith(Config(true, 5, 60));
    AddBreakAds();
    AddUI();
    Fetch();
    At(57.0f);
    ASSERT_TRUE(warning->activeSelf());
    breakAds->IsPause(true);
    EXPECT_FALSE(warning->activeSelf());
    // The pause outlasts the 60 s at which the ad was due, yet the timer still stands at 57
    // afterwards.
    At(80.0f);
    breakAds->IsPause(false);
    EXPECT_TRUE(warning->activeSelf());
    StepFrames(1);
    EXPECT_EQ(Shown(), "2");  // 3 s left, less one frame
    Mark();
    At(3.1f);
    EXPECT_EQ(BreakRequests(), 1);
    EXPECT_FALSE(warning->activeSelf());
}

TEST_F(BreakAdsUITest, WithoutCountdownTheUIPausesAndResumesNothing) {
    AddUI();
    StepFrames(2);
    Object::Destroy(ui->gameObject());
    StepFrames(1);
    EXPECT_FALSE(LoggedError(""));
}

}  // namespace
}  // namespace ads_test
