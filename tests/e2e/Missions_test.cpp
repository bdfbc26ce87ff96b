// Missions played through the runner: each family's sample scenario to a claim, and the rewarded
// claim, which pays only once the video's reward comes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/HerocityProcess.h"

namespace e2e {
namespace {

std::string SourceFile(const std::string& name) {
    std::ifstream in(std::string(HEROCITY_SCENARIOS) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The options of a mission run on a copy of the later run's store shipped with the samples.
std::vector<std::string> MissionRun(const HerocityProcess& herocity, const std::string& mission,
                                    const std::string& scenario) {
    herocity.Write("prefs.json", SourceFile("later_run_prefs.json"));
    return {"--missions", mission,   "--scenario", scenario,    "--prefs",
            "prefs.json", "--trace", "t.jsonl",    "--seconds", "200"};
}

std::vector<nlohmann::json> Where(const std::vector<nlohmann::json>& records,
                                  const std::function<bool(const nlohmann::json&)>& keep) {
    std::vector<nlohmann::json> kept;
    for (const auto& r : records)
        if (keep(r)) kept.push_back(r);
    return kept;
}

std::vector<nlohmann::json> Prefs(const std::vector<nlohmann::json>& trace,
                                  const std::string& key) {
    return Where(OfKind(trace, "pref"), [&](const nlohmann::json& r) { return r["key"] == key; });
}

std::vector<nlohmann::json> Ads(const std::vector<nlohmann::json>& trace, const std::string& op,
                                const std::string& format) {
    return Where(OfKind(trace, "ad"), [&](const nlohmann::json& r) {
        return r["op"] == op && r.value("format", "") == format;
    });
}

// The summary's money and spider level lines.
std::string Payout(const std::string& out) {
    std::string lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("  money ", 0) == 0 || line.rfind("  hero spider ", 0) == 0)
            lines += line + "\n";
    return lines;
}

// In the claim's frame: the facade's request of the "mission" interstitial (its outcome starting
// with `outcome`: shown, or the refusal's status line) and the hub's writes of experience, level,
// money and the iron hero's unlock progress.
void ExpectClaimFrame(const std::vector<nlohmann::json>& trace, int money,
                      const std::string& outcome) {
    auto requests = Where(Ads(trace, "request", "interstitial"),
                          [](const nlohmann::json& r) { return r["placement"] == "mission"; });
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["outcome"].get<std::string>().rfind(outcome, 0), 0u)
        << requests[0]["outcome"];
    const auto frame = requests[0]["frame"];
    for (const char* key : {"exp_spider", "level_spider", "money_spider", "process_iron"}) {
        auto writes = Prefs(trace, key);
        ASSERT_EQ(writes.size(), 1u) << key;
        EXPECT_EQ(writes[0]["frame"], frame) << key;
    }
    EXPECT_EQ(Prefs(trace, "money_spider")[0]["value"], money);
    EXPECT_EQ(Prefs(trace, "process_iron")[0]["value"], 15);
}

// Each family's sample plays its mission to the success panel and claims it: the fire rescue and
// the pizza delivery on foot, the police call-out and the bombs with the hero's punches, the crime
// bus with the hook, the kick and the stop-car gauge.
TEST(Missions, EachSampleScenarioPlaysItsMissionToAClaim) {
    const struct {
        const char* mission;
        const char* scenario;
    } samples[] = {
        {"Missions/FireRescue", "fire.json"},
        {"Missions/Pizza", "pizza.json"},
        {"Missions/Police", "police.json"},
        {"Missions/Bomb", "bomb.json"},
        {"CrimeBus", "bus.json"},
    };
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.mission);
        HerocityProcess herocity;
        herocity.Write(sample.scenario, SourceFile(sample.scenario));
        HerocityRun run = herocity.Run(MissionRun(herocity, sample.mission, sample.scenario));
        ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
        EXPECT_NE(run.out.find(std::string("--missions: the dispatcher picks among ") +
                               sample.mission + "\n"),
                  std::string::npos);
        auto trace = herocity.ReadTrace((herocity.Dir() / "t.jsonl").string());
        ExpectClaimFrame(trace, 100, "shown");
        EXPECT_EQ(Payout(run.out), "  money           100\n  hero spider     level 2\n");
    }
}

// The fire rescue's success panel claimed through the rewarded video, up to the given end.
std::string RewardedClaim(const std::string& end) {
    return R"([
        {"at": 0, "wait_for": "active:Canvas/Title/TapToStart", "timeout": 10},
        {"after": 0.2, "tap": "Canvas/Title/TapToStart"},
        {"after": 0, "wait_for": "active:MissionHUD/MissionPanel", "timeout": 20},
        {"after": 0.5, "drag": "HUD/Joystick", "delta": [0, 3000], "for": 6},
        {"after": 0, "wait_for": "active:MissionHUD/MissionComplete/ClaimReward", "timeout": 20},
        {"after": 1, "tap": "MissionHUD/MissionComplete/ClaimReward"},
        )" +
           end + "]";
}

// The doubled payout comes in a frame after the video's reward, not with the tap.
TEST(Missions, ARewardedClaimPaysOnlyAfterTheReward) {
    HerocityProcess herocity;
    herocity.Write("s.json", RewardedClaim(R"({"after": 6, "quit": true})"));
    std::vector<std::string> args = MissionRun(herocity, "Missions/FireRescue", "s.json");
    for (auto& arg : herocity.QuickLaunch()) args.push_back(arg);
    HerocityRun run = herocity.Run(args);
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    auto trace = herocity.ReadTrace((herocity.Dir() / "t.jsonl").string());
    auto requests = Ads(trace, "request", "rewarded");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["outcome"], "shown");
    auto rewards = Ads(trace, "reward", "rewarded");
    ASSERT_EQ(rewards.size(), 1u);
    auto money = Prefs(trace, "money_spider");
    ASSERT_EQ(money.size(), 1u);
    EXPECT_EQ(money[0]["value"], 200);
    EXPECT_GT(money[0]["frame"], requests[0]["frame"]);
    EXPECT_GE(money[0]["frame"], rewards[0]["frame"]);
    EXPECT_EQ(Prefs(trace, "exp_spider")[0]["frame"], money[0]["frame"]);
    EXPECT_EQ(Payout(run.out), "  money           200\n  hero spider     level 2\n");
}

// A video closed before its reward pays nothing: the panel stays, and its plain claim then pays,
// though the interstitial is refused so soon after the video.
TEST(Missions, AVideoClosedBeforeItsRewardPaysNothing) {
    HerocityProcess herocity;
    herocity.Write("s.json", RewardedClaim(R"(
        {"after": 6, "expect": {"active": "MissionHUD/MissionComplete/Claim"}},
        {"after": 6, "tap": "MissionHUD/MissionComplete/Claim"},
        {"after": 8, "quit": true})"));
    herocity.Write("profile.json",
                   R"({"ads": {"formats": {"rewarded": {"viewer": {"earn_reward": false}}}}})");
    std::vector<std::string> args = MissionRun(herocity, "Missions/FireRescue", "s.json");
    for (auto& arg : herocity.QuickLaunch()) args.push_back(arg);
    args.insert(args.end(), {"--profile", "profile.json"});
    HerocityRun run = herocity.Run(args);
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    auto trace = herocity.ReadTrace((herocity.Dir() / "t.jsonl").string());
    EXPECT_TRUE(Ads(trace, "reward", "rewarded").empty());
    auto closed = Ads(trace, "closed", "rewarded");
    ASSERT_EQ(closed.size(), 1u);
    ExpectClaimFrame(trace, 100, "Show mission failed => Delta time: ");
    EXPECT_GT(Prefs(trace, "money_spider")[0]["frame"], closed[0]["frame"]);
    EXPECT_EQ(Payout(run.out), "  money           100\n  hero spider     level 2\n");
}

}  // namespace
}  // namespace e2e
