#include "app/src/ScenarioPlayer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace app {
namespace {

using ::testing::ElementsAre;

// Records every call with the time of the update that made it.
class FakeDriver : public GameDriver {
public:
    double now = 0;
    std::vector<std::string> calls;
    std::set<std::string> activePaths;
    std::string scene = "first";
    std::string missingKeys;  // when set, key presses report it

    std::string Tap(const std::string& path) override {
        if (!activePaths.count(path)) return "no active object at that path";
        Record("tap " + path);
        return "";
    }
    std::string KeyDown(const std::string& key) override {
        if (!missingKeys.empty()) return missingKeys;
        Record("down " + key);
        return "";
    }
    void KeyUp(const std::string& key) override { Record("up " + key); }
    std::string Drag(const std::string& path, double dx, double dy, double seconds) override {
        Record(fmt::format("drag {} {} {} {}", path, dx, dy, seconds));
        return "";
    }
    void SetBackground(bool on) override { Record(on ? "background" : "foreground"); }
    bool IsActive(const std::string& path) override { return activePaths.count(path) > 0; }
    std::string ActiveScene() override { return scene; }

    void Record(const std::string& what) { calls.push_back(fmt::format("{:.1f} {}", now, what)); }
};

Scenario Parse(const char* text) {
    auto parse = ParseScenario(text, "s.json");
    EXPECT_TRUE(parse.scenario) << parse.error;
    return parse.scenario.value_or(Scenario{});
}

// Updates every 0.1 s from 0 until `until` (or the end of the scenario); `each` runs before
// each update so a test can change the game.
void Play(ScenarioPlayer& player, FakeDriver& driver, double until,
          const std::function<void(double)>& each = {}) {
    for (int frame = 0; frame * 0.1 <= until + 1e-9; ++frame) {
        driver.now = frame * 0.1;
        if (each) each(driver.now);
        player.Update(driver.now);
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
        {"at": 0.6, "drag": "Canvas/Stick", "delta": [30, -9], "for": 1.2}
    ])"),
                          driver);
    Play(player, driver, 5);
    EXPECT_THAT(driver.calls,
                ElementsAre("0.5 tap Canvas/Play", "0.5 down FLY", "0.6 down ATTACK",
                            "0.6 drag Canvas/Stick 30 -9 1.2", "0.7 up ATTACK", "0.8 up FLY"));
    // The scenario ends once the drag has had its time.
    EXPECT_TRUE(player.Finished());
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
        if (now > 0.95 && now < 1.05) driver.scene = "menu";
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
    player.Observe({{"kind", "event"}, {"name", "fn_loading_start"}});
    player.Observe({{"kind", "scene"}, {"name", "menu"}, {"mode", "single"}});
    EXPECT_FALSE(player.WaitInProgress());
    Play(player, driver, 5);
    EXPECT_FALSE(player.Failure());
    EXPECT_TRUE(player.QuitRequested());
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(player.StepsLeft(), 1u);
    player.Stop();
    EXPECT_THAT(driver.calls, ElementsAre("0.2 down FLY", "1.0 up FLY"));
}

TEST(ScenarioPlayer, ReportsTheWaitInProgress) {
    FakeDriver driver;
    ScenarioPlayer player(Parse(R"([{"at": 1, "wait_for": "scene:scene_night"}])"), driver);
    player.Update(0.5);
    EXPECT_FALSE(player.WaitInProgress());
    player.Update(1.0);
    ASSERT_TRUE(player.WaitInProgress());
    EXPECT_EQ(*player.WaitInProgress(), "step 1 (wait_for scene:scene_night)");
    EXPECT_FALSE(player.Finished());
}

}  // namespace
}  // namespace app
