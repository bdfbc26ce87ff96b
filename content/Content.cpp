#include "content/Content.h"

#include "ads/library/NetConfigsDefaults.h"
#include "ads/library/NetConfigsSO.h"
#include "content/effects/Effects.h"
#include "content/scenes/Scenes.h"
#include "core/tween/TweenManager.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/SceneManager.h"

namespace content {

void RegisterContent() {
    Resources::RegisterAsset<TweenManager>(TweenManager::kResourceName);
    VQ_Library::NET::NetConfigsSO::RegisterAsset();
    effects::RegisterEffectTemplates();
    SceneManager::RegisterScene(kFirstScene, scenes::BuildFirstScene);
    SceneManager::RegisterScene(kMenuScene, scenes::BuildMenuScene);
    SceneManager::RegisterScene(kGameplayScene, scenes::BuildNightScene);
}

std::map<std::string, std::string> DefaultRemoteConfig() {
    using VQ_Library::NET::NetConfigsDefaults;
    return {
        {"ads_config", NetConfigsDefaults::AdsConfig()},
        {"ad_core_config_0", NetConfigsDefaults::AdCoreConfig0()},
        {"admob_native_config", NetConfigsDefaults::AdmobNativeConfig()},
        {"custom_config", NetConfigsDefaults::CustomConfig()},
    };
}

}  // namespace content
