// The four app-wide flags under their fixed keys, read straight through the store.
#include <filesystem>

#include "core/prefs/GlobalData.h"
#include "engine/system/PlayerPrefs.h"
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
    EXPECT_EQ(PlayerPrefs::GetInt("Reviewed"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayDay"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("IsRate"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge"), 18);
    PlayerPrefs::SetInt("IsRate", 2);
    EXPECT_FALSE(GlobalData::IsRate());
}

TEST_F(GlobalDataTest, ReviewedSetInOneRunReadsTrueInTheNext) {
    const std::string file =
        (std::filesystem::path(testing::TempDir()) / "prefs_global_test.json").string();
    std::filesystem::remove(file);
    PlayerPrefs::Configure(file);
    GlobalData::Reviewed(true);
    PlayerPrefs::Flush();  // what the engine does when the app quits

    // The next run starts from the file alone.
    PlayerPrefs::Configure("");
    EXPECT_FALSE(GlobalData::Reviewed());
    PlayerPrefs::Configure(file);
    EXPECT_TRUE(GlobalData::Reviewed());
    PlayerPrefs::Configure("");
    std::filesystem::remove(file);
}

}  // namespace
