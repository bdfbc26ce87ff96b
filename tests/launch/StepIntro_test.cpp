/*
 * Drives the intro step from a JSON configuration and checks its countdown, page turns, full
 * native slot and skip rules. IntroOnly turns an Intro record into that configuration, and
 * EnterIntro boots with it and hands back the step once the first page has been shown. The tests
 * then turn pages by click, by auto next or by letting time run. The step keeps separate indexes
 * for page, carousel and native slot, and several checks pin down when one of them moves without
 * the others.
 */
#include "launch/StepIntro.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "ads/library/native/NativeUIManager.h"
#include "engine/ui/Text.h"
#include "launch/ContentCarousel.h"
#include "tests/launch/LaunchFixture.h"

namespace launch_test {
namespace {

using Strings = std::vector<std::string>;
using WendoLib::Splash::Scripts::StepIntro;

// Default settings for one intro run. Tests override single fields with designated initializers,
// which must follow the declaration order, so reordering the fields breaks those calls. The fields
// natives and tips hold JSON array text, not plain names.
struct Intro {
    const char* buttonPos = "Bottom";
    int delay = 2;
    int next = 1;
    bool autoNext = false;
    int close = 2;
    int pages = 3;
    const char* natives = R"(["native_intro_1", "native_intro_2"])";
    const char* tips = R"(["a", "b", "c"])";
};

// Doubled braces come out as literal JSON braces and each {} takes the next argument, so the
// argument order follows the template and not the struct: natives comes second. The position is
// quoted in the template, while the arrays are pasted in as they are. A bool is formatted as true
// or false, which is valid JSON.
std::string IntroOnly(const Intro& c) {
    return fmt::format(R"({{"Splash": {{"loadIntro": true, "timeoutMin": 1,
      "splashConfigs": [{{"type": "Intro"}}],
      "introConfig": {{"adsType": "Native", "buttonType": "ScreenButton", "buttonPos": "{}",
        "adsPosition": {}, "delayShowButtonTime": {}, "nextTime": {}, "isAutoNext": {},
        "delayShowClose": {}, "tutorialCount": {}, "tipText": {}, "buttonColor": "none",
        "textValue": "none", "textColor": "none"}}}}}})",
                       c.buttonPos, c.natives, c.delay, c.next, c.autoNext, c.close, c.pages,
                       c.tips);
}

class StepIntroTest : public LaunchFlowTest {
protected:
    StepIntro* EnterIntro(const Intro& c) {
        Boot(IntroOnly(c));
        // This is EXPECT because the fatal ASSERT form cannot be used in a function that returns a
        // value. If the event never comes, the test is marked failed but runs on.
        EXPECT_TRUE(UntilEvent("fn_onboarding_01_show"));
        return InputSimulator::Find("Canvas/Steps/Intro")->GetComponent<StepIntro>();
    }
    // An empty reference counts as not shown, so callers need no check of their own before the
    // button is assigned.
    static bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
};

TEST_F(StepIntroTest, TheButtonFollowsItsCountdownAndTheSecondCallKeepsIt) {
    StepIntro* step = EnterIntro({});
    ASSERT_TRUE(step->currentButton);
    EXPECT_EQ(step->currentButton->gameObject()->name(), "ScreenButtonBottom");
    EXPECT_EQ(step->currentDelayButtonTxt->gameObject()->name(), "Bottom");
    EXPECT_EQ(step->currentDelayButtonTxt->text(), "Next in 2s...");
    EXPECT_FALSE(step->currentButton->gameObject()->activeSelf());
    EXPECT_EQ(step->tipText->text(), "a");
    StepUntil(Time::realtimeSinceStartup() + 1.0f);
    EXPECT_EQ(step->currentDelayButtonTxt->text(), "Next in 1s...");
    auto* first = step->currentButton.get();
    step->GetCurrentButton();  // no second countdown, same button
    EXPECT_EQ(step->currentButton.get(), first);
    // Together with the second above this makes 2.05 s, just past the 2 s delay, so the result
    // does not hang on one frame at the boundary.
    StepUntil(Time::realtimeSinceStartup() + 1.05f);
    EXPECT_TRUE(step->currentButton->gameObject()->activeSelf());
    EXPECT_FALSE(step->currentDelayButtonTxt->gameObject()->activeSelf());

    step->NextOnClick();
    EXPECT_EQ(step->index, 1);
    EXPECT_EQ(step->tipText->text(), "b");
    EXPECT_EQ(step->contentCarousel->currentIndex, 1);
    // The first page counts down from delayShowButtonTime, here 2; later pages use nextTime, here
    // 1.
    EXPECT_EQ(step->currentDelayButtonTxt->text(), "Next in 1s...");
    // The placement carries the index of the page being left, 0, not of the page now shown.
    EXPECT_EQ(Placements(InterRequests()), (Strings{"next_step_intro_0"}));
}

TEST_F(StepIntroTest, AutoNextCountsDownAndTurnsThePagesWithoutTheButton) {
    StepIntro* step = EnterIntro({.delay = 3, .next = 3, .autoNext = true, .pages = 2});
    Strings texts;
    bool buttonSeen = false;
    // The timeout of 0 makes this a poll; the StepFrames at the end of the loop moves time on.
    while (!UntilEvent("fn_onboarding_01_next", 0.0f)) {
        const std::string t = step->currentDelayButtonTxt->text();
        // Only changes are stored, so the many frames with the same text give one entry.
        if (texts.empty() || texts.back() != t) texts.push_back(t);
        buttonSeen |= step->currentButton->gameObject()->activeSelf();
        StepFrames(1);
    }
    EXPECT_EQ(texts, (Strings{"Next in 3s...", "Next in 2s...", "Next in 1s..."}));
    EXPECT_FALSE(buttonSeen);
    EXPECT_EQ(step->contentCarousel->currentIndex, 0);  // only the button moves the carousel
    ASSERT_TRUE(StepUntilTrue([] { return SceneLoad("scene_menu").has_value(); }, 400));
    EXPECT_EQ(FunnelEvents(),
              (Strings{"fn_loading_start", "fn_loading_end", "fn_onboarding_01_show",
                       "fn_onboarding_01_next", "fn_onboarding_02_show", "fn_onboarding_02_next"}));
}

TEST_F(StepIntroTest, TheFirstFullNativeHoldsThePageUntilItsCloseButton) {
    // The layout has to be set before EnterIntro, because the scene is built during the boot. The
    // full slot has its own field and is not part of introNatives, though the configuration lists
    // both in one array.
    layout.introNatives = {"native_intro_1"};
    layout.introFullNative = "native_full";
    StepIntro* step =
        EnterIntro({.delay = 1, .close = 2, .natives = R"(["native_intro_1", "native_full"])"});
    StepUntil(Time::realtimeSinceStartup() + 1.1f);
    ASSERT_TRUE(step->nativeFull->Loaded());
    step->NextOnClick();  // meets the full slot: the carousel moves, the page stays
    EXPECT_TRUE(step->isShowNativeFull);
    EXPECT_EQ(step->index, 0);
    EXPECT_EQ(step->tipText->text(), "a");
    EXPECT_EQ(step->contentCarousel->currentIndex, 1);
    EXPECT_FALSE(step->contentCarousel->gameObject()->activeSelf());
    EXPECT_TRUE(InterRequests().empty());
    EXPECT_FALSE(Shown(step->closeNativeFullButton));
    // Half of the 2 s close delay has passed: the fill stands at 0.5 and the number already reads
    // 0, but the button is still to come.
    StepUntil(Time::realtimeSinceStartup() + 1.0f);
    EXPECT_EQ(step->closeNativeFullTimeTxt->text(), "0");
    EXPECT_NEAR(step->closeNativeFullImg->fillAmount(), 0.5f, 0.05f);
    StepUntil(Time::realtimeSinceStartup() + 1.05f);
    ASSERT_TRUE(Shown(step->closeNativeFullButton));

    Tap("Canvas/Steps/Intro/NativeFull/Close");
    // Closing completes the page turn that the click began. The page index goes from 0 to 1 and
    // the request for page 0 is made only now, while the carousel had already moved at the click.
    EXPECT_EQ(step->index, 1);
    EXPECT_EQ(step->contentCarousel->currentIndex, 1);  // not moved again
    EXPECT_TRUE(step->contentCarousel->gameObject()->activeSelf());
    EXPECT_EQ(Placements(InterRequests()), (Strings{"next_step_intro_0"}));
    // Both configured slots, native_intro_1 and native_full, have been passed.
    EXPECT_EQ(step->indexNative, 2);
}

TEST_F(StepIntroTest, NoMatchingButtonAndTooFewTipsDoNotStallThePages) {
    StepIntro* step = EnterIntro(
        {.buttonPos = "TopLeft", .delay = 1, .next = 1, .pages = 3, .tips = R"(["only"])"});
    // The panel has the position, so take it away to stand for a layout without it.
    ASSERT_TRUE(step->currentButton);
    // Page 0 has the only tip, so no warning is due yet; the one for page 1 comes when that page
    // is reached.
    EXPECT_FALSE(Debug::CapturedContains(LogType::Warning, "no tip"));
    step->currentButton = Ref<WendoLib::CustomButton::ButtonCustom>();
    EXPECT_EQ(step->GetTip(5), "");
    ASSERT_TRUE(StepUntilTrue([] { return SceneLoad("scene_menu").has_value(); }, 600));
    EXPECT_TRUE(Debug::CapturedContains(LogType::Warning, "no tip for intro page 1"));
    // Leaving the last page makes its own request, next_step_intro_2, before the one for the whole
    // flow.
    EXPECT_EQ(Placements(InterRequests()), (Strings{"next_step_intro_0", "next_step_intro_1",
                                                    "next_step_intro_2", "complete_all_step"}));
}

TEST_F(StepIntroTest, NoPagesConfiguredSkipsTheStep) {
    Boot(IntroOnly({.pages = 0}));
    ASSERT_TRUE(StepUntilTrue([] { return SceneLoad("scene_menu").has_value(); }, 600));
    // With zero pages no onboarding event is sent, neither show nor next, and the flow goes from
    // the loading end to the menu.
    EXPECT_EQ(FunnelEvents(), (Strings{"fn_loading_start", "fn_loading_end"}));
}

}  // namespace
}  // namespace launch_test
