/*
 * Runs the car entry in two stages. EnterCarClick picks the car and starts the EnterCar routine,
 * which hides the HUD, locks input, chooses a door, walks there and sets the animator trigger; the
 * OnStart handlers then do the door and seat work. The stages share currentCar and doorIndex, so
 * both must be settled before the handlers run.
 */
#include "hero/vDriveVehicle.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TransformTweens.h"
#include "packages/joystick/OnScreenJoystick.h"
#include "packages/tpc/ThirdPersonInput.h"
#include "world/GameManager.h"

namespace {

// Drops the height, so distances and facing are measured on the ground plane.
Vector3 Level(Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

void vDriveVehicle::DefineClass(ClassDefinition<vDriveVehicle>& c) {
    c.Method("EnterCarClick", &vDriveVehicle::EnterCarClick)
        .Method("OnStartOpenDoor", &vDriveVehicle::OnStartOpenDoor)
        .Method("OnStartCloseDoor", &vDriveVehicle::OnStartCloseDoor)
        .Method("OnStartGetInCar", &vDriveVehicle::OnStartGetInCar);
}

void vDriveVehicle::Start() {
    tpInput = GetComponent<tpc::ThirdPersonInput>();
}

void vDriveVehicle::EnterCarClick(GameObject* car) {
    if (isEnterCar) return;
    currentCar = car ? car->GetComponent<CarComponents>() : nullptr;
    // Returning before isEnterCar is set leaves the entry available: a click on an object without
    // CarComponents does not use it up.
    if (!currentCar) return;
    isEnterCar = true;
    StartRoutine(EnterCar());
}

Routine vDriveVehicle::EnterCar() {
    if (!tpInput) tpInput = GetComponent<tpc::ThirdPersonInput>();
    if (GameManager* hub = GameManager::Instance) {
        if (hub->characterUI) hub->characterUI->SetActive(false);
        if (hub->joyStick) hub->joyStick->SetActive(false);
    }
    OnScreenJoystick::ResetJoystick("Movement");
    tpc::ThirdPersonController* cc = tpInput ? tpInput->cc.get() : nullptr;
    if (tpInput) tpInput->SetLockAllInput(true);
    if (cc) {
        cc->disableCheckGround = true;
        cc->disableAnimations = true;
        cc->useRootMotion = false;
        cc->ResetInputAnimatorParameters();
        cc->isCrouching = true;
    }

    CarComponents* car = currentCar;
    const Vector3 hero = transform()->position();
    Transform* leftDoor = car->handleTrigger;
    Transform* rightDoor = car->handleTriggerAlt;
    // The right door wins a tie.
    const bool left =
        leftDoor && (!rightDoor || Vector3::Distance(leftDoor->position(), hero) <
                                       Vector3::Distance(rightDoor->position(), hero));
    // With neither door point, doorIndex falls to RIGHT and target is null, so the walk is skipped
    // and the routine goes straight on to the facing and the trigger.
    doorIndex = left ? LEFT : RIGHT;
    target = left ? leftDoor : rightDoor;

    Animator* animator = cc ? cc->animator() : GetComponent<Animator>();
    if (animator) animator->CrossFadeInFixedTime("CarWalk", 0.1f);
    if (agent && target) {
        agent->enabled(true);
        NavMeshHit hit;
        if (NavMesh::SamplePosition(target->position(), hit, kDoorReach, NavMesh::AllAreas))
            agent->SetDestination(hit.position);
    }

    // The walk ends at the door, or after kWalkTimeout when the door cannot be reached.
    const float started = Time::time();
    // The target is tested again after each wait because it may have gone meanwhile. If no
    // destination was set, the loop still ends at the first poll that finds 6 seconds passed.
    while (target) {
        co_await WaitForSeconds(kPollInterval);
        if (!target) break;
        const float away =
            Vector3::Distance(Level(transform()->position()), Level(target->position()));
        if (away < kArrivalDistance || Time::time() - started >= kWalkTimeout) break;
    }
    if (agent) {
        // Switched off before the position is written, since an enabled agent moves the transform
        // itself.
        agent->isStopped(true);
        agent->enabled(false);
    }
    if (target) transform()->position(target->position());

    // Read again because the car may have gone during the walk.
    car = currentCar;
    if (car && car->sitPoint)
        transform()->forward(Level(car->sitPoint->position() - transform()->position()));
    if (animator) animator->SetTrigger("OpenCarDoor");
}

Transform* vDriveVehicle::Door() const {
    if (!currentCar) return nullptr;
    return doorIndex == LEFT ? currentCar->door.get() : currentCar->doorAlt.get();
}

void vDriveVehicle::OnStartOpenDoor() {
    Transform* door = Door();
    if (!door) return;
    // The two doors swing in mirrored directions: +50 degrees for LEFT, -50 for RIGHT.
    const float angle = doorIndex == LEFT ? kDoorAngle : -kDoorAngle;
    Tweens::LocalRotate(door, {0.0f, angle, 0.0f}, kDoorTime);
}

void vDriveVehicle::OnStartCloseDoor() {
    if (Transform* door = Door()) Tweens::LocalRotate(door, Vector3::zero, kDoorTime);
}

void vDriveVehicle::OnStartGetInCar() {
    if (!currentCar || !currentCar->sitPoint) return;
    tpc::ThirdPersonController* cc = tpInput ? tpInput->cc.get() : nullptr;
    Rigidbody* body = cc ? cc->rigidBody() : GetComponent<Rigidbody>();
    // A kinematic body is no longer moved by gravity or contacts, which would work against the
    // tween to the seat.
    if (body) body->isKinematic(true);
    Transform* seat = currentCar->sitPoint;
    // Keeping the world pose avoids a jump; the tweens below then close the gap. With the seat as
    // parent, a local rotation of zero means the seat's own facing.
    transform()->SetParent(seat, true);
    GameObject* inputObject = tpInput ? tpInput->gameObject() : gameObject();
    for (Collider* collider : inputObject->GetComponents<Collider>()) collider->enabled(false);
    Tweens::Move(transform(), seat->position(), kSeatTime);
    Tweens::LocalRotate(transform(), Vector3::zero, kSeatTime);
}
