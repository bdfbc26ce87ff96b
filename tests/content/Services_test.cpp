// The first scene's services under DDOL, and a default run in process: remote configuration
// hands the default texts to the facade, which starts its core and loads ads.
#include <gtest/gtest.h>

#include "ads/library/AdsManager.h"
#include "content/Content.h"
#include "core/setup/DDOL.h"
#include "engine/system/Preferences.h"
#include "services/attribution/AdjustManager.h"
#include "services/game/RemoteConfigControl.h"
#include "services/remoteconfig/CommonRemoteConfig.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "tests/content/ContentFixture.h"

namespace {

using namespace VQ_Library::NET;
using WendoLib::Scripts::Common::CommonRemoteConfig;

class ServicesContentTest : public ContentFixture {};

// The waits follow the order of the start-up: configuration fetched, ads core chosen, menu
// reached, game values cached. Each later check relies on the stage before it.
TEST_F(ServicesContentTest, TheServicesLiveUnderDdolAfterTheFacadeAndOutliveSceneLoads) {
    SceneManager::LoadScene(content::kFirstScene);
    Transform* ddol = DDOL::Instance()->transform();
    std::vector<std::string> names;
    // Names are collected in child order because the order is itself under test, with AdsManager
    // first.
    for (int i = 0; i < ddol->childCount(); ++i) names.push_back(ddol->GetChild(i)->name());
    const std::vector<std::string> kept{"AdsManager", "RemoteConfig", "CommonRemoteConfig",
                                        "AdjustManager", "RemoteConfigControl"};
    // Must stop the test on failure, since the range below reads five names and would run past the
    // end of a shorter list. Only those five are compared, so further children may follow; the 5
    // has to change along with the list.
    ASSERT_GE(names.size(), kept.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5), kept);
    ASSERT_NE(RemoteConfig::Ins(), nullptr);
    EXPECT_EQ(RemoteConfig::Ins()->gameObject()->name(), "RemoteConfig");
    ASSERT_NE(AdjustManager::Ins(), nullptr);
    EXPECT_EQ(AdjustManager::Ins()->gameObject()->name(), "AdjustManager");
    ASSERT_NE(RemoteConfigControl::instance(), nullptr);
    EXPECT_EQ(RemoteConfigControl::instance()->gameObject()->name(), "RemoteConfigControl");
    EXPECT_NE(GameObject::Find("DDOL/CommonRemoteConfig")->GetComponent<CommonRemoteConfig>(),
              nullptr);

    // Remote configuration fetches the defaults, the facade picks its core and loads ads.
    ASSERT_TRUE(StepUntilTrue([] { return RemoteConfig::Ins()->isDataFetched; }, 600));
    ASSERT_TRUE(StepUntilTrue([] { return AdsManager::Ins()->AdsCoreIns() != nullptr; }, 600));
    EXPECT_TRUE(CommonRemoteConfig::CustomConfigValue.has_value());
    ASSERT_TRUE(StepToMenu());
    // Looked up again now that the menu has replaced the first scene, which shows that the objects
    // survived the change.
    for (const std::string& name : kept) EXPECT_NE(GameObject::Find("DDOL/" + name), nullptr);
    bool loaded = false;
    // One matching record is enough, as |= never clears the flag. The empty default lets records
    // without an "op" pass by unmatched.
    for (const auto& record : Trace::Captured("ad")) loaded |= record.value("op", "") == "loaded";
    EXPECT_TRUE(loaded);
    // The game's own values were fetched and cached under their preference names.
    ASSERT_TRUE(StepUntilTrue([] { return Preferences::HasKey("remote_ads_time"); }, 600));
    // The fallback of 0 differs from both expected values, so an absent key cannot pass. Only
    // remote_ads_time was waited for, so break_time has to be stored by then too.
    EXPECT_EQ(Preferences::GetInt("remote_ads_time", 0), 20);
    EXPECT_EQ(Preferences::GetInt("break_time", 0), 60);
    // The static accessor and the object in the hierarchy must still agree after the scene change;
    // a second instance taking over would show here.
    EXPECT_EQ(RemoteConfig::Ins(),
              GameObject::Find("DDOL/RemoteConfig")->GetComponent<RemoteConfig>());
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

// Needs no scene, as the map comes straight from a function call.
TEST_F(ServicesContentTest, TheDefaultServerMapHoldsTheLibraryTextsAndTheGameKeys) {
    const auto remote = content::DefaultRemoteConfig();
    // Extra keys are accepted; only a missing one fails, and the message names it.
    for (const char* key :
         {"ads_config", "custom_config", "ad_core_config_0", "admob_native_config", "ads_time",
          "force_ads", "banner", "ga_bn", "ga_in", "ga_rw", "native_ads", "break_time",
          "double_ads", "open_ads", "btrope"})
        EXPECT_TRUE(remote.count(key)) << key;
    // Values are held as text. This "20" is the number the test above reads back as an integer
    // from remote_ads_time.
    EXPECT_EQ(remote.at("ads_time"), "20");
    EXPECT_EQ(remote.at("force_ads"), "1");
}

}  // namespace
