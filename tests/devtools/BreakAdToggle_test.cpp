/*
 * Checks the button that pauses and resumes the break interstitial and shows its timer. "Off"
 * means paused and "On" running, with the time to one decimal. The label refreshes by itself only
 * while the toggle is active and the break ad runs; activating or clicking also writes it. The
 * tests move the timer by hand and look at whether the text follows.
 */
#include "devtools/BreakAdToggle.h"

#include <gtest/gtest.h>

#include "ads/library/breakads/BreakAdsInterstitial.h"
#include "tests/devtools/DevtoolsFixture.h"

namespace devtools_test {
namespace {

using VQ_Library::NET::BreakAdsInterstitial;

class BreakAdToggleTest : public DevtoolsTest {
protected:
    BreakAdToggle* MakeToggle() {
        GameObject* o = GameObject::Create("BreakAdToggle");
        // Activation already writes the label, so the text has to be assigned before it.
        o->SetActive(false);
        BreakAdToggle* toggle = o->AddComponent<BreakAdToggle>();
        toggle->text = Label("BreakLabel", o);
        o->SetActive(true);
        return toggle;
    }
};

TEST_F(BreakAdToggleTest, LabelsFollowThePauseAndRefreshWhileRunning) {
    MakeSetup(true);
    BreakAdsInterstitial* breakAds =
        GameObject::Create("BreakAds")->AddComponent<BreakAdsInterstitial>();
    // Set before the toggle exists, so its first text already shows it: 12.34 becomes "12.3s".
    breakAds->timer = 12.34f;
    BreakAdToggle* toggle = MakeToggle();
    EXPECT_TRUE(toggle->isPause);
    EXPECT_EQ(toggle->text->text(), "Break Ad Off: 12.3s");

    toggle->Callback_OnClick();
    EXPECT_FALSE(breakAds->IsPause());
    EXPECT_FALSE(toggle->isPause);
    EXPECT_EQ(toggle->text->text(), "Break Ad On: 12.3s");
    breakAds->timer = 7.0f;
    // The refresh is periodic, not per call, so enough real time has to pass for one to happen.
    StepUntil(Time::realtimeSinceStartup() + 0.6f);
    EXPECT_EQ(toggle->text->text(), "Break Ad On: 7.0s");

    // Disabled: the refresh stops.
    toggle->gameObject()->SetActive(false);
    breakAds->timer = 3.0f;
    StepFrames(60);
    EXPECT_EQ(toggle->text->text(), "Break Ad On: 7.0s");

    // The click pauses and writes the label once with 3.0. After that the timer's move to 1.0 must
    // not show, as a paused break ad is not refreshed.
    toggle->gameObject()->SetActive(true);
    toggle->Callback_OnClick();
    EXPECT_TRUE(breakAds->IsPause());
    EXPECT_EQ(toggle->text->text(), "Break Ad Off: 3.0s");
    breakAds->timer = 1.0f;
    StepFrames(60);
    EXPECT_EQ(toggle->text->text(), "Break Ad Off: 3.0s");
}

TEST_F(BreakAdToggleTest, WithoutTheBreakInterstitialNothingBreaks) {
    MakeSetup(true);
    BreakAdToggle* toggle = MakeToggle();
    // With no break interstitial the toggle falls back to paused and zero, and a click only logs a
    // warning.
    EXPECT_EQ(toggle->text->text(), "Break Ad Off: 0.0s");
    toggle->Callback_OnClick();
    EXPECT_TRUE(Debug::CapturedContains(LogType::Warning, "no break interstitial"));
}

TEST_F(BreakAdToggleTest, RemovedOutsideDebugBuilds) {
    MakeSetup(false);
    // A Ref can still be asked whether its object is alive after the removal, where a plain
    // pointer would dangle.
    Ref<BreakAdToggle> toggle = MakeToggle();
    StepFrames(1);
    EXPECT_FALSE(toggle.alive());
}

}  // namespace
}  // namespace devtools_test
