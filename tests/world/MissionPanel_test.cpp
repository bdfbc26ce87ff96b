/*
 * Drives the mission banner through its label, its countdown and its two endings, and checks which
 * result panel opens. InitMission sets the text and may start a countdown that steps once a
 * second; time-up or DoneMission then plays the closing clip, waits about two seconds, hides the
 * banner and opens the failure or success panel. Tests move time with Run and stop a quarter or
 * half second to either side of an expected step, so frame rounding can't decide the result. Some
 * call the banner directly, others go through a dispatched mission to cover the link between the
 * two.
 */
#include "world/MissionPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world/WorldFixture.h"

namespace worldtest {
namespace {

class BannerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Banner();
        Panels();
        Arrow();
    }
    std::string TimeLabel() const { return banner->textTimeCount->text(); }
    bool SuccessShown() const { return hub->missionComplete->gameObject()->activeSelf(); }
    bool FailureShown() const { return hub->missionFailed->gameObject()->activeSelf(); }
};

TEST_F(BannerTest, LabelsWithAndWithoutProgress) {
    banner->InitMission("Deliver pizza to customers", 0.0f, true, 3);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    EXPECT_TRUE(banner->anim->IsPlaying(MissionPanel::kOpenClip));
    EXPECT_EQ(banner->textMission->text(), "Deliver pizza to customers (0/3)");
    banner->UpdateProcess();
    banner->UpdateProcess();
    EXPECT_EQ(banner->textMission->text(), "Deliver pizza to customers (2/3)");
    EXPECT_FALSE(banner->hasCountDown);  // no seconds, no countdown
    EXPECT_EQ(TimeLabel(), "--");

    // Without progress the label is the text alone and the counts stay; a later step of
    // progress writes the stale count.
    banner->InitMission("Pick up pizza bag", 0.0f, false, 7);
    EXPECT_EQ(banner->textMission->text(), "Pick up pizza bag");
    // The 7 passed without progress is ignored: amount 3 and count 2 remain from the first
    // mission, which is why the next step reads 3/3.
    EXPECT_EQ(banner->processAmount, 3);
    EXPECT_EQ(banner->currentProcess, 2);
    banner->UpdateProcess();
    EXPECT_EQ(banner->textMission->text(), "Pick up pizza bag (3/3)");
}

TEST_F(BannerTest, CountdownLabelFormat) {
    struct Case {
        float seconds;
        const char* label;
    };
    // Fractions of a second are cut, not rounded, so 59.9 reads 00:59. Minutes don't roll over
    // into hours: 6000 s is 100 minutes and widens the label to three digits.
    for (const Case& c : {Case{119.0f, "01:59"}, Case{60.0f, "01:00"}, Case{59.9f, "00:59"},
                          Case{0.0f, "00:00"}, Case{600.0f, "10:00"}, Case{6000.0f, "100:00"}}) {
        EXPECT_EQ(MissionPanel::FormatTime(c.seconds), c.label) << c.seconds;
    }
}

TEST_F(BannerTest, TimeUpEndsTheMissionAndOpensTheFailurePanelAfterTheEndingsWait) {
    Dispatcher({"Bomb"});
    missions->StartNewMission();
    StepFrames(1);  // the mission opens the banner with 120 s
    ASSERT_TRUE(banner->hasCountDown);
    EXPECT_EQ(TimeLabel(), "--");  // first written one step after the start
    // At 0.75 s the first step hasn't come; at 1.25 s it has, leaving 119 s, or 01:59. After 118 s
    // more, 119 steps are done and one second is left.
    Run(0.75f);
    EXPECT_EQ(TimeLabel(), "--");
    Run(0.5f);
    EXPECT_EQ(TimeLabel(), "01:59");
    Run(118.0f);
    EXPECT_EQ(TimeLabel(), "00:01");
    EXPECT_TRUE(missions->currentMission);

    // The clock now stands at 120.25 s, just past the last step. The mission ends at once here,
    // while the panel still waits for the ending.
    Run(1.0f);
    EXPECT_EQ(TimeLabel(), "00:00");
    EXPECT_FALSE(banner->hasCountDown);
    EXPECT_EQ(CountingMission::ended, 1);
    EXPECT_FALSE(missions->currentMission);
    EXPECT_FALSE(arrow->targetPoint);
    EXPECT_TRUE(banner->anim->IsPlaying(MissionPanel::kDoneClip));

    // Time ran out about 0.25 s earlier, so the ending is now some 1.75 s old and then 2.25 s,
    // which brackets its wait of two seconds.
    Run(1.5f);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    EXPECT_FALSE(FailureShown());
    Run(0.5f);
    // The routine that hid its own banner still opened the panel.
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    EXPECT_TRUE(FailureShown());
    EXPECT_TRUE(hub->missionFailed->isFail);
    EXPECT_TRUE(hub->missionFailed->anim->IsPlaying(MissionComplete::kShowClip));
    EXPECT_FALSE(SuccessShown());
    EXPECT_EQ(CountingMission::ended, 1);
}

TEST_F(BannerTest, ASecondInitLeavesOneCountdownFromItsOwnTime) {
    banner->InitMission("Pick up pizza bag", 90.0f, false, 0);
    Run(10.0f);
    EXPECT_EQ(TimeLabel(), "01:20");
    // The old label, 90 - 10 = 80 s, stays until the new countdown takes its first step.
    banner->InitMission("Deliver pizza to customers", 180.0f, true, 2);
    EXPECT_EQ(TimeLabel(), "01:20");
    Run(1.0f);
    EXPECT_EQ(TimeLabel(), "02:59");
    // Eleven seconds after the second start, 180 - 11 = 169. A first countdown still alive would
    // take off a second step each second and end lower.
    Run(10.0f);
    EXPECT_EQ(banner->timeCount, 169.0f);  // one step a second, not two
    EXPECT_EQ(TimeLabel(), "02:49");
}

TEST_F(BannerTest, ClearingTheCountdownEndsItSilently) {
    banner->InitMission("Stop the criminal car!", 3.0f, false, 0);
    Run(1.0f);
    // The routine sees the cleared flag and stops without treating it as time-up: the label keeps
    // 3 - 1 = 2 s, the banner stays and no panel opens.
    banner->hasCountDown = false;  // the takedown's kick
    Run(10.0f);
    EXPECT_EQ(TimeLabel(), "00:02");
    EXPECT_FALSE(FailureShown());
    EXPECT_TRUE(banner->gameObject()->activeSelf());
}

TEST_F(BannerTest, ThePauseStopsTheCountWhileTheRoutineGoesOn) {
    banner->InitMission("Destroy all bombs in the city", 5.0f, false, 0);
    Run(2.0f);
    banner->Pause();
    // Three seconds are left, so thirty would be plenty to run out if the pause didn't hold the
    // count.
    Run(30.0f);
    EXPECT_EQ(banner->timeCount, 3.0f);
    EXPECT_EQ(TimeLabel(), "00:03");
    banner->Resume();
    Run(1.0f);
    EXPECT_EQ(TimeLabel(), "00:02");
    // Two seconds of countdown and about two of ending make 4 s, so 4.5 s reaches the panel. This
    // also shows that the routine survived the pause.
    Run(4.5f);
    EXPECT_TRUE(FailureShown());
}

TEST_F(BannerTest, TheCountdownAndTheEndingsRunOnScaledTime) {
    banner->InitMission("Move to target point!", 3.0f, false, 0);
    // Scale zero is tried twice, once during the countdown and once during the ending's wait,
    // since each waits on its own and either could be on real time.
    Time::timeScale(0.0f);
    Run(20.0f);
    EXPECT_EQ(TimeLabel(), "--");
    Time::timeScale(1.0f);
    Run(3.0f);
    EXPECT_EQ(TimeLabel(), "00:00");
    Time::timeScale(0.0f);
    Run(20.0f);
    EXPECT_FALSE(FailureShown());
    Time::timeScale(1.0f);
    Run(2.0f);
    EXPECT_TRUE(FailureShown());
}

TEST_F(BannerTest, HidingTheBannerEndsItsCountdown) {
    banner->InitMission("Stop the criminal car!", 2.0f, false, 0);
    Run(1.0f);
    // Deactivating the object stops its routines, so the label stays at 2 - 1 = 1 s and time-up is
    // not reached.
    banner->gameObject()->SetActive(false);
    Run(10.0f);
    EXPECT_EQ(TimeLabel(), "00:01");
    EXPECT_FALSE(FailureShown());
}

TEST_F(BannerTest, SuccessRunsTheNextStepThenHidesAndOpensTheSuccessPanel) {
    banner->InitMission("Move to target point!", 0.0f, false, 0);
    std::vector<std::string> order;
    // The callback notes whether the banner is still shown, which fixes the order: next step
    // first, then hiding and the panel. Both happen between 1.75 s and 2.25 s.
    banner->DoneMission(true, [&] {
        order.push_back(std::string("next step, banner ") +
                        (banner->gameObject()->activeSelf() ? "shown" : "hidden"));
    });
    EXPECT_TRUE(banner->anim->IsPlaying(MissionPanel::kDoneClip));
    Run(1.75f);
    EXPECT_TRUE(order.empty());
    Run(0.5f);
    EXPECT_EQ(order, std::vector<std::string>{"next step, banner shown"});
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    EXPECT_TRUE(SuccessShown());
    EXPECT_FALSE(hub->missionComplete->isFail);
    EXPECT_FALSE(FailureShown());

    // Without a next step, and the stage ending that only animates.
    hub->missionComplete->gameObject()->SetActive(false);
    banner->InitMission("Pick up pizza bag", 0.0f, false, 0);
    banner->DoneMissionWithoutReward();
    EXPECT_TRUE(banner->anim->IsPlaying(MissionPanel::kDoneClip));
    Run(5.0f);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    EXPECT_FALSE(SuccessShown());
    // No callback is passed here, so the ending has to cope with an empty one and still open the
    // panel.
    banner->DoneMission(false);
    Run(2.25f);
    EXPECT_TRUE(SuccessShown());
}

// A success with one second left used to leave the countdown running: its time-up ended the
// succeeded mission and wrote "00:00" during the ending's wait.
TEST_F(BannerTest, ASuccessAtOneSecondLeftOpensOnlyTheSuccessPanelAndPaysOnce) {
    FinishTutorial();
    // With a 3 s limit, two seconds of play leave exactly the one second this case needs.
    Dispatcher({"Bomb"}, 3.0f);
    missions->StartNewMission();
    StepFrames(1);
    Run(2.0f);
    ASSERT_EQ(TimeLabel(), "00:01");
    missions->currentMission->GetComponent<CountingMission>()->Complete();
    EXPECT_FALSE(banner->hasCountDown);

    Run(1.5f);  // the countdown's time-up would fall here
    EXPECT_EQ(TimeLabel(), "00:01");
    EXPECT_EQ(CountingMission::ended, 0);
    Run(1.0f);
    EXPECT_TRUE(SuccessShown());
    EXPECT_FALSE(missions->currentMission);  // gone after the ending's wait
    // The extra ten seconds give a leftover countdown or a second ending time to show up before
    // the panels and the ended count are checked again.
    Run(10.0f);
    EXPECT_FALSE(FailureShown());
    EXPECT_EQ(CountingMission::ended, 0);

    hub->missionComplete->OnClaim();
    EXPECT_EQ(Preferences::GetInt("money_spider"), 100);
    EXPECT_EQ(Preferences::GetInt("level_spider"), 2);  // 100 experience at level 1
    EXPECT_EQ(Preferences::GetInt("exp_spider"), 0);
    EXPECT_EQ(Calls("ShowFA:mission"), 1);
}

}  // namespace
}  // namespace worldtest
