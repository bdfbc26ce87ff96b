// The gameplay scene "scene_night": for now an empty root "World" and the effect pool
// "Citizen" the hero, the hub and the city spawn their effects from.
#include "content/effects/Effects.h"
#include "content/scenes/Scenes.h"
#include "engine/runtime/GameObject.h"

namespace content::scenes {

void BuildNightScene() {
    GameObject::Create("World");
    effects::BuildCitizenPool();
}

}  // namespace content::scenes
