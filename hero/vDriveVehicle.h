// vDriveVehicle: the hero's car entry. The hub forwards a car door's enter input here; the hero
// walks to the nearer front door (input locked, HUD hidden), faces the seat and starts the door
// animation, whose events open the door, seat the hero and close the door. Nothing leaves the
// car again. Depends on CarComponents, the hub (HUD roots), packages/tpc, packages/joystick and
// the engine's navigation, animator and tweens.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "hero/CarComponents.h"

class NavMeshAgent;
namespace tpc {
class ThirdPersonInput;
}

class vDriveVehicle : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<vDriveVehicle>& c);

    enum DIRECTION { LEFT = 0, RIGHT = 1 };

    // Seconds between the arrival checks of the walk, and the distance that counts as there
    // (on the horizontal plane: the door point may lie above the ground).
    static constexpr float kPollInterval = 0.2f;
    static constexpr float kArrivalDistance = 0.2f;
    // Scaled seconds after which a walk that has not arrived places the hero at the door.
    static constexpr float kWalkTimeout = 6.0f;
    // How far from the door point the walk's destination may lie on the walkable ground.
    static constexpr float kDoorReach = 1.0f;
    static constexpr float kDoorAngle = 50.0f;
    static constexpr float kDoorTime = 0.5f;
    static constexpr float kSeatTime = 1.0f;

    Ref<NavMeshAgent> agent;
    Ref<Transform> target;
    Ref<tpc::ThirdPersonInput> tpInput;
    bool finishRotationMatch = false;
    Ref<CarComponents> currentCar;
    DIRECTION doorIndex = LEFT;
    // An entry has started; it stays set.
    bool isEnterCar = false;

    // Starts the entry for a car with CarComponents. Ignored once an entry has started, so a
    // second click cannot retarget the door and seat events.
    virtual void EnterCarClick(GameObject* car);
    // Animation events of the car animations; nothing without a car.
    void OnStartOpenDoor();
    void OnStartCloseDoor();
    void OnStartGetInCar();

protected:
    void Start() override;

private:
    Routine EnterCar();
    Transform* Door() const;
};
