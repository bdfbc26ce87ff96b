/*
 * Starts the built binary with chosen options and checks what it leaves behind: exit code, console
 * text, trace records and files. A test makes a scratch folder, writes its scenario, remote
 * configuration or profile there, runs the program to its end, then reads the trace back and
 * filters it by record kind. Exit code 0 stands for a run that ended well, 1 for a failed scenario
 * step and 2 for an option that was refused. The small helpers turn records into name lists, read
 * the two times of the summary and join option lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "tests/e2e/HerocityProcess.h"

namespace e2e {
namespace {

// A record without a "name" still adds an entry, an empty one, so the result has one entry per
// record and an exact comparison of scene names fails on a nameless scene.
std::vector<std::string> Names(const std::vector<nlohmann::json>& records) {
    std::vector<std::string> names;
    for (const auto& record : records) names.push_back(record.value("name", ""));
    return names;
}

// "game time  X s (real Y s)" of the summary.
std::pair<double, double> GameAndRealTime(const std::string& out) {
    // A blank in the scan format matches a run of blanks of whatever length, so the summary's
    // column padding does not matter. Both numbers must be read: a missing line or a half-read one
    // gives {-1, -1}, which is far from the times a caller expects and so fails its comparison.
    auto at = out.find("game time");
    double game = -1, real = -1;
    if (at == std::string::npos ||
        std::sscanf(out.c_str() + at, "game time %lf s (real %lf s)", &game, &real) != 2)
        return {-1, -1};
    return {game, real};
}

// `args` comes by value, so the caller's list stays as it was and a braced list can be passed
// directly. The order is kept: first `args`, then `more`.
std::vector<std::string> Args(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// No scenario is named and the scratch HOME is new, so this covers the program's defaults: its own
// scenario, its own preference path and a player without saved progress.
TEST(Run, DefaultScenarioPlaysAFirstRunToTheGameplayScene) {
    HerocityProcess herocity;
    HerocityRun run = herocity.Run({"--trace", "trace.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("summary\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("scenes visited  scene_loading, scene_menu, scene_night"),
              std::string::npos)
        << run.out;
    // The text stops before the time of the tap, so a change in loading time does not break the
    // check.
    EXPECT_NE(run.out.find("step 1: tap Canvas/Title/TapToStart at "), std::string::npos);

    auto trace = herocity.ReadTrace((herocity.Dir() / "trace.jsonl").string());
    // An empty trace would pass the loop below without a single check.
    ASSERT_FALSE(trace.empty());
    // Times may repeat, since several records can fall in one frame, but they may not go back. For
    // example 0.5, 0.5, 0.6 passes and 0.5, 0.4 fails.
    double last = 0;
    for (const auto& record : trace) {
        // This has to be an ASSERT: reading a missing key of a const json object with [] is
        // undefined behaviour, and the lines below read "t" that way.
        ASSERT_TRUE(record.contains("t") && record.contains("frame") && record.contains("kind"))
            << record;
        EXPECT_GE(record["t"].get<double>(), last) << record;
        last = record["t"].get<double>();
    }
    EXPECT_THAT(Names(OfKind(trace, "scene")),
                ::testing::ElementsAre("scene_loading", "scene_menu", "scene_night"));
    // Remote configuration handed the default texts to the facade: its core started the ads
    // SDK and loaded ads, and the services fetched and cached their values.
    std::set<std::string> adOps;
    // Collecting into a set checks only that each operation occurred; how often and in what order
    // stays open.
    for (const auto& record : OfKind(trace, "ad")) adOps.insert(record.value("op", ""));
    for (const char* op : {"initialize", "load", "loaded"}) EXPECT_TRUE(adOps.count(op)) << op;
    std::set<std::string> configOps;
    for (const auto& record : OfKind(trace, "remote_config"))
        configOps.insert(record.value("op", ""));
    for (const char* op : {"set_defaults", "fetch", "activate"})
        EXPECT_TRUE(configOps.count(op)) << op;
    std::set<std::string> prefs;
    for (const auto& record : OfKind(trace, "pref")) prefs.insert(record.value("key", ""));
    for (const char* key : {"ads_config", "remote_ads_time"}) EXPECT_TRUE(prefs.count(key)) << key;
    // The default preference file lives in the app's data folder under HOME.
    EXPECT_TRUE(std::filesystem::exists(herocity.Dir() / ".local/share/herocity"));
}

// The first scene's ad facade lives under DDOL from the start and outlives both scene loads; any
// ad request it gets is traced with its placement and outcome.
TEST(Run, TheAdFacadeIsKeptAcrossSceneLoads) {
    HerocityProcess herocity;
    // The facade is looked up three times: at 0.1 s, once the menu's title is active, and half a
    // second after the gameplay scene has come. The last two lookups each follow a scene load,
    // which would have removed an object that was not kept.
    herocity.Write("s.json", R"([
        {"at": 0.1, "expect": {"active": "DDOL/AdsManager"}},
        {"after": 0, "wait_for": "active:Canvas/Title/TapToStart"},
        {"after": 0, "expect": {"active": "DDOL/AdsManager"}},
        {"after": 0.2, "tap": "Canvas/Title/TapToStart"},
        {"after": 0, "wait_for": "scene:scene_night", "timeout": 5},
        {"after": 0.5, "expect": {"active": "DDOL/AdsManager"}},
        {"after": 0, "quit": true}
    ])");
    HerocityRun run = herocity.Run(
        Args({"--scenario", "s.json", "--fresh", "--trace", "t.jsonl"}, herocity.QuickLaunch()));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    auto trace = herocity.ReadTrace((herocity.Dir() / "t.jsonl").string());
    EXPECT_THAT(Names(OfKind(trace, "scene")),
                ::testing::ElementsAre("scene_loading", "scene_menu", "scene_night"));
    for (const auto& record : OfKind(trace, "ad")) {
        // Other ad records, such as loads, need not carry these fields. A run without requests
        // passes too, because this test asks only that a request, if made, is fully described.
        if (record.value("op", "") != "request") continue;
        EXPECT_TRUE(record.contains("format") && record.contains("placement") &&
                    record.contains("outcome"))
            << record;
    }
}

// Each case runs a scenario with one step that cannot succeed and compares the complaint on
// standard error. The checks in the loop are EXPECTs, so one wrong message does not hide the cases
// after it.
TEST(Run, FailedStepsEndWithExitCodeOneNamingTheStep) {
    struct Case {
        std::string scenario;
        // Options placed after the scenario options and before those of the quick launch.
        std::vector<std::string> extra;
        // The start of the expected error line; a case may leave off the end, as the tap on
        // Canvas/Nothing does after its colon.
        std::string message;
    };
    // Steps are counted from 1 and successful ones count too, so the drag that finds nothing is
    // step 3. A timeout runs from the step's own start: begun at 0.5 s with a timeout of 1, it
    // reports 1 s, not 1.5 s. The x of 1921 lies just past the 1920 wide screen. Reaching the time
    // limit is a failure here because a wait is still open.
    const Case cases[] = {
        {R"([{"at": 1, "expect": {"event": "fn_never"}}])",
         {},
         "herocity: s.json: step 1 (expect event:fn_never): not seen by 1.00 s"},
        {R"([{"at": 0, "wait_for": "scene:scene_menu"}, {"after": 0, "tap": "Canvas/Nothing"}])",
         {},
         "herocity: s.json: step 2 (tap Canvas/Nothing): "},
        // The first drag lands on the button and runs its course; the second finds nothing.
        {R"([{"at": 0, "wait_for": "active:Canvas/Title/TapToStart"},
             {"after": 0.2, "drag": "Canvas/Title/TapToStart", "delta": [30, 0], "for": 0.3},
             {"after": 0.6, "drag": "Canvas/Title/Nothing", "delta": [0, 10]}])",
         {},
         "herocity: s.json: step 3 (drag Canvas/Title/Nothing by [0, 10]): no active object at "
         "\"Canvas/Title/Nothing\""},
        {R"([{"at": 0.5, "drag_at": [1921, 10], "delta": [10, 0]}])",
         {},
         "herocity: s.json: step 1 (drag_at [1921, 10] by [10, 0]): [1921, 10] lies outside the "
         "1920 x 1080 screen"},
        {R"([{"at": 0.5, "wait_for": "active:Canvas/Title", "timeout": 1}])",
         {},
         "herocity: s.json: step 1 (wait_for active:Canvas/Title): timed out after 1 s"},
        {R"([{"at": 0, "wait_for": "scene:scene_night"}])",
         {"--seconds", "2"},
         "herocity: s.json: step 1 (wait_for scene:scene_night): still waiting when the time "
         "limit of 2 s was reached"},
        {R"([{"at": 0.5, "press": "FLY"}])",
         {},
         "herocity: s.json: step 1 (press FLY): touch keys are not available: the scene has no "
         "touch key table"},
    };
    for (const Case& c : cases) {
        // A new scratch folder per case, so preferences saved by one run cannot alter the next.
        HerocityProcess herocity;
        herocity.Write("s.json", c.scenario);
        std::vector<std::string> args =
            Args(Args({"--scenario", "s.json", "--fresh"}, c.extra), herocity.QuickLaunch());
        HerocityRun run = herocity.Run(args);
        EXPECT_EQ(run.exitCode, 1) << c.scenario << "\n" << run.err;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        // The first line break must also be the last character, which means exactly one line.
        // Empty text would give npos on both sides and pass, so it is the prefix check before this
        // that rules out a silent failure.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        // The summary is printed even when a step fails.
        EXPECT_NE(run.out.find("summary\n"), std::string::npos);
    }
}

// Checks two things in one run: the trace and the console stay apart when the trace goes to
// standard output, and time spent in the background counts as real time but hardly as game time.
TEST(Run, TraceToStandardOutputAndBackgroundTime) {
    HerocityProcess herocity;
    herocity.Write("s.json", R"([
        {"at": 0, "wait_for": "scene:scene_menu"},
        {"after": 1, "background": 5},
        {"after": 1, "expect": {"scene": "scene_loading"}},
        {"after": 0, "quit": true}
    ])");
    HerocityRun run = herocity.Run(
        Args({"--scenario", "s.json", "--trace", "-", "--fps", "50"}, herocity.QuickLaunch()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Standard output holds the trace alone; the console went to standard error.
    herocity.Write("out.jsonl", run.out);
    // ReadTrace fails the test on a line that is not JSON, so a console line that strayed into
    // standard output would be caught here.
    auto trace = herocity.ReadTrace((herocity.Dir() / "out.jsonl").string());
    EXPECT_THAT(Names(OfKind(trace, "scene")),
                ::testing::ElementsAre("scene_loading", "scene_menu"));
    EXPECT_NE(run.err.find("summary\n"), std::string::npos) << run.err;
    // The first launch shows an app-open ad, which holds the game (real time only) while it is
    // on screen.
    double opened = -1, closed = -1;
    // The tests for a negative value keep the first opening and the first closing, so a later
    // app-open ad cannot stretch the measured span.
    for (const auto& record : OfKind(trace, "ad")) {
        if (record.value("format", "") != "app_open") continue;
        if (record.value("op", "") == "opened" && opened < 0) opened = record["t"].get<double>();
        if (record.value("op", "") == "closed" && closed < 0) closed = record["t"].get<double>();
    }
    ASSERT_TRUE(opened >= 0 && closed > opened) << run.out;
    const double launchAd = closed - opened;
    // 5 s away add real time only, but for the first frame back, whose delta is capped at 1/3 s.
    // The ad's span is known to within the frame after its close, which is capped at 1/3 s too.
    const double menu = OfKind(trace, "scene")[1].value("t", 0.0);
    // Real time is the menu's arrival plus the steps: 1 s before leaving, 5 s away, 1 s before the
    // expect. With the menu at 4 s that makes 11 s. The game clock lags by the ad and the absence
    // less the capped frame: a 2 s ad gives 2 + 5 - 0.33 = 6.67 s, accepted within about 0.43 s.
    auto [game, real] = GameAndRealTime(run.err);
    EXPECT_NEAR(real, menu + 1 + 5 + 1, 0.1) << run.err;
    EXPECT_NEAR(real - game, launchAd + 5.0 - 1.0 / 3, 0.1 + 1.0 / 3) << run.err;
}

// The broken store is put where the program looks by default, so no --prefs option is given. The
// run must report it, keep it under a new name and still end with exit code 0.
TEST(Run, AnUnreadableDefaultStoreIsMovedAsideAndTheRunGoesOn) {
    HerocityProcess herocity;
    std::filesystem::path store = herocity.Dir() / ".local/share/herocity/persistent/prefs.json";
    std::filesystem::create_directories(store.parent_path());
    herocity.Write(".local/share/herocity/persistent/prefs.json", "{ not json");
    herocity.Write("s.json", R"([{"at": 0.5, "quit": true}])");
    HerocityRun run = herocity.Run({"--scenario", "s.json", "--trace", "t.jsonl", "--trace-log"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Error: Preferences: cannot read"), std::string::npos) << run.out;
    auto logs = OfKind(herocity.ReadTrace((herocity.Dir() / "t.jsonl").string()), "log");
    ASSERT_FALSE(logs.empty());
    // The error has to be the first log record, ahead of whatever the game logs later.
    EXPECT_EQ(logs[0].value("level", ""), "error");
    EXPECT_NE(logs[0].value("text", "").find("moved it to"), std::string::npos) << logs[0];
    EXPECT_TRUE(std::filesystem::exists(store.string() + ".corrupt-1"));
}

// A fetched remote text nested 50,000 levels deep reads as not configured, the debug panel shows
// it as it came, and the game goes on to the menu.
TEST(Run, ARemoteTextNestedTooDeeplyIsNotConfiguredAndTheGameGoesOn) {
    // The brackets balance, so the text is well-formed JSON and depth alone is the reason to
    // refuse it. Inside remote.json it is only a string value, so the file itself stays shallow.
    HerocityProcess herocity;
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    nlohmann::json remote = {
        {"custom_config", R"({"Splash": {"loadIntro": false, "timeoutMin": 1}})"},
        {"ads_config", deep},
        {"custom_config_android", deep}};
    herocity.Write("remote.json", remote.dump());
    herocity.Write(
        "s.json",
        R"([{"at": 0, "wait_for": "scene:scene_menu", "timeout": 20}, {"after": 1, "quit": true}])");
    HerocityRun run = herocity.Run({"--scenario", "s.json", "--remote-config", "remote.json",
                                    "--trace", "t.jsonl", "--trace-log"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // One matching log line is enough; the message also states the limit, 64 levels.
    bool refused = false;
    for (const auto& log : OfKind(herocity.ReadTrace((herocity.Dir() / "t.jsonl").string()), "log"))
        refused = refused ||
                  log.value("text", "").find("nested deeper than 64 levels") != std::string::npos;
    EXPECT_TRUE(refused);
}

// A remote float beyond a float's range is refused like a value of the wrong kind: a warning,
// and the field keeps its value.
TEST(Run, ARemoteFloatBeyondAFloatsRangeIsRefusedWithAWarning) {
    HerocityProcess herocity;
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38. The number
    // therefore parses well and fails only when it is narrowed.
    nlohmann::json remote = {
        {"custom_config", R"({"Splash": {"loadIntro": false, "timeoutMin": 1}})"},
        {"ads_config", R"({"interstitial": {"isEnable": true, "minTimeInterstitialShow": 1e39}})"}};
    herocity.Write("remote.json", remote.dump());
    herocity.Write("s.json", R"([{"at": 0, "wait_for": "scene:scene_menu", "timeout": 20}])");
    HerocityRun run = herocity.Run({"--scenario", "s.json", "--remote-config", "remote.json",
                                    "--trace", "t.jsonl", "--trace-log"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    bool warned = false;
    // Level and text must match in the same record; a warning about something else does not count.
    for (const auto& log : OfKind(herocity.ReadTrace((herocity.Dir() / "t.jsonl").string()), "log"))
        warned =
            warned || (log.value("level", "") == "warning" &&
                       log.value("text", "")
                               .find("'interstitial.minTimeInterstitialShow' "
                                     "expects number in a float's range") != std::string::npos);
    EXPECT_TRUE(warned);
}

// With the ads SDK's initialisation never completing, the loads made meanwhile wait for it; the
// run still reaches the menu and ends well, and (under AddressSanitizer) nothing leaks at quit.
TEST(Run, AnAdsInitialisationThatNeverCompletesLeavesNothingBehind) {
    HerocityProcess herocity;
    herocity.Write("profile.json", R"({"ads": {"init_latency": 1000000}})");
    herocity.Write("s.json", R"([{"at": 0, "wait_for": "scene:scene_menu", "timeout": 20},
                                 {"after": 2, "quit": true}])");
    HerocityRun run =
        herocity.Run(Args(herocity.QuickLaunch(), {"--scenario", "s.json", "--profile",
                                                   "profile.json", "--trace", "t.jsonl"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // AddressSanitizer writes its leak report to standard error, so this check would show one.
    EXPECT_EQ(run.err, "");
    bool waited = false;
    // Records without "waits_for_init" count as not waiting, so at least one load must say
    // explicitly that it was held back.
    for (const auto& record :
         OfKind(herocity.ReadTrace((herocity.Dir() / "t.jsonl").string()), "ad"))
        waited =
            waited || (record.value("op", "") == "load" && record.value("waits_for_init", false));
    EXPECT_TRUE(waited);
}

// The limit of 1.5 s comes long before the step at 30 s. A timed step that was never reached is no
// failure, unlike an open wait, which ends with exit code 1.
TEST(Run, TimeLimitEndsAPlainRunWell) {
    HerocityProcess herocity;
    herocity.Write("s.json", R"([{"at": 30, "quit": true}])");
    HerocityRun run = herocity.Run({"--scenario", "s.json", "--seconds", "1.5", "--quiet"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

TEST(Run, SceneOptionLoadsTheNamedSceneInsteadOfTheMenu) {
    HerocityProcess herocity;
    herocity.Write("s.json", R"([{"at": 0, "wait_for": "scene:scene_night", "timeout": 20},
                                 {"after": 5, "quit": true}])");
    HerocityRun run =
        herocity.Run({"--scenario", "s.json", "--scene", "scene_night", "--trace", "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("--scene: loading scene_night ("), std::string::npos) << run.out;
    auto trace = herocity.ReadTrace((herocity.Dir() / "t.jsonl").string());
    EXPECT_THAT(Names(OfKind(trace, "scene")),
                ::testing::ElementsAre("scene_loading", "scene_night"));

    // The second run uses its own trace name because t.jsonl already exists in this folder. That
    // u.jsonl is absent afterwards shows the scene name was refused before a trace file was
    // created.
    HerocityRun unknown = herocity.Run({"--scene", "scene_nowhere", "--trace", "u.jsonl"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err, "herocity: --scene: no scene named \"scene_nowhere\" in the content\n");
    EXPECT_FALSE(std::filesystem::exists(herocity.Dir() / "u.jsonl"));
}

// The runner reaches the facade demo screen, where the facade built by the first scene is
// found (no "AdsCore null"), and the run ends well.
TEST(Run, SceneOptionReachesTheAdsDemoScreen) {
    HerocityProcess herocity;
    herocity.Write("s.json", R"([{"at": 0, "wait_for": "scene:scene_ads_demo", "timeout": 20},
                                 {"after": 1, "quit": true}])");
    HerocityRun run =
        herocity.Run({"--scenario", "s.json", "--scene", "scene_ads_demo", "--trace", "t.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Both streams are searched, so the message is found whichever one it was written to.
    EXPECT_EQ((run.out + run.err).find("AdsCore null"), std::string::npos) << run.out << run.err;
    auto trace = herocity.ReadTrace((herocity.Dir() / "t.jsonl").string());
    EXPECT_THAT(Names(OfKind(trace, "scene")),
                ::testing::ElementsAre("scene_loading", "scene_ads_demo"));
}

}  // namespace
}  // namespace e2e
