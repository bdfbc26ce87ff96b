/*
 * Fills the engine's registries by name and supplies the default remote configuration texts.
 * RegisterContent runs the registration of each game area in turn and pairs scene names with
 * builder functions, which are handed over as functions rather than run on the spot. The two
 * configuration functions work apart from it: DefaultRemoteConfig gathers a map from remote key to
 * text and takes its "custom_config" entry from DefaultCustomConfig, which edits the library's
 * JSON once and keeps the result.
 */
#include "content/Content.h"

#include "ads/library/NetConfigsDefaults.h"
#include "ads/library/NetConfigsSO.h"
#include "content/addon/AddonTestScene.h"
#include "content/ads/NativePanels.h"
#include "content/audio/Sounds.h"
#include "content/bus/BusContent.h"
#include "content/city/CityContent.h"
#include "content/combat/CombatContent.h"
#include "content/effects/Effects.h"
#include "content/flight/FlightContent.h"
#include "content/hero/HeroTemplates.h"
#include "content/hud/GameplayHud.h"
#include "content/hud/MissionScreens.h"
#include "content/loading/SceneLoading.h"
#include "content/missions/MissionTemplates.h"
#include "content/scenes/Scenes.h"
#include "content/tutorial/TutorialContent.h"
#include "core/tween/TweenManager.h"
#include "devtools/testscreens/TestScreens.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/SceneManager.h"

#include <nlohmann/json.hpp>

namespace content {

void RegisterContent() {
    Resources::RegisterAsset<TweenManager>(TweenManager::kResourceName);
    VQ_Library::NET::NetConfigsSO::RegisterAsset();
    effects::RegisterEffectTemplates();
    hero::RegisterHeroTemplates();
    combat::RegisterCombatContent();
    city::RegisterCityContent();
    bus::RegisterBusTemplate();
    missions::RegisterMissionContent();
    tutorial::RegisterTutorialContent();
    hud::SetHudFrameOrder();
    sounds::RegisterSounds();
    loading::RegisterSceneLoading();
    ads::RegisterNativeAssets();
    SceneManager::RegisterScene(kFirstScene, scenes::BuildFirstScene);
    SceneManager::RegisterScene(kMenuScene, scenes::BuildMenuScene);
    SceneManager::RegisterScene(kGameplayScene, scenes::BuildNightScene);
    addon::RegisterAddonContent();
    flight::RegisterFlightContent();
    // The ad test screens, reached with the runner's --scene.
    SceneManager::RegisterScene(VQ_Library::DEBUG::kAdsDemoScene,
                                VQ_Library::DEBUG::BuildAdsDemoScene);
    SceneManager::RegisterScene(VQ_Library::DEBUG::kCallAdsSampleScene,
                                VQ_Library::DEBUG::BuildCallAdsSampleScene);
}

const std::string& DefaultCustomConfig() {
    // The setup asset's onboarding with the intro pages waiting for their button, so that a
    // first run taps through every page.
    static const std::string text = [] {
        // Malformed JSON makes parse throw. The static then stays uninitialised, so the exception
        // reaches the caller and the next call tries again.
        nlohmann::json config =
            nlohmann::json::parse(VQ_Library::NET::NetConfigsDefaults::CustomConfig());
        // Indexing a non-const JSON object creates missing keys, so "Splash" and "introConfig"
        // need not exist beforehand. If either holds a string or a number, the access throws. All
        // other settings pass through unchanged in value.
        config["Splash"]["introConfig"]["isAutoNext"] = false;
        return config.dump();
    }();
    // The reference stays valid until the program's static objects are destroyed, and later calls
    // skip the parsing.
    return text;
}

std::map<std::string, std::string> DefaultRemoteConfig() {
    using VQ_Library::NET::NetConfigsDefaults;
    // Each call builds a new map, so a caller can change its own copy freely. Numbers and switches
    // are stored as text too, such as "20" for ads_time.
    return {
        {"ads_config", NetConfigsDefaults::AdsConfig()},
        {"ad_core_config_0", NetConfigsDefaults::AdCoreConfig0()},
        {"admob_native_config", NetConfigsDefaults::AdmobNativeConfig()},
        {"custom_config", DefaultCustomConfig()},
        // The game's own plain values, at the initial values of RemoteConfigControl.
        {"ads_time", "20"},
        {"force_ads", "1"},
        {"banner", "0"},
        {"ga_bn", ""},
        {"ga_in", ""},
        {"ga_rw", ""},
        {"native_ads", "0"},
        {"break_time", "60"},
        {"double_ads", "0"},
        {"open_ads", "0"},
        {"btrope", "0"},
    };
}

}  // namespace content
