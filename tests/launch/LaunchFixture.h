// Test support for the launch flow: the first scene as the app builds it (set-up, ad facade with
// the real ad core, remote configuration, app-open caller, scene changer, loading screen and
// steps), the menu with the title screen and the gameplay scene, over the simulated services.
// Reads back analytics events, interstitial requests and scene loads from the trace.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/library/AdmobNativeConfigs.h"
#include "ads/library/AdsManager.h"
#include "ads/library/Game3DCore2.h"
#include "ads/library/NetConfigsSO.h"
#include "ads/library/appopen/AppOpenCaller.h"
#include "core/scene/LoadingScene.h"
#include "core/setup/VQ_SETUP.h"
#include "engine/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "launch/GameSplash.h"
#include "launch/LaunchScreens.h"
#include "platform/Services.h"
#include "platform/analytics/Analytics.h"
#include "services/remoteconfig/CommonRemoteConfig.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "tests/support/EngineFixture.h"

namespace launch_test {

using namespace VQ_Library::NET;

// Every placement the launch asks for, shown without an interval.
inline const std::string kAdsConfig = R"({"typeMediation": 0,
  "interstitial": {"isEnable": true, "minTimeInterstitialShow": 0, "posInfos": [
    {"pos": "launch_fa", "isShow": true, "timeShow": 0},
    {"pos": "next_step_intro_0", "isShow": true, "timeShow": 0},
    {"pos": "next_step_intro_1", "isShow": true, "timeShow": 0},
    {"pos": "next_step_intro_2", "isShow": true, "timeShow": 0},
    {"pos": "complete_all_step", "isShow": true, "timeShow": 0},
    {"pos": "play", "isShow": true, "timeShow": 0}]},
  "banner": {"isEnable": true, "isAutoShow": true},
  "openApp": {"isEnable": true, "isShowWhenLaunch": false, "isShowWhenResume": true},
  "native": {"isEnable": true, "posInfos": [
    {"pos": "loading", "isEnable": true}, {"pos": "native_age", "isEnable": true},
    {"pos": "native_intro_1", "isEnable": true}, {"pos": "native_intro_2", "isEnable": true},
    {"pos": "native_full", "isEnable": true}, {"pos": "NA_menu", "isEnable": true}]}})";
// Placements in one group share an ad unit: the three intro pages use inter_intro, and the
// completion shares inter_game with play. Only the launch group is not loaded again after a show.
inline const std::string kCoreConfig =
    R"({"admob_idBN": "bn", "admob_idAO": "ao", "interstitialInfos": [
  {"groupName": "launch", "pos": ["launch_fa"], "id": "inter_launch", "reloadAfterShow": false},
  {"groupName": "intro", "pos": ["next_step_intro_0", "next_step_intro_1", "next_step_intro_2"],
   "id": "inter_intro", "reloadAfterShow": true},
  {"groupName": "gameplay", "pos": ["complete_all_step", "play"], "id": "inter_game",
   "reloadAfterShow": true}]})";
// Every placement lists the same three units, so changing the profile of n_hi, n_me or n_all
// affects all natives at once.
inline const std::string kNativeConfig = R"({"unitInfos": [
  {"pos": "loading", "idHighPrice": "n_hi", "idMediumPrice": "n_me", "idAllPrice": "n_all"},
  {"pos": "native_age", "idHighPrice": "n_hi", "idMediumPrice": "n_me", "idAllPrice": "n_all"},
  {"pos": "native_intro_1", "idHighPrice": "n_hi", "idMediumPrice": "n_me", "idAllPrice": "n_all"},
  {"pos": "native_intro_2", "idHighPrice": "n_hi", "idMediumPrice": "n_me", "idAllPrice": "n_all"},
  {"pos": "native_full", "idHighPrice": "n_hi", "idMediumPrice": "n_me", "idAllPrice": "n_all"},
  {"pos": "NA_menu", "idHighPrice": "n_hi", "idMediumPrice": "n_me", "idAllPrice": "n_all"}]})";

// The full onboarding: the age step (policy toggle, button at the bottom) and three intro pages.
inline const std::string kOnboarding = R"({"Splash": {"loadIntro": true, "testSegment": 2,
  "launchInter": true, "completeAdsType": "Inter", "timeoutMin": 3,
  "splashConfigs": [{"type": "AgeLeft"}, {"type": "Intro"}],
  "selectAgeConfig": {"adsType": "Native", "buttonType": "ScreenButton", "buttonPos": "Bottom",
    "adsPosition": ["native_age"], "buttonColor": "none", "textValue": "CONTINUE",
    "textColor": "#FF0000", "nextTime": 5, "delayShowButtonTime": 1, "nextType": "ClickPolicy"},
  "introConfig": {"adsType": "Native", "buttonType": "TextOnly", "buttonPos": "BottomRight",
    "adsPosition": ["native_intro_1", "native_intro_2"], "delayShowButtonTime": 2, "nextTime": 1,
    "isAutoNext": false, "delayShowClose": 2, "tutorialCount": 3, "tipText": ["a", "b", "c"],
    "buttonColor": "none", "textValue": "NEXT", "textColor": "none"}}})";

// Base for tests that run the launch. SetUp prepares the profile and the local ad asset but starts
// nothing, so a test can still change profile, layout and isProduct before it calls Boot or
// BootToMenu.
class LaunchFlowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The asset holds the same texts as the server map below, so both sources name the same
        // placements and units. A test that changes one should change the other as well.
        Resources::RegisterAsset<NetConfigsSO>(NetConfigsSO::kPath, [](NetConfigsSO& a) {
            a.SetupAdType = InitNetType::RemoteConfigs;
            a.adsConfigsAndroid = kAdsConfig;
            a.adCoreConfigsAndroid = AdCoreConfigs(kCoreConfig, "", "", "", kNativeConfig);
        });
        Screen::SetResolution(1080, 1920);
        profile.device.density = 3.0f;
        // Short fixed delays in seconds, which keep the times expected by the tests predictable.
        profile.ads.initLatency = 0.2;
        profile.ads.defaults.latency = 0.1;
        profile.ads.defaults.viewer.closeAfter = 1.0;
        // Part of nearly every expected load time: with a 1 s bar the menu comes at about 0.5 + 1
        // = 1.5 s.
        profile.remoteConfig.fetchLatency = 0.5;
        // Assigns the whole map, so a custom_config left by an earlier Boot is gone when SetUp
        // runs again.
        profile.remoteConfig.server = {{"ads_config", kAdsConfig},
                                       {"ad_core_config_0", kCoreConfig},
                                       {"admob_native_config", kNativeConfig}};
    }
    void TearDown() override {
        // The services were made after the engine was set up, so they are released before it is
        // torn down. Without a Boot the pointer is null and this does nothing.
        services.reset();
        EngineTest::TearDown();
    }

    // Boots the services with that custom configuration ("" for none on the server) and
    // loads the first scene.
    void Boot(const std::string& customConfig) {
        // Must come before the next line, where the services are built from the profile.
        if (!customConfig.empty()) profile.remoteConfig.server["custom_config"] = customConfig;
        services = std::make_unique<platform::Services>(profile);
        // Both scenes are registered before the first one loads, because the scene changer later
        // asks for them by these names. The menu makes its own EventSystem, as the one in the
        // first scene is not kept.
        SceneManager::RegisterScene("scene_menu", [] {
            GameObject::Create("EventSystem")->AddComponent<EventSystem>();
            LaunchScreens::BuildTitleScreen(Canvas());
        });
        SceneManager::RegisterScene("scene_night", [] { GameObject::Create("World"); });
        LoadFirstScene("scene_loading", [this] { BuildFirstScene(); });
    }

    void BuildFirstScene() {
        GameObject::Create("VQ_SETUP")->AddComponent<VQ_SETUP>()->isDebug = true;  // engine log on
        GameObject* ads = GameObject::Create("AdsManager");
        // Kept inactive while its components are added, so the facade starts only after its list
        // of ad cores has been filled. Activating it earlier would start it with an empty list.
        ads->SetActive(false);
        auto* core = ads->AddComponent<Game3DCore2>();
        ads->AddComponent<AdmobNativeConfigs>();
        auto* facade = ads->AddComponent<AdsManager>();
        facade->listAvailableAdCore.push_back(Ref<AdsCore>(core));
        ads->SetActive(true);
        // The ads, the remote configuration, the app-open caller and the scene changer are marked
        // to outlive the first scene, since they are still needed in the menu.
        Object::KeepAcrossScenes(ads);
        Object::KeepAcrossScenes(
            GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>()->gameObject());
        Object::KeepAcrossScenes(
            GameObject::Create("AppOpenCaller")->AddComponent<AppOpenCaller>()->gameObject());
        GameObject* changer = GameObject::Create("LoadingScene");
        auto* loader = changer->AddComponent<LoadingScene>();
        // These names have to match the ones registered in Boot, or the hand-over finds no scene.
        loader->menu = "scene_menu";
        loader->gameplay = "scene_night";
        Object::KeepAcrossScenes(changer);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        // The screen belongs to the first scene, so tests read splash before the menu replaces it.
        // The layout is used here, which is why changes to it must come before Boot.
        splash = LaunchScreens::BuildLoadingScreen(Canvas(), layout);
    }

    static RectTransform* Canvas() {
        RectTransform* canvas = RectTransform::Create("Canvas");
        // The leading colons are needed because this function has the same name as the class and
        // hides it here.
        canvas->gameObject()->AddComponent<::Canvas>();
        return canvas;
    }

    // Steps until the object with that path is active (at most `seconds` more).
    bool UntilActive(const std::string& path, float seconds = 30.0f) {
        // Seconds become frames at 60 a second, so 2 s allow 120 frames. Find returns null for an
        // inactive object, so the object has to exist and be active.
        return StepUntilTrue([&] { return InputSimulator::Find(path) != nullptr; },
                             static_cast<int>(seconds * 60));
    }
    bool UntilEvent(const std::string& name, float seconds = 30.0f) {
        auto sent = [&] {
            // Looks through everything logged so far, so an event sent earlier also counts. It
            // cannot wait for a second event of the same name.
            for (auto& n : EventNames())
                if (n == name) return true;
            return false;
        };
        return StepUntilTrue(sent, static_cast<int>(seconds * 60));
    }
    // Taps the object and lets the tap land.
    void Tap(const std::string& path) {
        std::string error;
        // A failed assertion here leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(InputSimulator::Tap(path, &error)) << error;
        StepFrames(3);
    }

    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (auto& e : platform::analytics::LoggedEvents()) names.push_back(e.name);
        return names;
    }
    static std::vector<std::string> FunnelEvents() {
        std::vector<std::string> names;
        for (auto& name : EventNames())
            if (name.rfind("fn_", 0) == 0) names.push_back(name);
        return names;
    }
    static std::optional<std::string> Param(const std::string& event, const std::string& name) {
        // Takes the first match in the order of sending and reads text only. A number is passed
        // over, so an empty result can also mean that the parameter was not sent as text.
        for (auto& e : platform::analytics::LoggedEvents())
            if (e.name == event)
                for (auto& p : e.parameters)
                    if (p.name == name)
                        if (auto* s = std::get_if<std::string>(&p.value)) return *s;
        return std::nullopt;
    }
    // Interstitial (or other full-screen) requests in order, with their frames.
    static std::vector<nlohmann::json> InterRequests(const std::string& format = "interstitial") {
        std::vector<nlohmann::json> out;
        // Requests are counted, not ads shown. A record without an op or format reads as an empty
        // text and does not match.
        for (auto& r : Trace::Captured("ad"))
            if (r.value("op", "") == "request" && r.value("format", "") == format) out.push_back(r);
        return out;
    }
    // Boots without onboarding and steps until the menu scene has loaded.
    void BootToMenu() {
        // The flag is read while the text is put together, so isProduct must be set before this
        // call. The last two braces close CommonConfig and the whole object. The bar length of 0
        // leaves little more than the fetch to wait for.
        Boot(R"({"Splash": {"loadIntro": false, "timeoutMin": 0}, "CommonConfig": {"isProduct": )" +
             std::string(isProduct ? "true" : "false") + "}}");
        // At most 1200 frames, or 20 s, enough for the 17 s that a launch without a configuration
        // takes.
        ASSERT_TRUE(StepUntilTrue([] { return SceneLoad("scene_menu").has_value(); }, 1200));
    }
    bool isProduct = false;
    static std::vector<std::string> Placements(const std::vector<nlohmann::json>& records) {
        std::vector<std::string> out;
        // Keeps the order of the records, so tests can compare the whole sequence and use the last
        // entry as the latest request.
        for (auto& r : records) out.push_back(r.value("placement", ""));
        return out;
    }
    static std::optional<nlohmann::json> SceneLoad(const std::string& name) {
        // Returns the first load of that name, or nothing while it has not happened, so tests can
        // also use it as a condition to step on.
        for (auto& r : Trace::Captured("scene"))
            if (r.value("name", "") == name) return r;
        return std::nullopt;
    }
    static std::optional<int> EventFrame(const std::string& name) {
        for (auto& r : Trace::Captured("event"))
            if (r.value("name", "") == name) return r.value("frame", 0);
        return std::nullopt;
    }

    platform::Profile profile;
    // Null until Boot creates it from the profile.
    std::unique_ptr<platform::Services> services;
    // The native names repeat the adsPosition lists of the two steps in kOnboarding, so the
    // screens are built with the placements that the configuration asks for.
    LaunchScreens::Layout layout{3, {"native_age"}, {"native_intro_1", "native_intro_2"}, ""};
    // Null until the first scene has been built.
    WendoLib::Splash::GameSplash* splash = nullptr;
};

}  // namespace launch_test
