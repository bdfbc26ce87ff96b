// The menu scene: for now only the title screen's objects "Canvas/Title/TapToStart".
#include "content/scenes/Scenes.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace content::scenes {

void BuildMenuScene() {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* title = GameObject::Create("Title");
    title->transform()->SetParent(canvas->transform(), false);
    GameObject* tapToStart = GameObject::Create("TapToStart");
    tapToStart->transform()->SetParent(title->transform(), false);
}

}  // namespace content::scenes
