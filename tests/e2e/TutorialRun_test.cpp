// The built-in run twice on one preference store: the first run plays the tutorial to the first
// mission, the next one skips it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/HerocityProcess.h"

namespace e2e {
namespace {

using Strings = std::vector<std::string>;

// The gameplay scene's taps: the built-in run's third step's.
Strings GameplayTaps(const std::string& out) {
    return StepTaps(out, 3);
}

// The seconds of the console's line "step N (WHAT) at S s", or none.
std::optional<double> StepStart(const std::string& out, const std::string& step) {
    const size_t at = out.find(step + " at ");
    if (at == std::string::npos) return std::nullopt;
    return std::stod(out.substr(at + step.size() + 4));
}

double SceneLoadTime(const std::vector<nlohmann::json>& trace, const std::string& name) {
    for (const auto& record : OfKind(trace, "scene"))
        if (record.value("name", "") == name) return record.value("t", -1.0);
    return -1.0;
}

std::vector<nlohmann::json> FirstTutWrites(const std::vector<nlohmann::json>& trace) {
    std::vector<nlohmann::json> writes;
    for (const auto& record : OfKind(trace, "pref"))
        if (record.value("key", "") == "FirstTut") writes.push_back(record);
    return writes;
}

int ReviewRequests(const std::vector<nlohmann::json>& trace) {
    int n = 0;
    for (const auto& record : OfKind(trace, "review")) n += record.value("op", "") == "request";
    return n;
}

TEST(TutorialRun, TheFirstRunPlaysTheTutorialToTheFirstMissionAndTheNextSkipsIt) {
    HerocityProcess herocity;
    HerocityRun run = herocity.Run({"--fresh", "--prefs", "p.json", "--trace", "first.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("scenes visited  scene_loading, scene_menu, scene_night"),
              std::string::npos)
        << run.out;
    auto trace = herocity.ReadTrace((herocity.Dir() / "first.jsonl").string());
    // The rope button ends the pause, the kick starts the takedown, six taps fill the gauge.
    Strings expected{"HUD/BtRopeTut", "HUD/BtKickCar"};
    expected.insert(expected.end(), 6, "HUD/BtStopCar");
    EXPECT_EQ(GameplayTaps(run.out), expected) << run.out;
    const auto writes = FirstTutWrites(trace);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].value("value", 0), 1);
    EXPECT_GT(writes[0].value("t", 0.0), SceneLoadTime(trace, "scene_night"));
    EXPECT_EQ(ReviewRequests(trace), 1);
    // The run ends a second after the first mission, which comes the dispatcher's 5 s after
    // the tutorial's end.
    const std::optional<double> quit = StepStart(run.out, "step 4 (quit)");
    ASSERT_TRUE(quit.has_value()) << run.out;
    EXPECT_GT(*quit, writes[0].value("t", 0.0) + 6.0);

    // The next run on that store: no tutorial, the first mission soon after the hand-over.
    run = herocity.Run({"--prefs", "p.json", "--trace", "next.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    trace = herocity.ReadTrace((herocity.Dir() / "next.jsonl").string());
    EXPECT_EQ(GameplayTaps(run.out), Strings{}) << run.out;
    EXPECT_TRUE(FirstTutWrites(trace).empty());
    EXPECT_EQ(ReviewRequests(trace), 0);
    const std::optional<double> nextQuit = StepStart(run.out, "step 4 (quit)");
    ASSERT_TRUE(nextQuit.has_value()) << run.out;
    EXPECT_LT(*nextQuit, SceneLoadTime(trace, "scene_night") + 8.0);
}

}  // namespace
}  // namespace e2e
