#include <gtest/gtest.h>
#include <sys/personality.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/HerocityProcess.h"

namespace e2e {
namespace {

// In the child, before the program starts: address randomisation on even when the test runs
// without it (under a debugger), so that anything ordered by address differs between runs.
void RandomiseAddresses() {
    const int current = ::personality(0xffffffff);
    if (current != -1)
        ::personality(static_cast<unsigned long>(current) &
                      ~static_cast<unsigned long>(ADDR_NO_RANDOMIZE));
}

// The trace of one run, in a scratch folder of its own: the built-in scenario on a fresh store,
// or `scenario` with a launch without onboarding on a later run's store (the hero free to play).
std::string TraceOfRun(const std::vector<std::string>& extra, const std::string& scenario = "") {
    HerocityProcess herocity;
    std::vector<std::string> args = {"--quiet", "--trace", "t.jsonl"};
    args.insert(args.end(), extra.begin(), extra.end());
    if (scenario.empty()) {
        args.push_back("--fresh");
    } else {
        herocity.Write("s.json", scenario);
        args.insert(args.end(), {"--scenario", "s.json"});
        for (const std::string& arg : herocity.QuickLaunch()) args.push_back(arg);
        for (const std::string& arg : herocity.LaterRun()) args.push_back(arg);
    }
    HerocityRun run = herocity.Run(args, RandomiseAddresses);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return herocity.Read("t.jsonl");
}

// The first line where two traces differ, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string l, r;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight) return "none";
        if (!moreLeft || !moreRight || l != r)
            return "line " + std::to_string(line) + ":\n  " + l + "\n  " + r;
    }
}

// The game runs on simulated time, the engine's seeded random and the simulated services' one
// timeline, so the same inputs give the same trace, byte for byte, in separate processes. What
// holds for any game: the same seed gives the same trace. Runs with different seeds are not
// compared: once the game traces what it draws from the random, their traces may differ.
TEST(Determinism, TheSameInputsGiveByteIdenticalTracesInSeparateProcesses) {
    const std::vector<std::vector<std::string>> inputs = {
        {},
        {"--trace-log"},
        {"--seed", "7", "--trace-log"},
    };
    for (const auto& extra : inputs) {
        std::string options;
        for (const auto& arg : extra) options += " " + arg;
        SCOPED_TRACE("options:" + options);
        const std::string first = TraceOfRun(extra);
        const std::string second = TraceOfRun(extra);
        EXPECT_FALSE(first.empty());
        EXPECT_TRUE(first == second) << "first difference at " << FirstDifference(first, second);
    }
}

// Play in the gameplay scene (both heroes, their moves and attacks, the camera, the citizens
// about) logs the same lines in the same frames each time.
TEST(Determinism, PlayInTheGameplaySceneRepeatsByteForByte) {
    const std::string scenario = R"([
        {"at": 0, "wait_for": "active:Canvas/Title/TapToStart", "timeout": 10},
        {"after": 0.2, "tap": "Canvas/Title/TapToStart"},
        {"after": 0, "wait_for": "scene:scene_night", "timeout": 5},
        {"after": 1, "hold": "ATTACK", "for": 1.5},
        {"after": 0.2, "press": "JUMP"},
        {"after": 0.5, "drag_at": [700, 800], "delta": [480, 0], "for": 0.5},
        {"after": 1, "tap": "HUD/*/BtChangeHero"},
        {"after": 0, "wait_for": "active:HUD/uiIron", "timeout": 3},
        {"after": 0.2, "hold": "ATTACK", "for": 1},
        {"after": 0.2, "press": "JUMP"},
        {"after": 3, "quit": true}
    ])";
    const std::string first = TraceOfRun({"--trace-log"}, scenario);
    const std::string second = TraceOfRun({"--trace-log"}, scenario);
    EXPECT_NE(first.find("hero changed to iron"), std::string::npos);
    EXPECT_TRUE(first == second) << "first difference at " << FirstDifference(first, second);
}

}  // namespace
}  // namespace e2e
