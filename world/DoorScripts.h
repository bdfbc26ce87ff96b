// DoorScripts: a car door's trigger; its enter action hands the car to the hub, which asks
// the current hero to get in. Depends on GameManager.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class DoorScripts final : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<DoorScripts>& c);

    // The car the door belongs to.
    Ref<GameObject> root;

    void OnPressEnterCar(GameObject* hero);
};
