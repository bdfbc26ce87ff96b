/*
 * Runs the age step from boot to its fn_policy_end event and checks the countdown, the delayed
 * button and the native slots. The step ends by itself when nextTime runs out, or through Next,
 * and is_auto_close tells the two apart. Under AnyClick a touch schedules the button, while under
 * ClickPolicy the policy toggle governs it; in both cases it appears after a 1 s delay. Changing
 * the year counts as a touch: it restarts the countdown and decides whether the native slot is
 * passed at the end.
 */
#include "launch/StepSelectAge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/launch/LaunchFixture.h"

namespace launch_test {
namespace {

using WendoLib::Splash::Scripts::StepSelectAge;

// Builds a configuration with the age step alone. The arguments fill the template in the order
// placement, time, type, which is not the parameter order. The button delay is fixed at 1 s, and
// the text colour "zz" cannot be parsed, which the styling test relies on.
std::string AgeOnly(const char* nextType, int nextTime,
                    const char* adsPosition = R"(["native_age"])") {
    return fmt::format(R"({{"Splash": {{"loadIntro": true, "timeoutMin": 1,
      "splashConfigs": [{{"type": "AgeRight"}}],
      "selectAgeConfig": {{"adsType": "Native", "buttonType": "WithImage", "buttonPos": "Center",
        "adsPosition": {}, "buttonColor": "#00FF00", "textValue": "none", "textColor": "zz",
        "nextTime": {}, "delayShowButtonTime": 1, "nextType": "{}"}}}}}})",
                       adsPosition, nextTime, nextType);
}

class StepSelectAgeTest : public LaunchFlowTest {
protected:
    // Boots and waits for the step's show event, so tests start with the step active and its
    // countdown just begun.
    StepSelectAge* EnterAge(const std::string& config) {
        Boot(config);
        EXPECT_TRUE(UntilEvent("fn_policy_show"));
        return InputSimulator::Find("Canvas/Steps/AgeRight")->GetComponent<StepSelectAge>();
    }
    bool ButtonShown(StepSelectAge* step) {
        return step->currentButton && step->currentButton->gameObject()->activeSelf();
    }
};

TEST_F(StepSelectAgeTest, UntouchedCountdownShowsFiveToZeroAndEndsAsAutoClose) {
    StepSelectAge* step = EnterAge(AgeOnly("AnyClick", 5));
    const float entered = Time::realtimeSinceStartup();
    std::vector<std::string> shown;
    while (!UntilEvent("fn_policy_end", 0.0f)) {
        const std::string text = step->loadingText->text();
        // Empty text is skipped, so frames before the first countdown text add no entry.
        if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        StepFrames(1);
    }
    // Both ends of the count are shown, so 5 s give six texts, yet the step still ends after about
    // 5 s and not 6.
    EXPECT_EQ(shown, (std::vector<std::string>{"AUTO CLOSE LATER 5S", "AUTO CLOSE LATER 4S",
                                               "AUTO CLOSE LATER 3S", "AUTO CLOSE LATER 2S",
                                               "AUTO CLOSE LATER 1S", "AUTO CLOSE LATER 0S"}));
    EXPECT_NEAR(Time::realtimeSinceStartup() - entered, 5.0f, 0.1f);
    EXPECT_EQ(Param("fn_policy_end", "is_auto_close"), "1");
    EXPECT_EQ(step->indexNative, 1);  // untouched: the slot is finished and passed
}

TEST_F(StepSelectAgeTest, NextEndsTheStepOnTheNextFrameAsNotAutoClose) {
    StepSelectAge* step = EnterAge(AgeOnly("AnyClick", 5));
    step->Next();
    // Next does not have to send the event within the call; one frame later it must be there.
    StepFrames(1);
    EXPECT_EQ(Param("fn_policy_end", "is_auto_close"), "0");
    EXPECT_FALSE(step->gameObject()->activeSelf());
}

TEST_F(StepSelectAgeTest, PolicyTurnedOffBeforeTheDelayedShowKeepsTheButtonHidden) {
    // The 30 s countdown keeps the auto close out of the way of the waits below.
    StepSelectAge* step = EnterAge(AgeOnly("ClickPolicy", 30));
    step->policyToggle->isOn(true);
    StepFrames(10);
    step->policyToggle->isOn(false);  // within the 1 s delay
    // Two seconds go well past the moment when the first scheduled show was due, so a show that
    // was not cancelled would be seen here.
    StepUntil(Time::realtimeSinceStartup() + 2.0f);
    EXPECT_FALSE(ButtonShown(step));
    EXPECT_FALSE(step->buttonShowed);

    step->policyToggle->isOn(true);
    // Turning the policy on again starts a full new delay: hidden after 0.5 s, shown after 1.1 s.
    StepUntil(Time::realtimeSinceStartup() + 0.5f);
    EXPECT_FALSE(ButtonShown(step));
    StepUntil(Time::realtimeSinceStartup() + 0.6f);
    EXPECT_TRUE(ButtonShown(step));

    // Off hides it; moving the year with the policy on shows it at once.
    step->policyToggle->isOn(false);
    EXPECT_FALSE(ButtonShown(step));
    // The toggle changes without its callback, so it is ChangeAge alone that can bring the button
    // back here.
    step->policyToggle->SetIsOnWithoutNotify(true);
    step->ChangeAge(1);
    EXPECT_TRUE(ButtonShown(step));
    // The year starts at 2012 and goes up by one; the labels at the sides show the years before
    // and after it.
    EXPECT_EQ(step->ageText->text(), "2013");
    EXPECT_EQ(step->leftAgeText->text(), "2012");
    EXPECT_EQ(step->rightAgeText->text(), "2014");
}

TEST_F(StepSelectAgeTest, AnyClickSchedulesTheButtonOnceAndTouchesRestartTheCountdown) {
    StepSelectAge* step = EnterAge(AgeOnly("AnyClick", 3));
    StepUntil(Time::realtimeSinceStartup() + 2.0f);
    // The first touch, 2 s into a 3 s countdown, sets it back to 3 and schedules the button for 1
    // s later.
    step->ChangeAge(-1);
    EXPECT_FLOAT_EQ(step->cd, 3.0f);
    StepUntil(Time::realtimeSinceStartup() + 0.5f);
    step->ChangeAge(-1);  // only restarts the countdown
    EXPECT_FALSE(ButtonShown(step));
    // Now 1.1 s after the first touch but only 0.6 s after the second. Had the second touch
    // scheduled the button anew, it would still be hidden.
    StepUntil(Time::realtimeSinceStartup() + 0.6f);
    EXPECT_TRUE(ButtonShown(step));
    EXPECT_EQ(step->ageText->text(), "2010");
    // After a touch the end of the step leaves the native slot alone.
    ASSERT_TRUE(UntilEvent("fn_policy_end", 4.0f));
    // A touch does not turn the ending into a manual one: the countdown ran out, so the value is
    // still 1.
    EXPECT_EQ(Param("fn_policy_end", "is_auto_close"), "1");
    EXPECT_EQ(step->indexNative, 0);
}

TEST_F(StepSelectAgeTest, TheConfiguredButtonIsStyledAndSlotsFollowTheConfiguredOrder) {
    layout.ageNatives = {"a", "b", "c"};
    StepSelectAge* step = EnterAge(AgeOnly("AnyClick", 30, R"(["b", "a"])"));
    ASSERT_TRUE(step->currentButton);
    EXPECT_EQ(step->currentButton->gameObject()->name(), "WithImageCenter");
    EXPECT_EQ(step->currentButton->background->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(step->currentButton->text->text(), "NEXT");              // "none" keeps it
    EXPECT_EQ(step->currentButton->text->color(), Color(0, 0, 0, 1));  // unparsable: black
    // The layout offers three slots, but only the two named in the configuration are kept, in its
    // order; "c" is left out.
    ASSERT_EQ(step->nativeObjects.size(), 2u);
    EXPECT_EQ(step->nativeObjects[0].adsPosition, "b");
    EXPECT_EQ(step->nativeObjects[1].adsPosition, "a");
    EXPECT_TRUE(Debug::CapturedContains("[Preload First] b"));
}

TEST_F(StepSelectAgeTest, WithoutConfiguredPlacementsNoSlotIsKeptAndTheStepRuns) {
    std::string config = AgeOnly("AnyClick", 1);
    const std::string key = R"("adsPosition": ["native_age"], )";
    // The key must match the text from AgeOnly to the last space. If the template changes, find
    // returns npos and erase throws std::out_of_range.
    config.erase(config.find(key), key.size());
    StepSelectAge* step = EnterAge(config);
    EXPECT_TRUE(step->nativeObjects.empty());
    ASSERT_TRUE(UntilEvent("fn_policy_end", 2.0f));
    // An untouched step passes its slot at the end, but here there is none to pass, so the index
    // stays 0.
    EXPECT_EQ(step->indexNative, 0);
}

TEST_F(StepSelectAgeTest, WithoutItsConfigurationTheStepIsSkipped) {
    Boot(
        R"({"Splash": {"loadIntro": true, "timeoutMin": 1, "splashConfigs": [{"type": "AgeLeft"}]}})");
    ASSERT_TRUE(StepUntilTrue([] { return SceneLoad("scene_menu").has_value(); }, 600));
    EXPECT_EQ(Placements(InterRequests()), (std::vector<std::string>{"complete_all_step"}));
    EXPECT_TRUE(Debug::CapturedContains(LogType::Warning, "the age step has no configuration"));
}

}  // namespace
}  // namespace launch_test
