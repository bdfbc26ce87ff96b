// The four app-wide flags under their fixed keys, read straight through the store.
#include <filesystem>

#include "core/prefs/GlobalData.h"
#include "engine/system/Preferences.h"
#include "tests/support/EngineFixture.h"

namespace {

class GlobalDataTest : public EngineTest {};

TEST_F(GlobalDataTest, FreshInstallDefaultsAndTheKeysEachFlagWrites) {
    EXPECT_FALSE(GlobalData::Reviewed());
    EXPECT_EQ(GlobalData::PlayDay(), 0);
    EXPECT_FALSE(GlobalData::IsRate());
    EXPECT_EQ(GlobalData::PlayerAge(), 0);
    GlobalData::Reviewed(true);
    GlobalData::PlayDay(3);
    GlobalData::IsRate(true);
    GlobalData::PlayerAge(18);
    EXPECT_EQ(Preferences::GetInt("Reviewed"), 1);
    EXPECT_EQ(Preferences::GetInt("PlayDay"), 3);
    EXPECT_EQ(Preferences::GetInt("IsRate"), 1);
    EXPECT_EQ(Preferences::GetInt("PlayerAge"), 18);
    Preferences::SetInt("IsRate", 2);
    EXPECT_FALSE(GlobalData::IsRate());
}

TEST_F(GlobalDataTest, ReviewedSetInOneRunReadsTrueInTheNext) {
    const std::string file =
        (std::filesystem::path(testing::TempDir()) / "prefs_global_test.json").string();
    std::filesystem::remove(file);
    Preferences::Configure(file);
    GlobalData::Reviewed(true);
    Preferences::Flush();  // what the engine does when the app quits

    // The next run starts from the file alone.
    Preferences::Configure("");
    EXPECT_FALSE(GlobalData::Reviewed());
    Preferences::Configure(file);
    EXPECT_TRUE(GlobalData::Reviewed());
    Preferences::Configure("");
    std::filesystem::remove(file);
}

}  // namespace
