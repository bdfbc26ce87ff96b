// The launch as the runner plays it: the default first run through the onboarding, a fetched
// launch without onboarding, and a launch whose remote configuration never arrives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "tests/e2e/HerocityProcess.h"

namespace e2e {
namespace {

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

std::vector<nlohmann::json> InterRequests(const std::vector<nlohmann::json>& trace) {
    std::vector<nlohmann::json> out;
    for (const auto& record : OfKind(trace, "ad"))
        if (record.value("op", "") == "request" && record.value("format", "") == "interstitial")
            out.push_back(record);
    return out;
}

Strings Placements(const std::vector<nlohmann::json>& records) {
    Strings out;
    for (const auto& record : records) out.push_back(record.value("placement", ""));
    return out;
}

std::optional<nlohmann::json> SceneLoad(const std::vector<nlohmann::json>& trace,
                                        const std::string& name) {
    for (const auto& record : OfKind(trace, "scene"))
        if (record.value("name", "") == name) return record;
    return std::nullopt;
}

// Plays the built-in scenario from a fresh store: the loading screen, the policy, the age step,
// three intro pages, the menu's title screen and the gameplay scene.
TEST(FirstRun, TheDefaultRunTapsThroughTheOnboardingToTheGameplayScene) {
    HerocityProcess herocity;
    HerocityRun run = herocity.Run({"--fresh", "--trace", "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    auto trace = herocity.ReadTrace((herocity.Dir() / "t.jsonl").string());

    EXPECT_THAT(
        FunnelEvents(trace),
        ElementsAre("fn_loading_start", "fn_loading_end", "fn_policy_show", "fn_policy_end",
                    "fn_onboarding_01_show", "fn_onboarding_01_next", "fn_onboarding_02_show",
                    "fn_onboarding_02_next", "fn_onboarding_03_show", "fn_onboarding_03_next"));
    const auto requests = InterRequests(trace);
    EXPECT_THAT(Placements(requests),
                ElementsAre("launch_fa", "next_step_intro_0", "next_step_intro_1",
                            "next_step_intro_2", "complete_all_step", "play"));
    // The hand-over runs in the frame of the completion request: the banner is made, the
    // gameplay interstitial loads and the menu's load starts, which is up a few frames later.
    ASSERT_EQ(requests.size(), 6u);
    const int completed = requests[4].value("frame", -1);
    bool banner = false, gameplay = false;
    for (const auto& record : OfKind(trace, "ad")) {
        if (record.value("frame", -1) != completed) continue;
        banner |= record.value("op", "") == "view_create" && record.value("format", "") == "banner";
        gameplay |=
            record.value("op", "") == "load" && record.value("unit", "") == "sim/inter/gameplay";
    }
    EXPECT_TRUE(banner && gameplay);
    auto menu = SceneLoad(trace, "scene_menu");
    ASSERT_TRUE(menu.has_value());
    EXPECT_GT(menu->value("frame", 0), completed);
    EXPECT_LE(menu->value("frame", 0), completed + 6);
    // The title screen shows its prompt 4 s after the menu's load (title after 1 s, prompt 3 s
    // later); the scenario taps it half a second after.
    double tapped = -1;
    auto at = run.out.find("step 1: tap Canvas/Title/TapToStart at ");
    ASSERT_NE(at, std::string::npos) << run.out;
    std::sscanf(run.out.c_str() + at, "step 1: tap Canvas/Title/TapToStart at %lf", &tapped);
    EXPECT_NEAR(tapped - 0.5 - menu->value("t", 0.0), 4.0, 0.05);
    // The title screen's tap asks for "play" and loads the gameplay scene in that frame.
    auto night = SceneLoad(trace, "scene_night");
    ASSERT_TRUE(night.has_value());
    EXPECT_EQ(night->value("frame", 0), requests[5].value("frame", -1));
    EXPECT_NE(run.out.find("scenes visited  scene_loading, scene_menu, scene_night"),
              std::string::npos);
}

// A fetched configuration without onboarding and a 1 s bar: no steps, no launch ads, and the
// menu straight after the bar.
TEST(FirstRun, AFetchedLaunchWithoutOnboardingGoesStraightToTheMenu) {
    HerocityProcess herocity;
    herocity.Write("s.json", R"([
        {"at": 0, "wait_for": "scene:scene_menu", "timeout": 10},
        {"after": 0, "wait_for": "active:Canvas/Title/TapToStart", "timeout": 10},
        {"after": 0.2, "tap": "Canvas/Title/TapToStart"},
        {"after": 0, "wait_for": "scene:scene_night", "timeout": 10},
        {"after": 0, "quit": true}])");
    std::vector<std::string> args{"--scenario", "s.json", "--fresh", "--trace", "t.jsonl"};
    for (auto& arg : herocity.QuickLaunch()) args.push_back(arg);
    HerocityRun run = herocity.Run(args);
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    auto trace = herocity.ReadTrace((herocity.Dir() / "t.jsonl").string());
    EXPECT_THAT(FunnelEvents(trace), ElementsAre("fn_loading_start"));
    auto menu = SceneLoad(trace, "scene_menu");
    ASSERT_TRUE(menu.has_value());
    // The first launch's app-open ad holds the game (real time only) while it is on screen.
    double opened = -1, closed = -1;
    for (const auto& record : OfKind(trace, "ad")) {
        if (record.value("format", "") != "app_open") continue;
        if (record.value("op", "") == "opened" && opened < 0) opened = record["t"].get<double>();
        if (record.value("op", "") == "closed" && closed < 0) closed = record["t"].get<double>();
    }
    const double launchAd = closed > opened ? closed - opened : 0.0;
    EXPECT_NEAR(menu->value("t", 0.0) - launchAd, 1.3, 0.5 + 1.0 / 3);
    EXPECT_THAT(Placements(InterRequests(trace)), ElementsAre("play"));
    EXPECT_TRUE(SceneLoad(trace, "scene_night").has_value());
}

// The fetch never ends within the run: the loading screen waits its 5 s, runs the 12 s fallback bar
// and hands over to the menu; no funnel event is sent and no interstitial asked for.
TEST(FirstRun, AConfigurationThatNeverArrivesGivesTheFallbackBar) {
    HerocityProcess herocity;
    herocity.Write("profile.json", R"({"remote_config": {"fetch_latency": 1000}})");
    herocity.Write("s.json", R"([
        {"at": 0, "wait_for": "scene:scene_menu", "timeout": 40},
        {"after": 0.5, "quit": true}])");
    HerocityRun run = herocity.Run(
        {"--scenario", "s.json", "--fresh", "--profile", "profile.json", "--trace", "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    auto trace = herocity.ReadTrace((herocity.Dir() / "t.jsonl").string());
    auto menu = SceneLoad(trace, "scene_menu");
    ASSERT_TRUE(menu.has_value());
    EXPECT_NEAR(menu->value("t", 0.0), 17.0, 0.3);
    EXPECT_THAT(FunnelEvents(trace), ::testing::IsEmpty());
    EXPECT_THAT(InterRequests(trace), ::testing::IsEmpty());
}

}  // namespace
}  // namespace e2e
