#include "engine/system/Preferences.h"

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

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Debug::SetCapture(true);
        dir_ = fs::temp_directory_path() /
               ("prefs-test-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "prefs.json").string();
    }
    void TearDown() override {
        Preferences::Configure("");
        fs::remove_all(dir_);
    }
    static std::string Read(const std::string& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const std::string& p, const std::string& text) { std::ofstream(p) << text; }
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
    EXPECT_FLOAT_EQ(Preferences::GetFloat("i", 9.0f), 9.0f);
    EXPECT_EQ(Preferences::GetString("f", "d"), "d");
    // A set replaces the key's type.
    Preferences::SetString("i", "now text");
    EXPECT_EQ(Preferences::GetInt("i", -1), -1);
    EXPECT_EQ(Preferences::GetString("i"), "now text");
    EXPECT_TRUE(Preferences::HasKey("f"));
    Preferences::DeleteKey("f");
    EXPECT_FALSE(Preferences::HasKey("f"));
    Preferences::DeleteKey("never there");
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("s"));
    EXPECT_TRUE(Preferences::Save());  // memory only: nothing to write, no error
    EXPECT_TRUE(Debug::CapturedText(LogType::Error).empty());
}

TEST_F(PreferencesTest, SurvivesARestart) {
    Preferences::Configure(path_);  // missing file: empty store, no error
    EXPECT_FALSE(Preferences::HasKey("coins"));
    const float floats[] = {0.1f,   1.0f / 3.0f, -2.5e-8f, 3.4028235e38f,
                            1e-45f, 16777217.0f, INFINITY};
    Preferences::SetInt("coins", 1250);
    Preferences::SetInt("neg", -2147483647 - 1);
    Preferences::SetString("name", "Hero \"one\"\n\xC3\xA9");
    for (size_t i = 0; i < std::size(floats); ++i)
        Preferences::SetFloat("f" + std::to_string(i), floats[i]);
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
    EXPECT_EQ(doc["floats"]["f0"].dump(), "0.1");
    EXPECT_TRUE(Debug::CapturedText(LogType::Error).empty());
}

TEST_F(PreferencesTest, FlushWritesOnlyPendingChanges) {
    Preferences::Configure(path_);
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_FALSE(fs::exists(path_));  // nothing changed, nothing written
    Preferences::SetInt("k", 1);
    EXPECT_TRUE(Preferences::Flush());
    Preferences::Configure(path_);
    EXPECT_EQ(Preferences::GetInt("k"), 1);
    Preferences::DeleteKey("k");
    EXPECT_TRUE(Preferences::Flush());
    Preferences::Configure(path_);
    EXPECT_FALSE(Preferences::HasKey("k"));
}

TEST_F(PreferencesTest, CorruptFileIsMovedAsideAndStoreStartsEmpty) {
    using namespace std::string_literals;
    const std::string bad[] = {"{\"ints\": {\"a\": 1",        "[]", "{\"ints\": {\"a\": \"x\"}}",
                               "{\"floats\": {\"f\": true}}", "",   "\x00\x01garbage"s};
    int n = 0;
    for (const auto& text : bad) {
        ++n;
        Debug::ClearCaptured();
        Write(path_, text);
        Preferences::Configure(path_);
        EXPECT_FALSE(Preferences::HasKey("a"));
        std::string aside = path_ + ".corrupt-" + std::to_string(n);
        ASSERT_TRUE(fs::exists(aside)) << text;
        EXPECT_EQ(Read(aside), text);  // kept as it was, for inspection
        EXPECT_FALSE(fs::exists(path_));
        auto errors = Debug::CapturedText(LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(aside), std::string::npos) << errors[0];
    }
    // The game goes on: a save writes a fresh file, the set-aside ones stay.
    Preferences::SetInt("a", 2);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Configure(path_);
    EXPECT_EQ(Preferences::GetInt("a"), 2);
    EXPECT_EQ(Names().size(), std::size(bad) + 1);
}

TEST_F(PreferencesTest, UnreadablePathIsMovedAside) {
    fs::create_directories(path_);  // a folder where the file should be
    Preferences::Configure(path_);
    EXPECT_TRUE(fs::is_directory(path_ + ".corrupt-1"));
    EXPECT_EQ(Debug::CapturedText(LogType::Error).size(), 1u);
    Preferences::SetInt("x", 1);
    EXPECT_TRUE(Preferences::Save());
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
    EXPECT_TRUE(Preferences::HasUnsavedChanges());
    EXPECT_EQ(Read(path_), first);
    EXPECT_TRUE(Debug::CapturedContains(LogType::Error, "cannot save"));
    fs::remove(path_ + ".tmp-" + std::to_string(::getpid()));
    EXPECT_TRUE(Preferences::Save());
    Preferences::Configure(path_);
    EXPECT_EQ(Preferences::GetInt("v"), 2);
    // No temporary file is left behind.
    EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesTest, EachSetWritesAPrefRecord) {
    Trace::SetCapture(true);
    Preferences::Configure("");
    Preferences::SetInt("a", 1);
    Preferences::SetFloat("b", 0.1f);
    Preferences::SetString("c", "x");
    Preferences::DeleteKey("a");
    auto records = Trace::Captured("pref");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["key"], "a");
    EXPECT_EQ(records[0]["value"], 1);
    EXPECT_EQ(records[1]["value"].dump(), "0.1");
    EXPECT_EQ(records[2]["value"], "x");
}

}  // namespace
