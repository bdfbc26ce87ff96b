#include "content/Content.h"

#include "content/effects/Effects.h"
#include "content/scenes/Scenes.h"
#include "core/tween/TweenManager.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/SceneManager.h"

namespace content {

void RegisterContent() {
    Resources::RegisterAsset<TweenManager>(TweenManager::kResourceName);
    effects::RegisterEffectTemplates();
    SceneManager::RegisterScene(kFirstScene, scenes::BuildFirstScene);
    SceneManager::RegisterScene(kMenuScene, scenes::BuildMenuScene);
    SceneManager::RegisterScene(kGameplayScene, scenes::BuildNightScene);
}

std::map<std::string, std::string> DefaultRemoteConfig() {
    return {};
}

}  // namespace content
