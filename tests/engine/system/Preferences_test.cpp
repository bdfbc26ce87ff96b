/*
 * Exercises the preference store through its static interface and checks the result both through
 * the getters and in the files it leaves on disk. The store is process-wide state: Configure()
 * picks the file and loads it, the setters change memory, and Save() or Flush() writes it out.
 * Calling Configure() again on the same path therefore stands in for a restart. Error reports are
 * read back from the captured debug log, so a test that counts them has to clear the capture
 * between rounds.
 */
#include "engine/system/Preferences.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/system/Debug.h"
#include "engine/system/Trace.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own. The process id and the test name in the folder name keep
// test programs that run at the same time apart.
class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        // Log lines go to the capture, where tests can count and search them, instead of to the
        // console.
        Debug::SetConsoleEnabled(false);
        Debug::SetCapture(true);
        dir_ = fs::temp_directory_path() /
               ("prefs-test-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended early may have left a folder of the same name, and its files would show
        // up in Names().
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "prefs.json").string();
    }
    void TearDown() override {
        // An empty path makes the store memory only, so it no longer refers to the folder deleted
        // next.
        Preferences::Configure("");
        fs::remove_all(dir_);
    }
    // Gives an empty string for a missing file as well as for an empty one, so tests check
    // fs::exists() where the difference matters.
    static std::string Read(const std::string& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces any old content. The temporary stream closes at the end of the statement, so the
    // text is in the file before the next call reads it.
    static void Write(const std::string& p, const std::string& text) { std::ofstream(p) << text; }
    // Lists files, folders and links directly in the test folder, without descending. Directory
    // order is unspecified, so the names are sorted to make them comparable.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(PreferencesTest, TypedValuesDefaultsAndMismatches) {
    Preferences::Configure("");
    EXPECT_EQ(Preferences::GetInt("missing", 7), 7);
    EXPECT_EQ(Preferences::GetString("missing"), "");
    Preferences::SetInt("i", 3);
    Preferences::SetFloat("f", 1.5f);
    Preferences::SetString("s", "text");
    EXPECT_EQ(Preferences::GetInt("i"), 3);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("f"), 1.5f);
    EXPECT_EQ(Preferences::GetString("s"), "text");
    // Another type under the key gives the default.
    EXPECT_EQ(Preferences::GetInt("s", -1), -1);
    // No conversion between number types: the int 3 under "i" is not read as 3.0, the default 9.0
    // comes back.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("i", 9.0f), 9.0f);
    EXPECT_EQ(Preferences::GetString("f", "d"), "d");
    // A set replaces the key's type.
    Preferences::SetString("i", "now text");
    EXPECT_EQ(Preferences::GetInt("i", -1), -1);
    EXPECT_EQ(Preferences::GetString("i"), "now text");
    EXPECT_TRUE(Preferences::HasKey("f"));
    Preferences::DeleteKey("f");
    EXPECT_FALSE(Preferences::HasKey("f"));
    // Deleting an absent key does nothing and logs nothing, which the error check at the end of
    // the test covers.
    Preferences::DeleteKey("never there");
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("s"));
    EXPECT_TRUE(Preferences::Save());  // memory only: nothing to write, no error
    EXPECT_TRUE(Debug::CapturedText(LogType::Error).empty());
}

TEST_F(PreferencesTest, SurvivesARestart) {
    Preferences::Configure(path_);  // missing file: empty store, no error
    EXPECT_FALSE(Preferences::HasKey("coins"));
    // Values that break careless number formatting: 0.1 and 1/3 have no exact binary form,
    // 3.4028235e38 is the largest float, 1e-45 the smallest subnormal, and 16777217 is already
    // rounded to 16777216 by the compiler. Infinity has no JSON number form at all, yet has to
    // come back.
    const float floats[] = {0.1f,   1.0f / 3.0f, -2.5e-8f, 3.4028235e38f,
                            1e-45f, 16777217.0f, INFINITY};
    Preferences::SetInt("coins", 1250);
    // The smallest int, written as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied.
    Preferences::SetInt("neg", -2147483647 - 1);
    // Quotes, a line break and a two-byte UTF-8 character have to survive JSON escaping.
    Preferences::SetString("name", "Hero \"one\"\n\xC3\xA9");
    for (size_t i = 0; i < std::size(floats); ++i)
        Preferences::SetFloat("f" + std::to_string(i), floats[i]);
    // Kept out of the array because NaN is unequal to itself, so it needs isnan() after the
    // reload.
    Preferences::SetFloat("nan", NAN);
    EXPECT_TRUE(Preferences::HasUnsavedChanges());
    ASSERT_TRUE(Preferences::Save());
    EXPECT_FALSE(Preferences::HasUnsavedChanges());
    Preferences::SetInt("unsaved", 1);  // lost: the restart drops what was not saved

    Preferences::Configure(path_);
    EXPECT_EQ(Preferences::GetInt("coins"), 1250);
    EXPECT_EQ(Preferences::GetInt("neg"), -2147483647 - 1);
    EXPECT_EQ(Preferences::GetString("name"), "Hero \"one\"\n\xC3\xA9");
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(Preferences::GetFloat("f" + std::to_string(i)), floats[i]) << i;  // bit-exact
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
    // The file is plain JSON; floats in "C" notation whatever the locale.
    auto doc = nlohmann::json::parse(Read(path_));
    EXPECT_EQ(doc["ints"]["coins"], 1250);
    // Widening 0.1f to double and printing that would give 0.10000000149011612. The file has to
    // hold the shortest decimal that reads back as the same float.
    EXPECT_EQ(doc["floats"]["f0"].dump(), "0.1");
    EXPECT_TRUE(Debug::CapturedText(LogType::Error).empty());
}

TEST_F(PreferencesTest, FlushWritesOnlyPendingChanges) {
    Preferences::Configure(path_);
    // Having nothing to write counts as success.
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_FALSE(fs::exists(path_));  // nothing changed, nothing written
    Preferences::SetInt("k", 1);
    EXPECT_TRUE(Preferences::Flush());
    Preferences::Configure(path_);
    EXPECT_EQ(Preferences::GetInt("k"), 1);
    // A deletion is a pending change too. If it were not, Flush() would skip the write and the key
    // would return on the next load.
    Preferences::DeleteKey("k");
    EXPECT_TRUE(Preferences::Flush());
    Preferences::Configure(path_);
    EXPECT_FALSE(Preferences::HasKey("k"));
}

TEST_F(PreferencesTest, CorruptFileIsMovedAsideAndStoreStartsEmpty) {
    using namespace std::string_literals;
    // In order: cut-off JSON, a root that is no object, a string among the ints, a bool among the
    // floats, an empty file and binary data. The s suffix on the last keeps its full length; as a
    // plain C string it would end at the leading zero byte.
    const std::string bad[] = {"{\"ints\": {\"a\": 1",        "[]", "{\"ints\": {\"a\": \"x\"}}",
                               "{\"floats\": {\"f\": true}}", "",   "\x00\x01garbage"s};
    int n = 0;
    for (const auto& text : bad) {
        // Counted up first because the set-aside names start at 1. Earlier ones stay in place, so
        // the third text must land in ".corrupt-3" and overwrite nothing.
        ++n;
        // Drops the previous round's error, so the count of one below belongs to this text alone.
        Debug::ClearCaptured();
        Write(path_, text);
        Preferences::Configure(path_);
        EXPECT_FALSE(Preferences::HasKey("a"));
        std::string aside = path_ + ".corrupt-" + std::to_string(n);
        ASSERT_TRUE(fs::exists(aside)) << text;
        EXPECT_EQ(Read(aside), text);  // kept as it was, for inspection
        EXPECT_FALSE(fs::exists(path_));
        auto errors = Debug::CapturedText(LogType::Error);
        // Stops the test here on a wrong count, since errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(aside), std::string::npos) << errors[0];
    }
    // The game goes on: a save writes a fresh file, the set-aside ones stay.
    Preferences::SetInt("a", 2);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Configure(path_);
    EXPECT_EQ(Preferences::GetInt("a"), 2);
    // Six set-aside files plus the fresh prefs.json make seven.
    EXPECT_EQ(Names().size(), std::size(bad) + 1);
}

// A folder, a pipe or a link to a folder where the file should be is never moved, renamed or
// replaced: the store starts from defaults and each save fails, naming the reason.
TEST_F(PreferencesTest, AnythingButARegularFileIsLeftWhereItIs) {
    fs::create_directories(dir_ / "folder" / "inside");
    // Opening a pipe for reading normally blocks until a writer appears, so a store that opened
    // the path before checking its type would hang here.
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    // The type check follows links, which is why this case expects the same reason as the folder
    // itself.
    fs::create_directory_symlink(dir_ / "folder", dir_ / "link");
    const std::pair<const char*, const char*> cases[] = {
        {"folder", "is a folder, not a file"},
        {"pipe", "is not a regular file"},
        {"link", "is a folder, not a file"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        Debug::ClearCaptured();
        const std::string path = (dir_ / name).string();
        EXPECT_EQ(Preferences::FileProblem(path), reason);
        Preferences::Configure(path);
        ASSERT_EQ(Debug::CapturedText(LogType::Error).size(), 1u);
        EXPECT_NE(Debug::CapturedText(LogType::Error)[0].find(reason), std::string::npos);
        Preferences::SetInt("x", 1);
        EXPECT_FALSE(Preferences::Save());
        // Configure() starts a new record of the first failure: the pipe case expects its own
        // reason, not the one the folder case left.
        EXPECT_EQ(Preferences::FirstSaveFailure(), reason);
        EXPECT_TRUE(Preferences::HasUnsavedChanges());
    }
    // The same three names as before, so no set-aside copy and no temporary file was added either.
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder", "link", "pipe"}));
    EXPECT_TRUE(fs::is_directory(dir_ / "folder" / "inside"));
    // symlink_status() and is_symlink() look at the entry itself, so a replacement under the same
    // name would be noticed.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir_ / "pipe")));
    EXPECT_TRUE(fs::is_symlink(dir_ / "link"));
}

// A link to a regular file is saved through: the link stays and its file gets the store.
TEST_F(PreferencesTest, ALinkToARegularFileIsSavedThrough) {
    Write((dir_ / "real.json").string(), R"({"ints": {"a": 1}})");
    fs::create_symlink(dir_ / "real.json", path_);
    Preferences::Configure(path_);
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    Preferences::SetInt("a", 2);
    ASSERT_TRUE(Preferences::Save());
    // Renaming a temporary file onto this path would have replaced the link with a regular file.
    EXPECT_TRUE(fs::is_symlink(path_));
    // Reading through the real name proves that the new value reached the link's target.
    Preferences::Configure((dir_ / "real.json").string());
    EXPECT_EQ(Preferences::GetInt("a"), 2);
}

// What a file named as the store would give, read without moving anything.
TEST_F(PreferencesTest, FileProblemNamesWhyAFileCannotBeTheStore) {
    // Pairs of file text and expected problem, where an empty problem means the file is usable.
    // 1e400 overflows a double, so the parser rejects it, while 1e39 parses and then fails the
    // float range check. 2147483648 is one above the largest int. In the last case 64 arrays
    // inside the outer object make 65 levels, one too many.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"ints": {"a": 1}, "floats": {"f": 3.4028235e38, "g": -3.4028235e38}, "strings": {}})",
         ""},
        {"{\"ints\": ", "invalid JSON: parse error at line 1, column 10: "},
        {R"({"floats": {"f": 1e400}})", "invalid JSON: number overflow parsing '1e400'"},
        {"[1]", "is not a preference store: not a JSON object"},
        {R"({"ints": [1]})", "is not a preference store: \"ints\" is not an object"},
        {R"({"ints": {"a": "x"}})",
         "is not a preference store: the value of \"a\" in \"ints\" has the wrong type"},
        {R"({"ints": {"a": 2147483648}})",
         "is not a preference store: the value of \"a\" in \"ints\" has the wrong type"},
        {R"({"floats": {"f": 1e39}})",
         "is not a preference store: float \"f\" is not a number in a float's range"},
        {R"({"floats": {"f": -3.5e38}})",
         "is not a preference store: float \"f\" is not a number in a float's range"},
        {R"({"strings": )" + std::string(64, '[') + std::string(64, ']') + "}",
         "nested deeper than 64 levels"},
    };
    for (const auto& [text, problem] : cases) {
        Write(path_, text);
        const std::string got = Preferences::FileProblem(path_);
        // An expected text ending in a space is a prefix, because the rest is the JSON library's
        // own wording. The cut-off text has 9 characters, so its error is at column 10, the end of
        // the input.
        if (problem.empty() || problem.back() != ' ')
            EXPECT_EQ(got, problem) << text;
        else
            EXPECT_EQ(got.rfind(problem, 0), 0u) << got;
        EXPECT_EQ(Read(path_), text);  // only read
    }
    // A missing file is no problem, in line with Configure(), which takes it as an empty store.
    EXPECT_EQ(Preferences::FileProblem((dir_ / "absent.json").string()), "");
    EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});
}

// Temporary files of saves killed part-way are removed at the next start, but only regular files
// of the store's own pattern whose process is gone.
TEST_F(PreferencesTest, StartRemovesTemporariesOfSavesWhoseProcessIsGone) {
    // The child leaves through _exit(), which skips the exit handlers and buffered output it
    // copied from the test program. The parent then waits for it, because a child that has ended
    // but was not waited for still holds its process id.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);  // a process that is gone
    const std::string dead = std::to_string(child);
    const std::string self = std::to_string(::getpid());
    // The first name is the one to be removed. Process 1 and this process are running, a trailing
    // "x" or a leading zero is not how a process id is written, and other.json is a different
    // store.
    for (const std::string& name : std::vector<std::string>{
             "prefs.json.tmp-" + dead, "prefs.json.tmp-1", "prefs.json.tmp-" + self,
             "prefs.json.tmp-" + dead + "x", "prefs.json.tmp-0" + dead, "other.json.tmp-" + dead})
        Write((dir_ / name).string(), "{");
    fs::create_directory(dir_ / ("kept.json.tmp-" + dead));
    // The name fits the store's pattern, but the entry is a link to a folder and no regular file,
    // so it has to stay.
    fs::create_symlink(dir_ / ("kept.json.tmp-" + dead), dir_ / ("prefs.json.tmp-9" + dead));
    Preferences::Configure(path_);
    EXPECT_TRUE(Debug::CapturedContains(LogType::Log, "prefs.json.tmp-" + dead + " left by"));
    std::vector<std::string> expected = {"kept.json.tmp-" + dead,   "other.json.tmp-" + dead,
                                         "prefs.json.tmp-0" + dead, "prefs.json.tmp-1",
                                         "prefs.json.tmp-9" + dead, "prefs.json.tmp-" + dead + "x",
                                         "prefs.json.tmp-" + self};
    // Where the names sort depends on the process ids of this run, so the expected list is sorted
    // the same way as Names().
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);
}

TEST_F(PreferencesTest, SaveReplacesTheFileAtomically) {
    Preferences::Configure(path_);
    Preferences::SetInt("v", 1);
    ASSERT_TRUE(Preferences::Save());
    std::string first = Read(path_);
    // A save that cannot write its temporary file fails, logs, and leaves the old file whole.
    fs::create_directories(path_ + ".tmp-" + std::to_string(::getpid()));
    Preferences::SetInt("v", 2);
    EXPECT_FALSE(Preferences::Save());
    // The failed save keeps the change pending, which is what lets the second Save() below write
    // it.
    EXPECT_TRUE(Preferences::HasUnsavedChanges());
    EXPECT_EQ(Read(path_), first);
    EXPECT_TRUE(Debug::CapturedContains(LogType::Error, "cannot save"));
    // The system's own text for opening a folder for writing. The folder made above has exactly
    // the name that the save gives its temporary file.
    EXPECT_EQ(Preferences::FirstSaveFailure(), "Is a directory");
    fs::remove(path_ + ".tmp-" + std::to_string(::getpid()));
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::FirstSaveFailure(), "Is a directory");  // kept until Configure
    Preferences::Configure(path_);
    EXPECT_EQ(Preferences::GetInt("v"), 2);
    // No temporary file is left behind.
    EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesTest, EachSetWritesAPrefRecord) {
    // Has to come before the sets, since a trace without a sink keeps nothing.
    Trace::SetCapture(true);
    Preferences::Configure("");
    Preferences::SetInt("a", 1);
    Preferences::SetFloat("b", 0.1f);
    Preferences::SetString("c", "x");
    Preferences::DeleteKey("a");
    auto records = Trace::Captured("pref");
    // Four calls but three records: DeleteKey() writes none of this kind.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["key"], "a");
    EXPECT_EQ(records[0]["value"], 1);
    // The trace prints a float in its shortest form, as the saved file does.
    EXPECT_EQ(records[1]["value"].dump(), "0.1");
    EXPECT_EQ(records[2]["value"], "x");
}

}  // namespace
