// The first scene: for now only a stand-in for the loading screen that hands over to the
// menu after 3 s.
#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "content/standin/StandInLoader.h"
#include "engine/runtime/GameObject.h"

namespace content::scenes {

void BuildFirstScene() {
    GameObject* loading = GameObject::Create("Loading");
    auto* loader = loading->AddComponent<StandInLoader>();
    loader->delay = 3.0f;
    loader->nextScene = kMenuScene;
}

}  // namespace content::scenes
