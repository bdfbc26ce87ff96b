// The gameplay scene through the runner on a later run (the tutorial done): its HUD's taps and
// the touch keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/HerocityProcess.h"

namespace e2e {
namespace {

// The hub's switch lines in the logged trace, in order.
std::vector<std::string> HeroSwitches(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> lines;
    for (const auto& record : OfKind(trace, "log")) {
        const std::string text = record.value("text", "");
        if (text.rfind("GameManager: hero changed to ", 0) == 0) lines.push_back(text);
    }
    return lines;
}

// From the menu into the gameplay scene, the switch button twice (iron, then spider again),
// with touch keys in between that reach the key table without failing the run.
TEST(Gameplay, TheSwitchButtonTurnsTheHeroAndBack) {
    HerocityProcess herocity;
    herocity.Write("s.json", R"([
        {"at": 0, "wait_for": "active:Canvas/Title/TapToStart", "timeout": 10},
        {"after": 0.2, "tap": "Canvas/Title/TapToStart"},
        {"after": 0, "wait_for": "scene:scene_night", "timeout": 5},
        {"after": 1, "tap": "HUD/*/BtChangeHero"},
        {"after": 0, "wait_for": "active:HUD/uiIron", "timeout": 3},
        {"after": 0.2, "press": "JUMP"},
        {"after": 0.1, "hold": "ATTACK", "for": 0.3},
        {"after": 0, "wait_for": "active:HUD/uiIron/BtAttack", "timeout": 1},
        {"after": 0.5, "tap": "HUD/*/BtChangeHero"},
        {"after": 0, "wait_for": "active:HUD/uiSpider", "timeout": 3},
        {"after": 0, "quit": true}
    ])");
    std::vector<std::string> args{"--scenario", "s.json", "--trace", "t.jsonl", "--trace-log"};
    for (auto& arg : herocity.QuickLaunch()) args.push_back(arg);
    for (auto& arg : herocity.LaterRun()) args.push_back(arg);
    HerocityRun run = herocity.Run(args);
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    auto trace = herocity.ReadTrace((herocity.Dir() / "t.jsonl").string());
    EXPECT_EQ(HeroSwitches(trace),
              (std::vector<std::string>{"GameManager: hero changed to iron",
                                        "GameManager: hero changed to spider"}));
}

// A screen drag reaches the gameplay camera's free-look sampler: from open screen it turns the
// camera; from a HUD button it holds the camera, which the sampler logs each frame ("update0").
TEST(Gameplay, ScreenDragsReachTheGameplayCamera) {
    HerocityProcess herocity;
    herocity.Write("s.json", R"([
        {"at": 0, "wait_for": "active:Canvas/Title/TapToStart", "timeout": 10},
        {"after": 0.2, "tap": "Canvas/Title/TapToStart"},
        {"after": 0, "wait_for": "scene:scene_night", "timeout": 5},
        {"after": 1, "drag_at": [700, 800], "delta": [480, 0], "for": 0.5},
        {"after": 2.5, "quit": true}
    ])");
    std::vector<std::string> args{"--scenario", "s.json", "--trace", "t.jsonl", "--trace-log"};
    for (auto& arg : herocity.QuickLaunch()) args.push_back(arg);
    for (auto& arg : herocity.LaterRun()) args.push_back(arg);
    auto holds = [&](const std::vector<nlohmann::json>& trace) {
        int n = 0;
        for (const auto& record : OfKind(trace, "log")) n += record.value("text", "") == "update0";
        return n;
    };
    HerocityRun run = herocity.Run(args);
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(holds(herocity.ReadTrace((herocity.Dir() / "t.jsonl").string())), 0);

    // The same drag begun on the attack button.
    herocity.Write("s.json", R"([
        {"at": 0, "wait_for": "active:Canvas/Title/TapToStart", "timeout": 10},
        {"after": 0.2, "tap": "Canvas/Title/TapToStart"},
        {"after": 0, "wait_for": "scene:scene_night", "timeout": 5},
        {"after": 1, "drag": "HUD/uiSpider/BtAttack", "delta": [-480, 0], "for": 0.5},
        {"after": 2.5, "quit": true}
    ])");
    run = herocity.Run(args);
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_GT(holds(herocity.ReadTrace((herocity.Dir() / "t.jsonl").string())), 10);
}

}  // namespace
}  // namespace e2e
