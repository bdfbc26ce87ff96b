// The gameplay scene "scene_night": for now one empty root object.
#include "content/scenes/Scenes.h"
#include "engine/runtime/GameObject.h"

namespace content::scenes {

void BuildNightScene() {
    GameObject::Create("World");
}

}  // namespace content::scenes
