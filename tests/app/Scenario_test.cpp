/*
 * Checks how ParseScenario turns JSON text into numbered steps, or into one line of error. The
 * result carries either a scenario or an error text, so the tests look at the scenario first and
 * only then at its steps. Good input is checked field by field and through Describe, whose wording
 * also appears in the player's messages. Bad input goes through a table that pairs each text with
 * a fragment of the message it must give.
 */
#include "app/src/Scenario.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Scenario, ParsesEveryStepKind) {
    auto parse = ParseScenario(R"([
        {"at": 3.5, "tap": "Canvas/Title/TapToStart"},
        {"at": 9, "press": "FLY"},
        {"at": 9, "hold": "FLY", "for": 0.5},
        {"at": 12, "drag": "Canvas/Stick", "delta": [40, -10], "for": 0.3},
        {"at": 20, "background": 5},
        {"at": 30, "wait_for": "scene:scene_night", "timeout": 10},
        {"after": 1, "wait_for": "active:Canvas/Hud"},
        {"after": 0, "wait_for": "event:fn_loading_end"},
        {"at": 40, "expect": {"event": "fn_loading_start"}},
        {"at": 60, "quit": true},
        {"at": 61, "drag_at": [960.5, 0], "delta": [-300, 20]}
    ])",
                               "s.json");
    ASSERT_TRUE(parse.scenario) << parse.error;
    const auto& steps = parse.scenario->steps;
    // Fatal on purpose: the lines below index into the list and would read past its end if a step
    // were lost.
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps[0].action, StepAction::Tap);
    EXPECT_EQ(steps[0].target, "Canvas/Title/TapToStart");
    EXPECT_EQ(*steps[0].at, 3.5);
    EXPECT_EQ(steps[2].action, StepAction::Hold);
    // One field carries the length for several actions: the "for" of a hold (0.5) and of a drag
    // (0.3), and the number given to "background" (5).
    EXPECT_EQ(steps[2].seconds, 0.5);
    EXPECT_EQ(steps[3].deltaX, 40);
    EXPECT_EQ(steps[3].deltaY, -10);
    EXPECT_EQ(steps[3].seconds, 0.3);
    EXPECT_EQ(steps[4].seconds, 5);
    // The text is split at the colon: "scene:scene_night" becomes the kind Scene and the target
    // "scene_night". A single condition is still stored as a list of one.
    EXPECT_EQ(steps[5].anyOf[0].kind, ConditionKind::Scene);
    EXPECT_EQ(steps[5].anyOf[0].target, "scene_night");
    EXPECT_EQ(*steps[5].timeout, 10);
    // The start time sits in one of two optionals. A step written with "after" leaves `at` empty,
    // so code that reads either must check it first.
    EXPECT_EQ(*steps[6].after, 1);
    EXPECT_FALSE(steps[6].at);
    EXPECT_EQ(steps[6].anyOf[0].kind, ConditionKind::Active);
    EXPECT_EQ(steps[7].anyOf[0].kind, ConditionKind::Event);
    // An expect keeps its one condition in its own field, not in the list that waits use.
    EXPECT_EQ(steps[8].condition.target, "fn_loading_start");
    EXPECT_EQ(steps[9].action, StepAction::Quit);
    // Steps are numbered from 1 in the order of the text, so index 9 is step 10. Messages use this
    // number.
    EXPECT_EQ(steps[9].number, 10);
    EXPECT_EQ(steps[5].Describe(), "step 6 (wait_for scene:scene_night)");
    EXPECT_EQ(steps[10].action, StepAction::DragAt);
    EXPECT_EQ(steps[10].pointX, 960.5);
    EXPECT_EQ(steps[10].pointY, 0);
    EXPECT_EQ(steps[10].deltaX, -300);
    EXPECT_EQ(steps[10].deltaY, 20);
    EXPECT_EQ(steps[10].seconds, 0);  // one frame by default
    EXPECT_EQ(steps[10].Describe(), "step 11 (drag_at [960.5, 0] by [-300, 20])");
}

TEST(Scenario, WaitsAndTapShownTakeListsOfConditionsAndPaths) {
    auto parse = ParseScenario(R"([
        {"at": 0, "wait_for": ["scene:scene_menu", "event:fn_policy_show"]},
        {"after": 0, "tap_shown": ["Canvas/Steps/*/Policy", "Canvas/Title/TapToStart"],
         "until": ["scene:scene_night", "active:Canvas/*/Hud"], "timeout": 90},
        {"after": 0, "tap_shown": "Canvas/Ok", "until": "event:done"}
    ])",
                               "s.json");
    ASSERT_TRUE(parse.scenario) << parse.error;
    const auto& steps = parse.scenario->steps;
    ASSERT_EQ(steps.size(), 3u);
    ASSERT_EQ(steps[0].anyOf.size(), 2u);
    EXPECT_EQ(steps[0].anyOf[1].kind, ConditionKind::Event);
    EXPECT_EQ(steps[0].Describe(), "step 1 (wait_for scene:scene_menu or event:fn_policy_show)");
    EXPECT_EQ(steps[1].action, StepAction::TapShown);
    // The paths keep the order they were written in, which matters because the player taps the
    // first listed one first. The "*" stays in the text as it is.
    EXPECT_EQ(steps[1].taps,
              (std::vector<std::string>{"Canvas/Steps/*/Policy", "Canvas/Title/TapToStart"}));
    EXPECT_EQ(steps[1].anyOf[1].target, "Canvas/*/Hud");
    EXPECT_EQ(*steps[1].timeout, 90);
    // A list of several paths is shortened to its count, whereas a single path, as in step 3
    // below, is named. The conditions are written out and joined with "or".
    EXPECT_EQ(steps[1].Describe(),
              "step 2 (tap_shown 2 paths until scene:scene_night or active:Canvas/*/Hud)");
    EXPECT_EQ(steps[2].Describe(), "step 3 (tap_shown Canvas/Ok until event:done)");
    // A timeout that was not written stays empty here, so whoever runs the step has to deal with
    // its absence.
    EXPECT_FALSE(steps[2].timeout);
}

TEST(Scenario, EmptyArrayIsAScenarioWithoutSteps) {
    auto parse = ParseScenario("[]", "s.json");
    // The scenario must be present though it has no steps: an empty list is valid input and
    // differs from a failed parse.
    ASSERT_TRUE(parse.scenario);
    EXPECT_TRUE(parse.scenario->steps.empty());
}

// One refused scenario. The fragment is searched for anywhere in the message, so it can leave out
// the file name, the step number or the end of a long sentence.
struct BadCase {
    const char* text;
    const char* error;  // a fragment of the message
};

TEST(Scenario, RejectsBadInputWithOneLineNamingTheStep) {
    // Each row breaks one rule. Allowed keys depend on the action: "for" fits a hold but is
    // refused on a tap. Lengths differ too: a hold needs more than zero seconds, while a drag may
    // have zero, which is its default. Key names must match in case, so "fly" is refused. In a
    // list, one bad entry rejects the whole scenario, as "level:2" does after a good "scene:a".
    const BadCase cases[] = {
        {"{\"at\": 1}", "a scenario must be a JSON array of steps"},
        {"[{\"at\": 1, \"tap\": \"A\"", "invalid JSON: parse error at line 1"},
        {"[3]", "step 1: must be an object"},
        {R"([{"at": 1, "tap": "A", "tapp": 2}])", "step 1: unknown key \"tapp\" for a tap step"},
        {R"([{"at": 1, "tap": "A", "for": 2}])", "unknown key \"for\" for a tap step"},
        {R"([{"at": 1, "wait_for": "scene:x", "delta": [1, 2]}])", "unknown key \"delta\""},
        {R"([{"at": 1}])", "step 1: has no action"},
        {R"([{"at": 1, "tap": "A", "press": "FLY"}])", "has both \"tap\" and \"press\""},
        {R"([{"tap": "A"}])", "needs \"at\" or \"after\""},
        {R"([{"at": 1, "after": 2, "tap": "A"}])", "has both \"at\" and \"after\""},
        {R"([{"at": -1, "tap": "A"}])", "\"at\" must be zero or more seconds"},
        {R"([{"at": "1", "tap": "A"}])", "\"at\" must be a number of seconds"},
        {R"([{"at": 5, "tap": "A"}, {"at": 2, "tap": "B"}])",
         "step 2: \"at\": 2 is earlier than step 1's 5"},
        {R"([{"at": 1, "tap": ""}])", "\"tap\" must be a non-empty text"},
        {R"([{"at": 1, "tap": "Canvas//Button"}])", "is not a hierarchy path"},
        {R"([{"at": 1, "tap": "Canvas/"}])", "is not a hierarchy path"},
        {R"([{"at": 1, "tap": "/"}])", "is not a hierarchy path"},
        {R"([{"at": 1, "hold": "FLY"}])", "a hold needs \"for\""},
        {R"([{"at": 1, "press": "fly"}])", "\"press\": unknown touch key \"fly\" (keys: ATTACK,"},
        {R"([{"at": 1, "hold": "MAX", "for": 1}])", "unknown touch key \"MAX\""},
        {R"([{"at": 1, "hold": "FLY", "for": 0}])", "\"for\" must be more than zero seconds"},
        {R"([{"at": 1, "drag": "A"}])", "a drag needs \"delta\": [x, y]"},
        {R"([{"at": 1, "drag": "A", "delta": [1]}])", "a drag needs \"delta\""},
        {R"([{"at": 1, "drag": "A", "delta": [1, "2"]}])", "a drag needs \"delta\""},
        {R"([{"at": 1, "drag_at": "Canvas/A", "delta": [1, 2]}])",
         "a drag_at is \"drag_at\": [x, y]"},
        {R"([{"at": 1, "drag_at": [1, 2, 3], "delta": [1, 2]}])", "a drag_at is \"drag_at\""},
        {R"([{"at": 1, "drag_at": [-1, 2], "delta": [1, 2]}])", "\"drag_at\" is a screen point"},
        {R"([{"at": 1, "drag_at": [1, 2]}])", "a drag needs \"delta\": [x, y]"},
        {R"([{"at": 1, "drag_at": [1, 2], "delta": [1, 2], "for": -1}])", "\"for\" must be zero"},
        {R"([{"at": 1, "drag_at": [1, 2], "delta": [1, 2], "path": "A"}])",
         "unknown key \"path\" for a drag_at step"},
        {R"([{"at": 1, "background": 0}])", "\"background\" must be more than zero"},
        {R"([{"at": 1, "wait_for": "level:2"}])", "\"wait_for\" must be \"scene:NAME\""},
        {R"([{"at": 1, "wait_for": "scene_night"}])", "\"wait_for\" must be \"scene:NAME\""},
        {R"([{"at": 1, "wait_for": "event:"}])", "names nothing to wait for"},
        {R"([{"at": 1, "wait_for": "active:A//B"}])", "is not a hierarchy path"},
        {R"([{"at": 1, "wait_for": "scene:x", "timeout": 0}])", "\"timeout\" must be more"},
        {R"([{"at": 1, "expect": "fn_loading_start"}])", "\"expect\" must be an object"},
        {R"([{"at": 1, "expect": {"event": "a", "scene": "b"}}])", "\"expect\" must be an object"},
        {R"([{"at": 1, "expect": {"ad": "show"}}])", "\"expect\" has unknown key \"ad\""},
        {R"([{"at": 1, "expect": {"event": 3}}])", "\"expect.event\" must be a non-empty text"},
        {R"([{"at": 1, "quit": false}])", "\"quit\" must be true"},
        {R"([{"at": 1, "tap": "A"}, {"after": 1, "tap": "B", "x": 1}])", "step 2: unknown key"},
        {R"([{"at": 1, "wait_for": []}])", "\"wait_for\" must not be an empty list"},
        {R"([{"at": 1, "wait_for": ["scene:a", "level:2"]}])",
         "\"wait_for\" must be \"scene:NAME\""},
        {R"([{"at": 1, "tap_shown": "A"}])", "a tap_shown needs \"until\""},
        {R"([{"at": 1, "tap_shown": [], "until": "scene:a"}])",
         "\"tap_shown\" must not be an empty"},
        {R"([{"at": 1, "tap_shown": ["A", 3], "until": "scene:a"}])",
         "\"tap_shown\" must be a non-empty text"},
        {R"([{"at": 1, "tap_shown": ["A//B"], "until": "scene:a"}])", "is not a hierarchy path"},
        {R"([{"at": 1, "tap_shown": "A", "until": "menu"}])", "\"until\" must be \"scene:NAME\""},
        {R"([{"at": 1, "tap_shown": "A", "until": "scene:a", "for": 1}])",
         "unknown key \"for\" for a tap_shown step"},
    };
    // The checks in this loop are not fatal, so a failing row does not hide the rows after it. The
    // text of the row is printed to tell which one it was.
    for (const BadCase& c : cases) {
        auto parse = ParseScenario(c.text, "s.json");
        EXPECT_FALSE(parse.scenario) << c.text;
        EXPECT_NE(parse.error.find(c.error), std::string::npos)
            << c.text << "\n  gave: " << parse.error;
        // Holds for every row, including the one whose message begins with a JSON parse error.
        EXPECT_EQ(parse.error.find('\n'), std::string::npos) << parse.error;
    }
}

// The order check compares 5 with 5 and passes, since equal times are allowed and the "after" step
// between them is skipped. Only a smaller "at" is refused, like the 2 after a 5 in the table
// above.
TEST(Scenario, AfterStepsDoNotTakePartInTheOrderOfAt) {
    auto parse = ParseScenario(
        R"([{"at": 5, "tap": "A"}, {"after": 0, "tap": "B"}, {"at": 5, "tap": "C"}])", "s.json");
    EXPECT_TRUE(parse.scenario) << parse.error;
}

}  // namespace
}  // namespace app
