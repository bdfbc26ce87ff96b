/*
 * Checks the rating popup opened over the menu: choosing stars, submitting, and what happens on
 * the next return to the app. Popup boots to the menu and builds the popup, and Show then stops
 * game time until Submit. The star count picks the panel, while the isProduct flag decides whether
 * a good rating leads to a store review or is only sent as an event.
 */
#include "launch/IARPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "core/prefs/GlobalData.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/launch/LaunchFixture.h"

namespace launch_test {
namespace {

using WendoLib::AppReview::IARPopup;

// Builds on the launch fixture, so isProduct has to be set before Popup, which boots with it.
class IARPopupTest : public LaunchFlowTest {
protected:
    IARPopup* Popup() {
        BootToMenu();
        return LaunchScreens::BuildRatingPopup(Canvas());
    }
    // The fades run on unscaled time while the popup holds the time scale at 0.
    void Fades() { StepFrames(20); }
    static int ReviewRequests() {
        // Adding the comparison counts the matches, as true adds 1 and false adds 0.
        int n = 0;
        for (auto& r : Trace::Captured("review")) n += r.value("op", "") == "request";
        return n;
    }
    static int ResumeAds() {
        int n = 0;
        for (auto& r : InterRequests("app_open")) n += r.value("placement", "") == "resume_app";
        return n;
    }
};

TEST_F(IARPopupTest, StarsPickTheLowOrHighPanelAndFadeOnlyOnAChange) {
    IARPopup* popup = Popup();
    popup->Show();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(popup->submitButton->interactable());
    popup->StarClick(3);
    Fades();
    EXPECT_EQ(popup->currentCvg.get(), popup->badReview.get());
    EXPECT_FLOAT_EQ(popup->badReview->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(popup->startReview->alpha(), 0.0f);
    // A marker between the two end values: a repeated fade would move it, so finding 0.7 again
    // proves that none ran.
    popup->badReview->alpha(0.7f);  // a second low choice must not fade again
    popup->StarClick(2);
    Fades();
    EXPECT_FLOAT_EQ(popup->badReview->alpha(), 0.7f);
    // With two stars chosen, indices 0 and 1 are on and 2 to 4 are off.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(popup->star[i]->activeSelf(), i < 2) << i;
    popup->StarClick(4);
    Fades();
    EXPECT_EQ(popup->currentCvg.get(), popup->goodReview.get());
    EXPECT_FLOAT_EQ(popup->goodReview->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(popup->badReview->alpha(), 0.0f);
    EXPECT_TRUE(popup->submitButton->interactable());
}

TEST_F(IARPopupTest, AGoodRatingOutsideProductionIsOnlySent) {
    IARPopup* popup = Popup();
    popup->Show();
    popup->StarClick(4);
    popup->Submit();
    EXPECT_EQ(Param("game_rating", "value"), "4");
    EXPECT_FALSE(GlobalData::Reviewed());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The store request may follow Submit with a delay, so the test waits before it counts none.
    StepUntil(Time::realtimeSinceStartup() + 2.0f);
    EXPECT_EQ(ReviewRequests(), 0);
    popup->Show();  // still showable
    EXPECT_TRUE(popup->gameObject()->activeSelf());
}

TEST_F(IARPopupTest, AGoodRatingInProductionOpensTheStoreReviewAndSkipsTheNextResumeAd) {
    isProduct = true;
    IARPopup* popup = Popup();
    StepUntil(Time::realtimeSinceStartup() + 3.0f);  // the app-open ad has loaded
    GoToBackground();
    ReturnFromBackground();
    StepFrames(2);
    ASSERT_EQ(ResumeAds(), 1);  // a plain return shows the resume ad
    // Leaves time for the resume ad to close and another to load, so that its absence later is due
    // to the rating and not to an empty slot.
    StepUntil(Time::realtimeSinceStartup() + 10.0f);

    popup->Show();
    popup->StarClick(5);
    popup->Submit();
    EXPECT_EQ(Param("game_rating", "value"), "5");
    EXPECT_TRUE(GlobalData::Reviewed());
    EXPECT_EQ(VQ_SETUP::OpenAdAction, EOAAction::RATE);
    StepUntil(Time::realtimeSinceStartup() + 2.0f);
    EXPECT_EQ(ReviewRequests(), 1);
    GoToBackground();
    ReturnFromBackground();
    StepFrames(2);
    EXPECT_EQ(ResumeAds(), 1);
    // The RATE mark covers one return only: it is back to NONE once that return has passed without
    // an ad.
    EXPECT_EQ(VQ_SETUP::OpenAdAction, EOAAction::NONE);

    popup->Show();  // reviewed: nothing
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace launch_test
