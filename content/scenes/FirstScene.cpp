// The first scene: the ad library's set-up object first, then a stand-in for the loading
// screen that hands over to the menu after 3 s.
#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "content/standin/StandInLoader.h"
#include "core/setup/VQ_SETUP.h"
#include "engine/runtime/GameObject.h"

namespace content::scenes {

void BuildFirstScene() {
    // First, so that its switches hold before any other object of the app wakes.
    auto* setup = GameObject::Create("VQ_SETUP")->AddComponent<VQ_SETUP>();
    setup->isDebug = kIsDebug;
    setup->isHack = kIsHack;
    setup->useAdmobTestID = kUseAdmobTestID;

    GameObject* loading = GameObject::Create("Loading");
    auto* loader = loading->AddComponent<StandInLoader>();
    loader->delay = 3.0f;
    loader->nextScene = kMenuScene;
}

}  // namespace content::scenes
