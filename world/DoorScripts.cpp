/*
 * Passes the door's car to the hub; without a hub the press does nothing.
 */
#include "world/DoorScripts.h"

#include "world/GameManager.h"

void DoorScripts::DefineClass(ClassDefinition<DoorScripts>& c) {
    c.Method("OnPressEnterCar", &DoorScripts::OnPressEnterCar);
}

void DoorScripts::OnPressEnterCar(GameObject* hero) {
    if (GameManager* hub = GameManager::Instance) hub->OnInputEnterCar(root, hero);
}
