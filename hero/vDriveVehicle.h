// vDriveVehicle: the hero's car entry. For now the entry the hub forwards a car door's enter
// input to. Depends on the engine runtime.
#pragma once

#include "engine/runtime/GameObject.h"
#include "engine/runtime/ScriptComponent.h"

class vDriveVehicle : public ScriptComponent {
public:
    // Walks the hero to the car and seats it.
    virtual void EnterCarClick(GameObject* car) {}
};
