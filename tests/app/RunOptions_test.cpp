/*
 * Checks how the command line becomes RunOptions. ParseCommandLine gives back a CommandLine that
 * holds options when the run can start; otherwise it holds an output text and an exit code, 0 for
 * help and 2 for a mistake. The tests cover the defaults, all options together, the help text and
 * a table of refused input.
 */
#include "app/src/RunOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

// Puts the program's name in front, as in a real argument list, so the tests pass just the
// options.
CommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "herocity");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(RunOptions, DefaultsAndEveryOption) {
    CommandLine plain = Parse({});
    ASSERT_TRUE(plain.options);
    EXPECT_EQ(plain.options->fps, 60);
    EXPECT_EQ(plain.options->seconds, 120);
    EXPECT_EQ(plain.options->log, LogLevel::Info);
    EXPECT_TRUE(plain.options->scenarioFile.empty());
    EXPECT_TRUE(plain.options->traceFile.empty());

    // All options are given in one call, which also shows that flags without a value do not
    // swallow the option after them. The lone dash after --trace must be taken as its value, and
    // the level name is accepted in upper case.
    CommandLine all = Parse({"--scenario",
                             "s.json",
                             "--remote-config",
                             "r.json",
                             "--profile",
                             "p.json",
                             "--prefs",
                             "prefs.json",
                             "--fresh",
                             "--trace",
                             "-",
                             "--trace-log",
                             "--fps",
                             "30",
                             "--realtime",
                             "--seed",
                             "7",
                             "--log",
                             "WARNING",
                             "--quiet",
                             "--seconds",
                             "2.5",
                             "--scene",
                             "scene_ads_demo",
                             "--missions",
                             "Missions/Pizza,Missions/Bomb",
                             "--start-time",
                             "2025-03-01T23:59:00",
                             "--time-zone",
                             "Europe/Berlin"});
    // Checked before the options are read below; on failure the message says which option was
    // refused.
    ASSERT_TRUE(all.options) << all.output;
    const RunOptions& o = *all.options;
    EXPECT_EQ(o.scenarioFile, "s.json");
    EXPECT_EQ(o.remoteConfigFile, "r.json");
    EXPECT_EQ(o.profileFile, "p.json");
    EXPECT_EQ(o.prefsFile, "prefs.json");
    EXPECT_TRUE(o.fresh);
    EXPECT_EQ(o.traceFile, "-");
    EXPECT_TRUE(o.traceLog);
    EXPECT_EQ(o.fps, 30);
    EXPECT_TRUE(o.realtime);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.log, LogLevel::Warning);
    EXPECT_TRUE(o.quiet);
    // Exact comparison works because 2.5 has an exact binary form.
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.scene, "scene_ads_demo");
    EXPECT_TRUE(plain.options->scene.empty());
    // The list is split at the comma and keeps the order in which the names were given.
    EXPECT_EQ(o.missions, (std::vector<std::string>{"Missions/Pizza", "Missions/Bomb"}));
    EXPECT_TRUE(plain.options->missions.empty());
    // Start time and zone are kept as the text that was typed, though the last test shows that
    // both are checked while parsing.
    EXPECT_EQ(o.startTime, "2025-03-01T23:59:00");
    EXPECT_EQ(o.timeZone, "Europe/Berlin");
    EXPECT_TRUE(plain.options->startTime.empty() && plain.options->timeZone.empty());
}

TEST(RunOptions, HelpListsEveryOption) {
    CommandLine help = Parse({"--help"});
    // Help leaves the options empty just as a mistake does, so a caller has to look at the exit
    // code to tell them apart.
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option :
         {"--scenario", "--remote-config", "--profile", "--prefs", "--fresh", "--trace",
          "--trace-log", "--fps", "--realtime", "--seed", "--log", "--quiet", "--seconds",
          "--scene", "--missions", "--start-time", "--time-zone"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    // Values are named as in the usage, not by their C++ types.
    for (const char* synopsis : {"--scenario FILE", "--fps N=60", "--log LEVEL=info", "--seconds S",
                                 "--scene NAME", "--missions NAME[,NAME]"})
        EXPECT_NE(help.output.find(synopsis), std::string::npos) << synopsis;
}

TEST(RunOptions, BadOptionsGiveExitCodeTwoAndOneLine) {
    // The values fail for different reasons: 0 frames is out of range, "1x" has something after
    // the number, and "inf" reads as a number but gives no usable length. --scenario lacks its
    // value and "stray" belongs to no option. A start time takes neither a leading plus nor a
    // trailing Z, and its month must exist. A zone must be a known name, not a path.
    const std::vector<std::vector<const char*>> cases = {
        {"--bogus"},
        {"--fps", "0"},
        {"--fps", "fast"},
        {"--log", "loud"},
        {"--seconds", "-1"},
        {"--seconds", "1x"},
        {"--seconds", "inf"},
        {"--scenario"},
        {"stray"},
        {"--start-time", "2025-13-01T00:00:00"},
        {"--start-time", "+2025-01-01T00:00:00"},
        {"--start-time", "2025-01-01T00:00:00Z"},
        {"--time-zone", "Nowhere/At_All"},
        {"--time-zone", "../../etc/passwd"},
    };
    for (const auto& args : cases) {
        CommandLine result = Parse(args);
        EXPECT_FALSE(result.options) << args[0];
        EXPECT_EQ(result.exitCode, 2) << args[0];
        // rfind from position 0 finds the text at the very start or not at all, so this tests for
        // the prefix.
        EXPECT_EQ(result.output.rfind("herocity: ", 0), 0u) << result.output;
        // The message has no line break, not even at its end, so whoever prints it has to add one.
        EXPECT_EQ(result.output.find('\n'), std::string::npos) << result.output;
    }
}

}  // namespace
}  // namespace app
