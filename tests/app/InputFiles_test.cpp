/*
 * Checks the loaders for scenario and remote config files and the check of a preference file, with
 * most cases looking at the error they report. An InputError keeps the file and the problem apart,
 * and Line joins them into one message. Each test works in a folder of its own, made before it and
 * removed with its contents afterwards.
 */
#include "app/src/InputFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace app {
namespace {

class InputFilesTest : public ::testing::Test {
protected:
    // Set while the fixture is constructed, when the current test is already known; its name keeps
    // the tests out of each other's folders.
    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) /
                                testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) {
        // The unnamed stream is closed at the end of this statement, so the text is in the file
        // before the path is returned.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
};

TEST_F(InputFilesTest, ScenarioErrorsNameTheFile) {
    InputError error;
    std::string missing = (dir / "missing.json").string();
    EXPECT_FALSE(LoadScenarioFile(missing, &error));
    EXPECT_EQ(error.Line(), "herocity: " + missing + ": cannot be read: No such file or directory");

    EXPECT_FALSE(LoadScenarioFile(dir.string(), &error));
    EXPECT_EQ(error.problem, "is a folder, not a file");

    // The misspelt key leaves the step without any known action. Steps are counted from 1 in the
    // message.
    std::string bad = Write("bad.json", R"([{"at": 1, "tapp": "X"}])");
    EXPECT_FALSE(LoadScenarioFile(bad, &error));
    EXPECT_EQ(error.Line(), "herocity: " + bad +
                                ": step 1: has no action (tap, press, hold, "
                                "drag, drag_at, background, wait_for, tap_shown, expect or quit)");

    std::string good = Write("good.json", R"([{"at": 1, "quit": true}])");
    auto scenario = LoadScenarioFile(good, &error);
    ASSERT_TRUE(scenario);
    EXPECT_EQ(scenario->source, good);
}

TEST_F(InputFilesTest, RemoteConfigKeepsTextsAndWritesInlineJsonAsText) {
    InputError error;
    // A text is taken over without its quotes, anything else is written as compact JSON: {"a": 1}
    // becomes {"a":1} and the number 2 becomes "2".
    auto texts = LoadRemoteConfigFile(
        Write("r.json", R"({"ads_time": "30", "ads_config": {"a": 1}, "force_ads": 2})"), &error);
    ASSERT_TRUE(texts) << error.problem;
    EXPECT_EQ(texts->at("ads_time"), "30");
    EXPECT_EQ(texts->at("ads_config"), R"({"a":1})");
    EXPECT_EQ(texts->at("force_ads"), "2");

    EXPECT_FALSE(LoadRemoteConfigFile(Write("a.json", "[1]"), &error));
    EXPECT_EQ(error.problem, "must be a JSON object of remote keys to texts");
    EXPECT_FALSE(LoadRemoteConfigFile(Write("b.json", "{\"a\": "), &error));
    // Compares the beginning only, since the rest of the message is the JSON parser's own wording.
    EXPECT_EQ(error.problem.rfind("invalid JSON: parse error at line 1", 0), 0u) << error.problem;
}

// A store file named on the command line: a regular file or none, in a folder that exists and
// takes a new file; its contents count unless the run starts fresh. Nothing is moved or left.
TEST_F(InputFilesTest, PreferencesFileIsCheckedWithoutTouchingIt) {
    std::filesystem::create_directories(dir / "folder");
    const std::string wrongKind = Write("wrong.json", R"({"floats": {"f": "fast"}})");
    const std::string good = Write("good.json", R"({"ints": {"a": 1}})");
    const std::string file = Write("plain.txt", "x");
    struct Case {
        std::string path;
        bool fresh;
        std::string problem;
    };
    // The same wrong.json passes with fresh set, as its contents do not matter then, and fails
    // without it. A file that does not exist yet is fine while its folder does. The /dev/null and
    // /sys cases count on a Linux system.
    const Case cases[] = {
        {good, false, ""},
        {(dir / "new.json").string(), false, ""},
        {wrongKind, true, ""},
        {wrongKind, false,
         "is not a preference store: float \"f\" is not a number in a float's range"},
        {(dir / "folder").string(), true, "is a folder, not a file"},
        {"/dev/null", true, "is not a regular file"},
        {(dir / "none" / "p.json").string(), true,
         "folder \"" + (dir / "none").string() + "\" does not exist"},
        {file + "/p.json", false, "\"" + file + "\" is not a folder"},
        {"/sys/p.json", false, "folder \"/sys\" cannot be written: Permission denied"},
    };
    for (const Case& c : cases) {
        InputError error;
        // An empty problem in the table stands for success, so one column gives both the expected
        // result and the expected text.
        EXPECT_EQ(CheckPreferencesFile(c.path, c.fresh, &error), c.problem.empty()) << c.path;
        EXPECT_EQ(error.problem, c.problem) << c.path;
        // The file is filled in on success as well, not just with a problem.
        EXPECT_EQ(error.file, c.path);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    // new.json is missing from the list on purpose: finding out that it could be written must not
    // create it.
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "good.json", "plain.txt", "wrong.json"}));
}

}  // namespace
}  // namespace app
