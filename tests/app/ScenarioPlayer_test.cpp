/*
 * Plays small JSON scenarios against a fake game and checks what the player asks of it, when, and
 * how a run ends. Play moves a made-up clock in steps of 0.1 s, lets the test change the game,
 * then updates the player, which calls back into FakeDriver. The driver stamps each call it
 * records with that clock, so the expected lists check both order and time. Records passed to
 * Observe are the other input: they stand for events and scene loads reported by the game.
 */
#include "app/src/ScenarioPlayer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace app {
namespace {

using ::testing::ElementsAre;

// Records every call with the time of the update that made it.
class FakeDriver : public GameDriver {
public:
    // Play sets this before each update. A test that calls Update itself leaves it at 0, so
    // recorded times mean something only under Play.
    double now = 0;
    std::vector<std::string> calls;
    std::set<std::string> activePaths;
    std::string scene = "first";
    std::function<void(const std::string&)> onTap;  // the game's answer to a tap
    std::string missingKeys;                        // when set, key presses report it
    // What each path of a tap_shown offers now (a path with "*" stands for the object).
    std::map<std::string, std::string> tappable;

    // An empty return means success, and other text is the reason that ends up in the player's
    // failure message. A refused tap leaves no record. The game's answer runs inside the tap, so
    // what it changes is in place before the same update goes on.
    std::string Tap(const std::string& path) override {
        if (!activePaths.count(path)) return "no active object at that path";
        if (onTap) onTap(path);
        Record("tap " + path);
        return "";
    }
    std::string KeyDown(const std::string& key) override {
        // Returning before Record keeps a refused key press out of the call list.
        if (!missingKeys.empty()) return missingKeys;
        Record("down " + key);
        return "";
    }
    void KeyUp(const std::string& key) override { Record("up " + key); }
    std::string Drag(const std::string& path, double dx, double dy, double seconds) override {
        Record(fmt::format("drag {} {} {} {}", path, dx, dy, seconds));
        return "";
    }
    std::string DragAt(double x, double y, double dx, double dy, double seconds) override {
        Record(fmt::format("drag_at {} {} {} {} {}", x, y, dx, dy, seconds));
        return "";
    }
    void SetBackground(bool on) override { Record(on ? "background" : "foreground"); }
    bool IsActive(const std::string& path) override { return activePaths.count(path) > 0; }
    std::optional<std::string> Tappable(const std::string& path) override {
        auto it = tappable.find(path);
        if (it == tappable.end()) return std::nullopt;
        return it->second;
    }
    std::string ActiveScene() override { return scene; }

    // One decimal hides the rounding noise of the clock. Below 10 s the stamp and its space take
    // four characters, which the failure test relies on when it cuts them off.
    void Record(const std::string& what) { calls.push_back(fmt::format("{:.1f} {}", now, what)); }
};

// Returns a value, so the fatal ASSERT macros cannot be used here. Bad text marks the test as
// failed and yields an empty scenario, which still lets the caller build its player.
Scenario Parse(const char* text) {
    auto parse = ParseScenario(text, "s.json");
    EXPECT_TRUE(parse.scenario) << parse.error;
    return parse.scenario.value_or(Scenario{});
}

// Updates every 0.1 s from 0 until `until` (or the end of the scenario); `each` runs before
// each update so a test can change the game.
void Play(ScenarioPlayer& player, FakeDriver& driver, double until,
          const std::function<void(double)>& each = {}) {
    // The time is multiplied out from the frame number so that rounding errors do not add up, and
    // the small tolerance keeps the frame that falls on `until` itself: 5 gives frames 0 to 50.
    for (int frame = 0; frame * 0.1 <= until + 1e-9; ++frame) {
        driver.now = frame * 0.1;
        if (each) each(driver.now);
        player.Update(driver.now);
        // Leaves the driver's clock at the update that ended the run, so a test can read the end
        // time from it.
        if (player.Finished() || player.Failure()) return;
    }
}

TEST(ScenarioPlayer, StartsStepsAtTheirTimeAndKeepsHoldsAndDragsGoing) {
    FakeDriver driver;
    driver.activePaths = {"Canvas/Play"};
    ScenarioPlayer player(Parse(R"([
        {"at": 0.5, "tap": "Canvas/Play"},
        {"at": 0.5, "hold": "FLY", "for": 0.3},
        {"at": 0.6, "press": "ATTACK"},
        {"at": 0.6, "drag": "Canvas/Stick", "delta": [30, -9], "for": 1.2},
        {"at": 0.7, "drag_at": [900, 500], "delta": [400, 0], "for": 0.5}
    ])"),
                          driver);
    Play(player, driver, 5);
    // A press lasts one update, down at 0.6 and up at 0.7, while the hold runs from 0.5 to 0.5 +
    // 0.3 = 0.8. At 0.7 the release comes before the new drag: what is due to end goes ahead of
    // steps that start.
    EXPECT_THAT(driver.calls, ElementsAre("0.5 tap Canvas/Play", "0.5 down FLY", "0.6 down ATTACK",
                                          "0.6 drag Canvas/Stick 30 -9 1.2", "0.7 up ATTACK",
                                          "0.7 drag_at 900 500 400 0 0.5", "0.8 up FLY"));
    // The scenario ends once the drag has had its time.
    EXPECT_TRUE(player.Finished());
    // The drag begun at 0.6 for 1.2 s ends last, at 1.8. The one begun at 0.7 is over by 1.2.
    EXPECT_NEAR(driver.now, 1.8, 1e-9);
}

TEST(ScenarioPlayer, WaitsBlockAndAfterCountsFromTheLastWait) {
    FakeDriver driver;
    ScenarioPlayer player(Parse(R"([
        {"at": 0, "wait_for": "scene:menu"},
        {"after": 0.5, "press": "ATTACK"},
        {"at": 0.2, "press": "JUMP"},
        {"after": 0, "wait_for": "event:go"},
        {"after": 0.2, "press": "SWING"},
        {"at": 3, "background": 1},
        {"after": 0.3, "press": "HOOK"}
    ])"),
                          driver);
    Play(player, driver, 10, [&](double now) {
        // A window half a step wide on either side picks out just the frame at 1.0, whatever the
        // rounding. The wait ends in that frame, and ATTACK follows 0.5 s later at 1.5.
        if (now > 0.95 && now < 1.05) driver.scene = "menu";
        // Runs before the update of the same frame, so the wait ends at 2.0 and SWING starts at
        // 2.2. The background step blocks as well: it ends at 3 + 1 = 4, and HOOK comes 0.3 s
        // after that.
        if (now > 1.95 && now < 2.05) player.Observe({{"kind", "event"}, {"name", "go"}});
    });
    EXPECT_TRUE(player.Finished());
    // JUMP's time has passed while the first wait blocked: it starts right after ATTACK.
    EXPECT_THAT(driver.calls,
                ElementsAre("1.5 down ATTACK", "1.5 down JUMP", "1.6 up ATTACK", "1.6 up JUMP",
                            "2.2 down SWING", "2.3 up SWING", "3.0 background", "4.0 foreground",
                            "4.3 down HOOK", "4.4 up HOOK"));
}

TEST(ScenarioPlayer, EventWaitsCountEventsSinceTheLastWaitExpectsSinceStartUp) {
    FakeDriver driver;
    ScenarioPlayer player(Parse(R"([
        {"at": 0.5, "wait_for": "event:first"},
        {"at": 1, "expect": {"event": "early"}},
        {"at": 1, "wait_for": "event:early", "timeout": 1}
    ])"),
                          driver);
    // Seen before the first update. The expect at 1 s still finds it, but the wait after it does
    // not, because an earlier wait ended at 0.6 and only later events count. That last wait
    // therefore runs out at 2 s.
    player.Observe({{"kind", "event"}, {"name", "early"}});
    Play(player, driver, 5, [&](double now) {
        if (now > 0.55 && now < 0.65) player.Observe({{"kind", "event"}, {"name", "first"}});
    });
    ASSERT_TRUE(player.Failure());
    EXPECT_EQ(*player.Failure(), "s.json: step 3 (wait_for event:early): timed out after 1 s");
}

TEST(ScenarioPlayer, FailuresNameTheStepAndEndWhatIsInFlight) {
    struct Case {
        const char* scenario;
        const char* failure;
    };
    // Each case starts a 5 s hold at 0.2 and fails well before it would end, so the key is still
    // down at the moment of failure.
    const Case cases[] = {
        {R"([{"at": 0.2, "hold": "FLY", "for": 5}, {"at": 0.3, "tap": "Canvas/Gone"}])",
         "s.json: step 2 (tap Canvas/Gone): no active object at that path"},
        {R"([{"at": 0.2, "hold": "FLY", "for": 5}, {"at": 0.4, "expect": {"event": "never"}}])",
         "s.json: step 2 (expect event:never): not seen by 0.40 s"},
        {R"([{"at": 0.2, "hold": "FLY", "for": 5}, {"at": 0.4, "expect": {"active": "A/B"}}])",
         "s.json: step 2 (expect active:A/B): not active at 0.40 s"},
        {R"([{"at": 0.2, "hold": "FLY", "for": 5}, {"at": 0.3, "wait_for": "scene:x", "timeout": 0.5}])",
         "s.json: step 2 (wait_for scene:x): timed out after 0.5 s"},
    };
    for (const Case& c : cases) {
        FakeDriver driver;
        ScenarioPlayer player(Parse(c.scenario), driver);
        Play(player, driver, 5);
        ASSERT_TRUE(player.Failure()) << c.scenario;
        EXPECT_EQ(*player.Failure(), c.failure);
        // The failure itself must release the key, as the last call made. The hold has been
        // recorded by then, so the list is not empty.
        EXPECT_EQ(driver.calls.back().substr(4), "up FLY") << c.scenario;
    }
    FakeDriver driver;
    driver.missingKeys = "touch keys are not available";
    ScenarioPlayer player(Parse(R"([{"at": 0, "press": "FLY"}])"), driver);
    Play(player, driver, 1);
    ASSERT_TRUE(player.Failure());
    EXPECT_EQ(*player.Failure(), "s.json: step 1 (press FLY): touch keys are not available");
}

TEST(ScenarioPlayer, ExpectsPassOnWhatWasSeenAndQuitEndsTheRun) {
    FakeDriver driver;
    driver.activePaths = {"Canvas/Hud"};
    ScenarioPlayer player(Parse(R"([
        {"at": 0.1, "expect": {"event": "fn_loading_start"}},
        {"at": 0.1, "expect": {"scene": "menu"}},
        {"at": 0.1, "expect": {"scene": "first"}},
        {"at": 0.1, "expect": {"active": "Canvas/Hud"}},
        {"at": 0.2, "hold": "FLY", "for": 10},
        {"at": 0.5, "wait_for": "active:Canvas/Hud"},
        {"at": 1, "quit": true},
        {"at": 2, "tap": "Canvas/Hud"}
    ])"),
                          driver);
    // The driver's active scene stays "first" throughout, so the expect for "menu" can pass only
    // through this observed scene record, while the one for "first" passes through the driver.
    player.Observe({{"kind", "event"}, {"name", "fn_loading_start"}});
    player.Observe({{"kind", "scene"}, {"name", "menu"}, {"mode", "single"}});
    EXPECT_FALSE(player.WaitInProgress());
    Play(player, driver, 5);
    EXPECT_FALSE(player.Failure());
    EXPECT_TRUE(player.QuitRequested());
    EXPECT_TRUE(player.Finished());
    // The tap at 2 s comes after the quit and is never started.
    EXPECT_EQ(player.StepsLeft(), 1u);
    // The quit has already released FLY at 1.0, and stopping afterwards must not release it a
    // second time.
    player.Stop();
    EXPECT_THAT(driver.calls, ElementsAre("0.2 down FLY", "1.0 up FLY"));
}

// A little onboarding: a policy toggle and a first page's button show together; each page's
// button is a new object; the menu follows the last page.
TEST(ScenarioPlayer, TapShownTapsWhatIsShownOneObjectAtATimeUntilItsCondition) {
    FakeDriver driver;
    driver.activePaths = {"Canvas/Policy", "Canvas/Page1/Next", "Canvas/Page2/Next",
                          "Canvas/Page3/Next", "Canvas/Start"};
    int page = 0;  // the page whose button shows; 0 before the onboarding
    double menuAt = 1e9;
    driver.onTap = [&](const std::string& path) {
        if (path == "Canvas/Policy") driver.tappable.erase(path);  // now ticked
        if (path.find("/Next") != std::string::npos) {
            // Taps on pages 1 and 2 put the next page's button under the same starred key. The tap
            // on page 3 raises the count to 4, takes the button away and sets the menu for 3.2 +
            // 0.4 = 3.6.
            if (++page > 3) {
                driver.tappable.erase("Canvas/*/Next");
                menuAt = driver.now + 0.4;
            } else {
                driver.tappable["Canvas/*/Next"] = fmt::format("Canvas/Page{}/Next", page);
            }
        }
    };
    ScenarioPlayer player(Parse(R"([
        {"at": 0, "tap_shown": ["Canvas/Policy", "Canvas/*/Next"],
         "until": ["event:skipped", "scene:menu"], "timeout": 20},
        {"after": 0.3, "tap": "Canvas/Start"}
    ])"),
                          driver);
    std::vector<std::string> lines;
    player.onStep = [&](const std::string& line) { lines.push_back(line); };
    Play(player, driver, 10, [&](double now) {
        // The page check makes this happen once, at 1.0. Both objects have then been shown for 0.5
        // s at 1.5, and the second has to wait until 2.0 only because of the gap after the first
        // tap.
        if (page == 0 && now > 0.95) {
            page = 1;
            driver.tappable = {{"Canvas/Policy", "Canvas/Policy"},
                               {"Canvas/*/Next", "Canvas/Page1/Next"}};
        }
        // The tolerance keeps rounding from pushing the menu to the frame after 3.6, which would
        // also move the final tap from 3.9.
        if (now + 1e-9 >= menuAt) driver.scene = "menu";
    });
    EXPECT_FALSE(player.Failure()) << player.Failure().value_or("");
    // The first listed goes first once settled; the next waits for the gap between taps; each
    // new page's button settles again; "after" counts from the end of the step.
    EXPECT_THAT(driver.calls, ElementsAre("1.5 tap Canvas/Policy", "2.0 tap Canvas/Page1/Next",
                                          "2.6 tap Canvas/Page2/Next", "3.2 tap Canvas/Page3/Next",
                                          "3.9 tap Canvas/Start"));
    // Taps made within a step are reported too, after an earlier line.
    EXPECT_EQ(lines.at(1), "step 1: tap Canvas/Policy at 1.50 s");
}

TEST(ScenarioPlayer, TapShownTimesOutNamingItsLastTap) {
    const std::pair<bool, const char*> cases[] = {
        {false,
         "s.json: step 1 (tap_shown 2 paths until scene:menu): timed out after 2 s "
         "(nothing was tapped)"},
        {true,
         "s.json: step 1 (tap_shown 2 paths until scene:menu): timed out after 2 s "
         "(last tap: Canvas/Ok at 0.50 s)"},
    };
    for (const auto& [shown, failure] : cases) {
        FakeDriver driver;
        driver.activePaths = {"Canvas/Ok"};
        if (shown) driver.tappable["Canvas/*"] = "Canvas/Ok";
        // Takes the button away after its first tap, so that no later tap can replace the 0.50 s
        // in the message.
        driver.onTap = [&](const std::string&) { driver.tappable.clear(); };
        ScenarioPlayer player(
            Parse(R"([{"at": 0, "tap_shown": ["Canvas/*", "Canvas/Other"], "until": "scene:menu",
                       "timeout": 2}])"),
            driver);
        std::string waiting;
        Play(player, driver, 5, [&](double now) {
            // Sampled at 1.5, while the step is still running and before its 2 s are up. The text
            // has no file name, unlike the failure message.
            if (now > 1.45 && now < 1.55) waiting = player.WaitInProgress().value_or("");
        });
        EXPECT_EQ(waiting, "step 1 (tap_shown 2 paths until scene:menu)");
        ASSERT_TRUE(player.Failure());
        EXPECT_EQ(*player.Failure(), failure);
    }
}

TEST(ScenarioPlayer, ReportsTheWaitInProgress) {
    FakeDriver driver;
    ScenarioPlayer player(Parse(R"([{"at": 1, "wait_for": "scene:scene_night"}])"), driver);
    player.Update(0.5);
    EXPECT_FALSE(player.WaitInProgress());
    // A step starts in the update that reaches its time exactly, and an unmet wait is reported
    // from then on.
    player.Update(1.0);
    ASSERT_TRUE(player.WaitInProgress());
    EXPECT_EQ(*player.WaitInProgress(), "step 1 (wait_for scene:scene_night)");
    EXPECT_FALSE(player.Finished());
}

}  // namespace
}  // namespace app
