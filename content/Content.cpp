#include "content/Content.h"

#include "content/scenes/Scenes.h"
#include "engine/runtime/SceneManager.h"

namespace content {

void RegisterContent() {
    SceneManager::RegisterScene(kFirstScene, scenes::BuildFirstScene);
    SceneManager::RegisterScene(kMenuScene, scenes::BuildMenuScene);
    SceneManager::RegisterScene(kGameplayScene, scenes::BuildNightScene);
}

std::map<std::string, std::string> DefaultRemoteConfig() {
    return {};
}

}  // namespace content
