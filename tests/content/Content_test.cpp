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
#include "engine/input/InputSimulator.h"
#include "engine/ui/EventSystem.h"
#include "platform/analytics/Analytics.h"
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

// The scenes are registered; with the default texts the first scene runs the loading screen
// and the onboarding (age step, three intro pages, each waiting for its button) and hands over
// to the menu, whose title screen shows its tap-to-start.
TEST_F(ContentTest, TheDefaultOnboardingIsTappedThroughToTheMenusTitleScreen) {
    for (const char* scene : {content::kFirstScene, content::kMenuScene, content::kGameplayScene})
        EXPECT_TRUE(SceneManager::HasScene(scene)) << scene;
    UseDefaultRemoteConfig();
    SceneManager::LoadScene(content::kFirstScene);
    auto untilActive = [&](const std::string& path) {
        return StepUntilTrue([&] { return InputSimulator::Find(path) != nullptr; }, 1800);
    };
    auto tap = [&](const std::string& path) {
        std::string error;
        EXPECT_TRUE(InputSimulator::Tap(path, &error)) << path << ": " << error;
        StepFrames(3);
    };
    ASSERT_TRUE(StepUntilTrue(
        [] {
            for (const auto& e : platform::analytics::LoggedEvents())
                if (e.name == "fn_policy_show") return true;
            return false;
        },
        1800));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), content::kFirstScene);
    tap("Canvas/Steps/AgeLeft/Policy");
    ASSERT_TRUE(untilActive("Canvas/Steps/AgeLeft/Buttons/ScreenButtonCenter"));
    tap("Canvas/Steps/AgeLeft/Buttons/ScreenButtonCenter");
    for (int page = 0; page < 3; ++page) {
        ASSERT_TRUE(untilActive("Canvas/Steps/Intro/Buttons/ScreenButtonBottom")) << page;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), content::kFirstScene);
        tap("Canvas/Steps/Intro/Buttons/ScreenButtonBottom");
    }
    ASSERT_TRUE(StepToMenu());
    ASSERT_TRUE(untilActive("Canvas/Title/TapToStart"));
    tap("Canvas/Title/TapToStart");
    ASSERT_TRUE(StepUntilTrue(
        [] { return SceneManager::GetActiveScene().name() == content::kGameplayScene; }, 600));
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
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

    ASSERT_TRUE(StepToMenu());
    EXPECT_EQ(VQ_SETUP::Ins(), setup);
    GameObject::Create("TestWidget")->AddComponent<DebugToggle>();
    StepFrames(1);
    EXPECT_EQ(GameObject::Find("TestWidget"), nullptr);

    setup->isHack = true;
    GameObject::Create("TestWidget")->AddComponent<DebugToggle>();
    StepFrames(1);
    EXPECT_NE(GameObject::Find("TestWidget"), nullptr);
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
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
    // The custom configuration differs only in the intro pages waiting for their button.
    nlohmann::json custom = nlohmann::json::parse(setup->CustomConfigsDefault());
    EXPECT_TRUE(custom["Splash"]["introConfig"]["isAutoNext"].get<bool>());
    custom["Splash"]["introConfig"]["isAutoNext"] = false;
    EXPECT_EQ(nlohmann::json::parse(remote.at("custom_config")), custom);
    // Remote configuration applies them; until then no core is chosen.
    EXPECT_EQ(facade->AdsCoreIns(), nullptr);

    ASSERT_TRUE(StepToMenu());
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
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

// With isDebug off the facade mutes the game's log lines; the trace goes on.
TEST_F(ContentTest, IsDebugOffMutesTheGameLogButNotTheTrace) {
    SceneManager::LoadScene(content::kFirstScene);
    VQ_SETUP::Ins()->isDebug = false;  // before the facade's first frame
    ASSERT_TRUE(StepToMenu());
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
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

}  // namespace
