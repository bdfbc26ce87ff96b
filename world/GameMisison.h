// GameMisison: the mission dispatcher. For now its live instance and the mission object it
// runs, which the hero's girl check asks for its fire mission. Depends on the engine runtime.
#pragma once

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class GameMisison : public ScriptComponent {
public:
    // Set when created, overwritten by the next gameplay scene; none once its scene is gone.
    static Ref<GameMisison> instance;

    // The mission object last instantiated.
    Ref<GameObject> currentMission;

protected:
    void Awake() override { instance = this; }
};
