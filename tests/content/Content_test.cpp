#include "content/Content.h"

#include <gtest/gtest.h>

#include "ads/library/AdmobNativeConfigs.h"
#include "ads/library/AdsManager.h"
#include "ads/library/Game3DCore2.h"
#include "ads/library/NetConfigsDefaults.h"
#include "core/setup/DDOL.h"
#include "core/setup/VQ_SETUP.h"
#include "devtools/DebugManager.h"
#include "devtools/testscreens/TestScreens.h"
#include "engine/ui/EventSystem.h"
#include "tests/content/ContentFixture.h"

namespace {

using namespace VQ_Library::NET;

class ContentTest : public ContentFixture {
protected:
    // Asks for an interstitial and returns the request's trace records.
    static std::vector<nlohmann::json> RequestInterstitial(const std::string& pos) {
        Trace::Clear();
        AdsManager::ShowInterstitial(pos, [] {});
        std::vector<nlohmann::json> requests;
        for (const auto& record : Trace::Captured("ad"))
            if (record.value("op", "") == "request") requests.push_back(record);
        return requests;
    }
};

// The skeleton's scenes boot, and the first scene hands over to the menu on its own.
TEST_F(ContentTest, ScenesAreRegisteredAndTheFirstSceneHandsOverToTheMenu) {
    for (const char* scene : {content::kFirstScene, content::kMenuScene, content::kGameplayScene})
        EXPECT_TRUE(SceneManager::HasScene(scene)) << scene;

    SceneManager::LoadScene(content::kFirstScene);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), content::kFirstScene);
    StepUntil(2.9f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), content::kFirstScene);
    StepUntil(3.1f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), content::kMenuScene);
    EXPECT_NE(GameObject::Find("Canvas/Title/TapToStart"), nullptr);

    SceneManager::LoadScene(content::kGameplayScene);
    StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), content::kGameplayScene);
    EXPECT_FALSE(LoggedError(""));
}

// The first scene starts with the set-up object carrying the content's switches; it outlives
// the hand-over to the menu, and test widgets are removed there since isHack is off.
TEST_F(ContentTest, FirstSceneHoldsTheSetUpObjectWhoseSwitchesDriveDebugToggle) {
    SceneManager::LoadScene(content::kFirstScene);
    VQ_SETUP* setup = VQ_SETUP::Ins();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->gameObject()->name(), "VQ_SETUP");
    EXPECT_EQ(setup->IsDebug(), content::kIsDebug);
    EXPECT_EQ(setup->IsHack(), content::kIsHack);
    EXPECT_EQ(setup->UseAdmobTestID(), content::kUseAdmobTestID);

    StepUntil(3.1f);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), content::kMenuScene);
    EXPECT_EQ(VQ_SETUP::Ins(), setup);
    GameObject::Create("TestWidget")->AddComponent<DebugToggle>();
    StepFrames(1);
    EXPECT_EQ(GameObject::Find("TestWidget"), nullptr);

    setup->isHack = true;
    GameObject::Create("TestWidget")->AddComponent<DebugToggle>();
    StepFrames(1);
    EXPECT_NE(GameObject::Find("TestWidget"), nullptr);
    EXPECT_FALSE(LoggedError(""));
}

// The facade's object is built under DDOL with its core and native units, wakes with the setup
// asset's defaults (applied later by remote configuration), outlives both scene loads and
// traces every request.
TEST_F(ContentTest, FirstSceneBuildsTheAdFacadeUnderDdolAndKeepsItAcrossLoads) {
    SceneManager::LoadScene(content::kFirstScene);
    AdsManager* facade = AdsManager::Ins();
    ASSERT_NE(facade, nullptr);
    GameObject* object = facade->gameObject();
    EXPECT_EQ(object->name(), "AdsManager");
    EXPECT_EQ(facade->transform()->parent(), DDOL::Instance()->transform());
    EXPECT_TRUE(object->activeInHierarchy());
    auto* core = object->GetComponent<Game3DCore2>();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->type, AdCoreType::Core0);
    ASSERT_EQ(facade->ListAvailableAdCore().size(), 1u);
    EXPECT_EQ(facade->ListAvailableAdCore()[0].get(), core);
    ASSERT_NE(AdmobNativeConfigs::Ins(), nullptr);
    EXPECT_EQ(AdmobNativeConfigs::Ins()->gameObject(), object);

    NetConfigsSO* setup = NetConfigsSO::Ins();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->SetupAdType, InitNetType::RemoteConfigs);
    EXPECT_EQ(setup->AdsConfigsDefault(), NetConfigsDefaults::AdsConfig());
    // The same texts are the remote server's when the runner is given none.
    const std::map<std::string, std::string> remote = content::DefaultRemoteConfig();
    EXPECT_EQ(remote.at("ads_config"), setup->AdsConfigsDefault());
    EXPECT_EQ(remote.at("ad_core_config_0"), setup->AdCoreConfigsDefault().AdConfigCore0());
    EXPECT_EQ(remote.at("admob_native_config"), setup->AdCoreConfigsDefault().AdmobNative());
    EXPECT_EQ(remote.at("custom_config"), setup->CustomConfigsDefault());
    // Remote configuration applies them; until then no core is chosen.
    EXPECT_EQ(facade->AdsCoreIns(), nullptr);

    StepUntil(3.1f);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), content::kMenuScene);
    SceneManager::LoadScene(content::kGameplayScene);
    StepFrames(1);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), content::kGameplayScene);
    EXPECT_EQ(AdsManager::Ins(), facade);
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_EQ(Debug::IsLogEnabled(), content::kIsDebug);

    auto records = RequestInterstitial("play");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].value("op", ""), "request");
    EXPECT_EQ(records[0].value("format", ""), "interstitial");
    EXPECT_EQ(records[0].value("placement", ""), "play");
    EXPECT_FALSE(records[0].value("outcome", "").empty());
    EXPECT_FALSE(LoggedError(""));
}

// With isDebug off the facade mutes the game's log lines; the trace goes on.
TEST_F(ContentTest, IsDebugOffMutesTheGameLogButNotTheTrace) {
    SceneManager::LoadScene(content::kFirstScene);
    VQ_SETUP::Ins()->isDebug = false;  // before the facade's first frame
    StepUntil(3.1f);
    EXPECT_FALSE(Debug::IsLogEnabled());
    Debug::ClearCaptured();
    Debug::Log("a game line");
    EXPECT_FALSE(Debug::CapturedContains("a game line"));

    bool menuTraced = false;
    for (const auto& record : Trace::Captured("scene"))
        menuTraced = menuTraced || record.value("name", "") == content::kMenuScene;
    EXPECT_TRUE(menuTraced);
    EXPECT_EQ(RequestInterstitial("menu").size(), 1u);
}

// With the content's defaults (isDebug on) the first scene builds the testers' panel, kept
// across loads, and an event system for its taps; the ad test screens are scenes of their own.
TEST_F(ContentTest, FirstSceneBuildsTheDebugPanelAndTheTestScreensAreScenes) {
    SceneManager::LoadScene(content::kFirstScene);
    GameObject* panel = GameObject::Find("DebugManager");
    ASSERT_NE(panel, nullptr);
    auto* hub = panel->GetComponent<VQ_Library::DEBUG::DebugManager>();
    ASSERT_NE(hub, nullptr);
    EXPECT_NE(hub->openDebugBtn, nullptr);  // hidden until the triple tap
    GameObject* events = GameObject::Find("EventSystem");
    ASSERT_NE(events, nullptr);
    EXPECT_NE(events->GetComponent<EventSystem>(), nullptr);

    StepUntil(3.1f);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), content::kMenuScene);
    EXPECT_EQ(GameObject::Find("DebugManager"), panel);

    for (const char* scene :
         {VQ_Library::DEBUG::kAdsDemoScene, VQ_Library::DEBUG::kCallAdsSampleScene})
        EXPECT_TRUE(SceneManager::HasScene(scene)) << scene;
    SceneManager::LoadScene(VQ_Library::DEBUG::kAdsDemoScene);
    StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), VQ_Library::DEBUG::kAdsDemoScene);
    EXPECT_NE(GameObject::Find("Canvas/Demo/InterstitialPos"), nullptr);
    SceneManager::LoadScene(VQ_Library::DEBUG::kCallAdsSampleScene);
    StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), VQ_Library::DEBUG::kCallAdsSampleScene);
    EXPECT_FALSE(LoggedError(""));
}

}  // namespace
