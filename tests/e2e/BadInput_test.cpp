/*
 * Runs the herocity program as a separate process and checks its exit code, its two output streams
 * and the files it leaves. Each test writes its input files into the process's folder and names
 * them by relative paths. The bad-input tests list arguments with the expected message and pass
 * each case to ExpectBadInput, which makes the same demands on all of them. One HerocityProcess
 * serves a whole test, so its files stay from case to case, and a trace or store wrongly written
 * by one case also fails the cases after it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "tests/e2e/HerocityProcess.h"

namespace e2e {
namespace {

// One command line and the error it must give. args must not be empty, since its first and last
// entries are read. A message that ends in a space is compared as a start only; any other must be
// the complete line.
struct BadInputCase {
    std::vector<std::string> args;
    std::string message;  // the line, or its start when it quotes the JSON parser
};

// Runs the case (with a trace and a store file unless it names its own) and checks exit code 2,
// the one line on standard error and that neither file was written.
void ExpectBadInput(const HerocityProcess& herocity, const BadInputCase& c) {
    std::vector<std::string> args = c.args;
    // Only the last argument is compared, and with this one path: a new case that names another
    // trace file, or names it earlier in the list, would get a second --trace unless this
    // condition is extended.
    if (c.args[0] != "--bogus" && c.args.back() != "no_such_folder/trace.jsonl") {
        args.push_back("--trace");
        args.push_back("trace.jsonl");
    }
    // Looked for at any position, so a case may put its own --prefs anywhere.
    if (std::find(args.begin(), args.end(), "--prefs") == args.end()) {
        args.push_back("--prefs");
        args.push_back("prefs.json");
    }
    HerocityRun run = herocity.Run(args);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    // rfind with position 0 can match only at the very start, so this asks whether the output
    // begins with the message.
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    // The first line break must be the last character, which makes it exactly one line. Empty
    // output would pass here, because npos equals 0 - 1 in size_t; the check on the start is what
    // rejects it.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    // A message such as "... column 19: " stops before the JSON parser's own words, which are not
    // pinned.
    if (c.message.back() != ' ') {
        EXPECT_EQ(run.err, c.message + "\n");
    }
    EXPECT_EQ(run.out, "") << c.message;
    // The trace file must not even be created, so all input has to be judged before it is opened.
    EXPECT_FALSE(std::filesystem::exists(herocity.Dir() / "trace.jsonl")) << c.message;
    EXPECT_FALSE(std::filesystem::exists(herocity.Dir() / "prefs.json")) << c.message;
}

// Gives depth arrays inside one another: Nested(3) is "[[[]]]". depth must be at least 1 for valid
// JSON, as 0 gives an empty text and a negative value turns into a huge length.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Every kind of bad input ends at once with exit code 2 and one line on standard error that
// names the file and the problem; no trace or preference file is left behind.
TEST(BadInput, EndsWithExitCodeTwoAndOneLineNamingTheFile) {
    HerocityProcess herocity;
    // Cut off after 18 characters, so the parser reports the missing value at column 19.
    herocity.Write("bad_json.json", "[{\"at\": 1, \"tap\": ");
    herocity.Write("unknown_key.json", R"([{"at": 1, "tap": "Canvas/Play", "colour": "red"}])");
    herocity.Write("disorder.json", R"([{"at": 5, "quit": true}, {"at": 1, "quit": true}])");
    // Valid JSON with an array at the top where an object is needed, so it passes the parser and
    // fails the check on its shape; store.json below does the same for the preferences.
    herocity.Write("remote.json", R"(["not", "an", "object"])");
    // The "n" could begin null, so the error falls on the "o" at column 4.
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
         "herocity: store.json: is not a preference store: not a JSON object"},
        {{"--scenario", "good.json", "--prefs", "bad_json.json"},
         "herocity: bad_json.json: invalid JSON: parse error at line 1, column 19: "},
        {{"--scenario", "good.json", "--missions", "Missions/Pizza,Missions/Nowhere"},
         "herocity: --missions: no mission template named \"Missions/Nowhere\" (missions: "
         "Missions/FireRescue, Missions/Police, Missions/Bomb, Missions/Pizza, CrimeBus)"},
        {{"--scenario", "good.json", "--trace", "no_such_folder/trace.jsonl"},
         "herocity: no_such_folder/trace.jsonl: cannot be opened for writing: No such file or "
         "directory"},
    };
    for (const BadInputCase& c : cases) ExpectBadInput(herocity, c);
    // A bad store file named on the command line is left as it was.
    EXPECT_TRUE(std::filesystem::exists(herocity.Dir() / "store.json"));
    // Nor may a copy of it turn up beside it under this name.
    EXPECT_FALSE(std::filesystem::exists(herocity.Dir() / "store.json.corrupt-1"));
}

// Numbers beyond a double's range and values nested deeper than 64 levels are bad input in
// every JSON file the runner reads, the profile's server file included; 64 levels are not.
TEST(BadInput, HostileJsonInEveryFileIsOneLineAndExitCodeTwo) {
    HerocityProcess herocity;
    herocity.Write("good.json", R"([{"at": 0.5, "quit": true}])");
    // 1e400 is well-formed JSON, but the largest double is about 1.8e308, so the error is an
    // overflow and not a syntax error.
    herocity.Write("huge_step.json", R"([{"at": 1e400, "quit": true}])");
    herocity.Write("huge_profile.json", R"({"ads": {"init_latency": -1e400}})");
    herocity.Write("huge_remote.json", R"({"k": [1e400]})");
    herocity.Write("huge_store.json", R"({"floats": {"f": 1e400}})");
    // 65 arrays, one level over the limit.
    herocity.Write("deep_scenario.json", Nested(65));
    // The object around the value counts as a level: 1 + 64 = 65.
    herocity.Write("deep_remote.json", R"({"k": )" + Nested(64) + "}");
    // Three objects surround the arrays: 3 + 62 = 65.
    herocity.Write("deep_profile.json",
                   R"({"remote_config": {"server": {"k": )" + Nested(62) + "}}}");
    // Far past the limit, at a depth where a reader that recurses without a bound could run out of
    // stack.
    herocity.Write("deep_server.json", R"({"k": )" + Nested(50000) + "}");
    // The deep file is reached only through the profile, so the message has to name the profile,
    // the key and the inner file.
    herocity.Write("via_server_file.json",
                   R"({"remote_config": {"server_file": "deep_server.json"}})");
    herocity.Write("deep_store.json", R"({"strings": )" + Nested(64) + "}");
    const BadInputCase cases[] = {
        {{"--scenario", "huge_step.json"},
         "herocity: huge_step.json: invalid JSON: number overflow parsing '1e400'"},
        {{"--scenario", "good.json", "--profile", "huge_profile.json"},
         "herocity: huge_profile.json: invalid JSON: number overflow parsing '-1e400'"},
        {{"--scenario", "good.json", "--remote-config", "huge_remote.json"},
         "herocity: huge_remote.json: invalid JSON: number overflow parsing '1e400'"},
        {{"--scenario", "good.json", "--prefs", "huge_store.json"},
         "herocity: huge_store.json: invalid JSON: number overflow parsing '1e400'"},
        {{"--scenario", "deep_scenario.json"},
         "herocity: deep_scenario.json: nested deeper than 64 levels"},
        {{"--scenario", "good.json", "--remote-config", "deep_remote.json"},
         "herocity: deep_remote.json: nested deeper than 64 levels"},
        {{"--scenario", "good.json", "--profile", "deep_profile.json"},
         "herocity: deep_profile.json: nested deeper than 64 levels"},
        {{"--scenario", "good.json", "--profile", "via_server_file.json"},
         "herocity: via_server_file.json: remote_config.server_file: \"deep_server.json\": nested "
         "deeper than 64 levels"},
        {{"--scenario", "good.json", "--prefs", "deep_store.json"},
         "herocity: deep_store.json: nested deeper than 64 levels"},
    };
    for (const BadInputCase& c : cases) ExpectBadInput(herocity, c);

    // One level less reads: the scenario is then judged on its steps, the remote texts and
    // the profile's server are taken.
    herocity.Write("deep_scenario.json", Nested(64));
    // 64 arrays pass the depth check, so the complaint is now that the first step is an array.
    ExpectBadInput(herocity, {{"--scenario", "deep_scenario.json"},
                              "herocity: deep_scenario.json: step 1: must be an object"});
    // Exactly 64 levels each: 1 + 63 here and 3 + 61 in the profile.
    herocity.Write("deep_remote.json", R"({"k": )" + Nested(63) + "}");
    herocity.Write("deep_profile.json",
                   R"({"remote_config": {"server": {"k": )" + Nested(61) + "}}}");
    // Run directly, as this one must succeed: good.json quits at 0.5, and an empty error stream
    // shows that both deep files were accepted.
    HerocityRun run =
        herocity.Run({"--scenario", "good.json", "--remote-config", "deep_remote.json", "--profile",
                      "deep_profile.json", "--quiet"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

// A device, a pipe or a file over 64 MB given as any input file is refused at once: nothing
// blocks and nothing is read without bound.
TEST(BadInput, DevicesPipesAndHugeFilesAreRefusedAtOnce) {
    HerocityProcess herocity;
    herocity.Write("good.json", R"([{"at": 0.5, "quit": true}])");
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so a run that opened it before looking at its kind would hang the test.
    ASSERT_EQ(::mkfifo((herocity.Dir() / "pipe.json").c_str(), 0600), 0);
    herocity.Write("big.json", "");
    // One byte over the limit: 64 << 20 is 67108864, and the file gets 67108865. It has to exist
    // before it can be resized, hence the empty write above; no 64 MB of data are written by the
    // test.
    std::filesystem::resize_file(herocity.Dir() / "big.json", (std::size_t{64} << 20) + 1);
    // Names an endless device from inside a profile, so the check must also cover files that other
    // files point to.
    herocity.Write("zero_server.json", R"({"remote_config": {"server_file": "/dev/zero"}})");
    const BadInputCase cases[] = {
        {{"--scenario", "/dev/zero"}, "herocity: /dev/zero: is not a regular file"},
        {{"--scenario", "pipe.json"}, "herocity: pipe.json: is not a regular file"},
        {{"--scenario", "good.json", "--remote-config", "/dev/urandom"},
         "herocity: /dev/urandom: is not a regular file"},
        {{"--scenario", "good.json", "--profile", "pipe.json"},
         "herocity: pipe.json: is not a regular file"},
        {{"--scenario", "good.json", "--profile", "zero_server.json"},
         "herocity: zero_server.json: remote_config.server_file: cannot open \"/dev/zero\": is "
         "not a regular file"},
        {{"--scenario", "big.json"}, "herocity: big.json: is larger than 64 MB"},
        {{"--scenario", "good.json", "--remote-config", "big.json"},
         "herocity: big.json: is larger than 64 MB"},
    };
    for (const BadInputCase& c : cases) ExpectBadInput(herocity, c);
}

// A --prefs the store cannot use is bad input before anything runs, with or without --fresh,
// and whatever it names is left exactly as it was.
TEST(BadInput, APrefsPathTheStoreCannotUseIsLeftAsItIs) {
    HerocityProcess herocity;
    herocity.Write("good.json", R"([{"at": 0.5, "quit": true}])");
    std::filesystem::create_directories(herocity.Dir() / "folder");
    herocity.Write("folder/keep.txt", "mine");
    ASSERT_EQ(::mkfifo((herocity.Dir() / "pipe").c_str(), 0600), 0);
    const bool root = ::geteuid() == 0;  // a device node of our own needs root
    if (root) {
        // Device 1, 3 is the Linux null device under a local name, so the test can see whether the
        // node survives.
        ASSERT_EQ(::mknod((herocity.Dir() / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }
    // A well-formed store layout with a text where an integer belongs.
    const std::string wrongKind = R"({"ints": {"coins": "many"}})";
    herocity.Write("wrong_kind.json", wrongKind);
    // 1e39 fits a double, so the parser takes it, but it is over the float limit of about 3.4e38
    // and must be refused by the store.
    const std::string hugeFloat = R"({"floats": {"speed": 1e39}})";
    herocity.Write("huge_float.json", hugeFloat);
    // withFresh asks for a second run with --fresh. It is set where the path itself is unusable
    // and left off for the two files whose contents are at fault.
    struct Case {
        std::string prefs, message;
        bool withFresh;
    };
    // The /sys case holds for root as well, since that file system does not let new files be
    // created by hand.
    std::vector<Case> cases = {
        {"folder", "herocity: folder: is a folder, not a file", true},
        {"pipe", "herocity: pipe: is not a regular file", true},
        {"no_such/prefs.json", "herocity: no_such/prefs.json: folder \"no_such\" does not exist",
         true},
        {"good.json/prefs.json", "herocity: good.json/prefs.json: \"good.json\" is not a folder",
         true},
        {"/sys/prefs.json",
         "herocity: /sys/prefs.json: folder \"/sys\" cannot be written: Permission denied", true},
        {"wrong_kind.json",
         "herocity: wrong_kind.json: is not a preference store: the value of \"coins\" in \"ints\" "
         "has the wrong type",
         false},
        {"huge_float.json",
         "herocity: huge_float.json: is not a preference store: float \"speed\" is not a number "
         "in a float's range",
         false},
    };
    if (root) cases.push_back({"null", "herocity: null: is not a regular file", true});
    for (const Case& c : cases) {
        ExpectBadInput(herocity, {{"--scenario", "good.json", "--prefs", c.prefs}, c.message});
        if (c.withFresh)
            ExpectBadInput(herocity,
                           {{"--scenario", "good.json", "--prefs", c.prefs, "--fresh"}, c.message});
    }
    // Listing the whole folder also catches temporary files, backups and renamed copies that
    // checks on single names would miss.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(herocity.Dir()))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted to match the sorted list
    // below.
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = {"folder",     "good.json",  "huge_float.json", "pipe",
                                         "stderr.txt", "stdout.txt", "wrong_kind.json"};
    // Index 3 lies between "huge_float.json" and "pipe", which keeps the list sorted.
    if (root) expected.insert(expected.begin() + 3, "null");
    EXPECT_EQ(names, expected);
    EXPECT_EQ(herocity.Read("folder/keep.txt"), "mine");
    EXPECT_EQ(herocity.Read("wrong_kind.json"), wrongKind);
    EXPECT_EQ(herocity.Read("huge_float.json"), hugeFloat);
    // The name alone proves little: a store that replaced the pipe or the device with a regular
    // file would leave the listing unchanged.
    EXPECT_TRUE(std::filesystem::is_fifo(herocity.Dir() / "pipe"));
    if (root) {
        EXPECT_TRUE(std::filesystem::is_character_file(herocity.Dir() / "null"));
    }
}

// Help is a success, so its text goes to standard output and standard error stays empty. The long
// phrase ties the help to the meaning of exit code 1, so rewording it there breaks this test.
TEST(BadInput, HelpListsTheOptionsAndExitsWell) {
    HerocityProcess herocity;
    HerocityRun run = herocity.Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("--scenario"), std::string::npos);
    EXPECT_NE(run.out.find("--trace-log"), std::string::npos);
    EXPECT_NE(run.out.find("1 a scenario step failed or the preference store could not be saved"),
              std::string::npos);
    EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace e2e
