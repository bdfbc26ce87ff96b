/*
 * Checks that the data wipe empties the app's own writable folders and the preferences, and
 * refuses a folder that is empty, relative or a filesystem root. The fixture points the
 * application at a temporary root, so the files being wiped belong to the test. ClearAppData
 * handles the folders independently: a refused one makes it return false but does not keep the
 * other from being emptied.
 */
#include "devtools/AppDataWipe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "devtools/DebugManager.h"
#include "engine/system/Application.h"
#include "engine/system/Debug.h"
#include "engine/system/Preferences.h"
#include "tests/devtools/DevtoolsFixture.h"

namespace devtools_test {
namespace {

namespace fs = std::filesystem;

class AppDataWipeTest : public DevtoolsTest {
protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        // Seed and test name keep the tests apart. The same pair can come up again in a later run,
        // so leftovers are removed before the root is used.
        root =
            fs::temp_directory_path() /
            ("herocity_wipe_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        Application::SetRootPath(root.string());
    }
    // Undoes SetUp in reverse: the application lets go of the root before the folder is deleted.
    void TearDown() override {
        Application::Reset();
        fs::remove_all(root);
        DevtoolsTest::TearDown();
    }
    // An output stream does not create missing folders, so they are made first. The temporary
    // stream closes at the end of its statement, which puts the file on disk before a wipe runs.
    static void Touch(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    fs::path root;
};

TEST_F(AppDataWipeTest, RefusesEmptyRelativeAndRootFolders) {
    struct Case {
        const char* folder;
        const char* reason;
    };
    // These paths are only classified, nothing is wiped. "/tmp/.." counts as a root because it
    // resolves to "/", while "./a/../b" stays relative however it is resolved. An empty reason
    // means that the folder is accepted.
    const Case cases[] = {
        {"", "the path is empty"},
        {"persistent", "the path is relative"},
        {"./a/../b", "the path is relative"},
        {"/", "the path is a filesystem root"},
        {"//", "the path is a filesystem root"},
        {"/tmp/..", "the path is a filesystem root"},
        {"/tmp/herocity/persistent", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UnsafeWipeReason(c.folder), c.reason) << c.folder;

    // A relative folder that exists is left alone.
    const fs::path probe = fs::current_path() / "wipe_probe_relative";
    // The probe sits where the relative name would resolve, so a wipe that ignored the rule would
    // really delete keep.txt.
    Touch(probe / "keep.txt");
    EXPECT_FALSE(ResetAppFolder("wipe_probe_relative"));
    EXPECT_TRUE(fs::exists(probe / "keep.txt"));
    EXPECT_TRUE(LoggedError("refused to wipe \"wipe_probe_relative\": the path is relative"));
    fs::remove_all(probe);
}

TEST_F(AppDataWipeTest, EmptiesPreferencesAndTheAppsOwnFoldersOnly) {
    const fs::path persistent = Application::persistentDataPath();
    const fs::path cache = Application::temporaryCachePath();
    Touch(persistent / "save" / "slot1.json");
    Touch(cache / "img.png");
    Touch(root / "data" / "bundle.bin");  // the app's read-only data folder stays
    Touch(root / "sibling" / "other.txt");
    Preferences::SetInt("money_spider", 500);
    Preferences::SetString("debug_source_path", "mtg");

    EXPECT_TRUE(ClearAppData());
    // The folders themselves have to survive, or later writes to them would fail.
    EXPECT_TRUE(fs::is_directory(persistent));
    EXPECT_TRUE(fs::is_directory(cache));
    EXPECT_TRUE(fs::is_empty(cache));
    EXPECT_FALSE(fs::exists(persistent / "save"));
    EXPECT_TRUE(fs::exists(root / "data" / "bundle.bin"));
    EXPECT_TRUE(fs::exists(root / "sibling" / "other.txt"));
    EXPECT_FALSE(Preferences::HasKey("money_spider"));
    EXPECT_FALSE(Preferences::HasKey("debug_source_path"));
    // Shows that the removal was also saved; an unsaved one could be lost when the app restarts.
    EXPECT_FALSE(Preferences::HasUnsavedChanges());
    EXPECT_TRUE(Debug::CapturedContains(LogType::Log, "App data cleared!"));
    EXPECT_TRUE(Debug::CapturedContains(LogType::Log, "Restart the app to apply the wipe"));
}

TEST_F(AppDataWipeTest, AFolderSetToARelativePathIsRefusedButTheOtherIsWiped) {
    // Only the cache path is replaced; the persistent one still lies under the test's root.
    Application::SetTemporaryCachePath("relative_cache");
    const fs::path persistent = Application::persistentDataPath();
    Touch(persistent / "file.txt");
    EXPECT_FALSE(ClearAppData());
    EXPECT_TRUE(fs::is_empty(persistent));
    EXPECT_TRUE(LoggedError("the path is relative"));
    // Removes the folder from the working directory in case setting the path created it there.
    fs::remove_all(fs::current_path() / "relative_cache");
}

TEST_F(AppDataWipeTest, ThePanelsBoundWipeRunsIt) {
    // The panel removes itself outside debug or hack builds, so the set-up has to come first.
    MakeSetup(true);
    GameObject* o = GameObject::Create("DebugManager");
    DebugManager* m = o->AddComponent<DebugManager>();
    Preferences::SetInt("level_spider", 3);
    // The handler is found by its name as a string, so the compiler would not notice a rename.
    m->SendMessage("ClearData");
    EXPECT_FALSE(Preferences::HasKey("level_spider"));
}

}  // namespace
}  // namespace devtools_test
