#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/e2e/HerocityProcess.h"

namespace e2e {
namespace {

struct BadInputCase {
    std::vector<std::string> args;
    std::string message;  // the line, or its start when it quotes the JSON parser
};

// Every kind of bad input ends at once with exit code 2 and one line on standard error that
// names the file and the problem; no trace or preference file is left behind.
TEST(BadInput, EndsWithExitCodeTwoAndOneLineNamingTheFile) {
    HerocityProcess herocity;
    herocity.Write("bad_json.json", "[{\"at\": 1, \"tap\": ");
    herocity.Write("unknown_key.json", R"([{"at": 1, "tap": "Canvas/Play", "colour": "red"}])");
    herocity.Write("disorder.json", R"([{"at": 5, "quit": true}, {"at": 1, "quit": true}])");
    herocity.Write("remote.json", R"(["not", "an", "object"])");
    herocity.Write("profile.json", "{ nope");
    herocity.Write("good.json", R"([{"at": 0.5, "quit": true}])");
    herocity.Write("bad_key.json", R"([{"at": 1, "press": "FLYY"}])");
    herocity.Write("store.json", "[1, 2]");
    const BadInputCase cases[] = {
        {{"--bogus"}, "herocity: The following argument was not expected: --bogus (see --help)"},
        {{"--fps", "0"}, "herocity: --fps: Value 0 not in range 1 to 1000 (see --help)"},
        {{"--scenario", "missing.json"},
         "herocity: missing.json: cannot be read: No such file or directory"},
        {{"--scenario", "bad_json.json"},
         "herocity: bad_json.json: invalid JSON: parse error at line 1, column 19: "},
        {{"--scenario", "unknown_key.json"},
         "herocity: unknown_key.json: step 1: unknown key \"colour\" for a tap step"},
        {{"--scenario", "disorder.json"},
         "herocity: disorder.json: step 2: \"at\": 1 is earlier than step 1's 5; steps go in "
         "order of \"at\""},
        {{"--scenario", "bad_key.json"},
         "herocity: bad_key.json: step 1: \"press\": unknown touch key \"FLYY\" (keys: "
         "ATTACK, JUMP, SWING, HOOK, ROLL, CROUCH, KICK, EXIT_CLIMB, SKILL1, SKILL2, FLY, LAND, "
         "SPEED, SLOW, ESCAPE, SHOOT, LASER, LEFT, RIGHT, UP)"},
        {{"--scenario", "good.json", "--remote-config", "remote.json"},
         "herocity: remote.json: must be a JSON object of remote keys to texts"},
        {{"--scenario", "good.json", "--profile", "profile.json"},
         "herocity: profile.json: invalid JSON: parse error at line 1, column 4: "},
        {{"--scenario", "good.json", "--prefs", "store.json"},
         "herocity: store.json: is not a preference store (a JSON object)"},
        {{"--scenario", "good.json", "--prefs", "bad_json.json"},
         "herocity: bad_json.json: invalid JSON: parse error at line 1, column 19: "},
        {{"--scenario", "good.json", "--trace", "no_such_folder/trace.jsonl"},
         "herocity: no_such_folder/trace.jsonl: cannot be opened for writing: No such file or "
         "directory"},
    };
    for (const BadInputCase& c : cases) {
        std::vector<std::string> args = c.args;
        if (c.args[0] != "--bogus" && c.args.back() != "no_such_folder/trace.jsonl") {
            args.push_back("--trace");
            args.push_back("trace.jsonl");
        }
        if (std::find(args.begin(), args.end(), "--prefs") == args.end()) {
            args.push_back("--prefs");
            args.push_back("prefs.json");
        }
        HerocityRun run = herocity.Run(args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        if (c.message.back() != ' ') {
            EXPECT_EQ(run.err, c.message + "\n");
        }
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_FALSE(std::filesystem::exists(herocity.Dir() / "trace.jsonl")) << c.message;
        EXPECT_FALSE(std::filesystem::exists(herocity.Dir() / "prefs.json")) << c.message;
    }
    // A bad store file named on the command line is left as it was.
    EXPECT_TRUE(std::filesystem::exists(herocity.Dir() / "store.json"));
    EXPECT_FALSE(std::filesystem::exists(herocity.Dir() / "store.json.corrupt-1"));
}

TEST(BadInput, HelpListsTheOptionsAndExitsWell) {
    HerocityProcess herocity;
    HerocityRun run = herocity.Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("--scenario"), std::string::npos);
    EXPECT_NE(run.out.find("--trace-log"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace e2e
