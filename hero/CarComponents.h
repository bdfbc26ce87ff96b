// CarComponents: a car's description for the hero's car entry: the door and seat points, the
// doors, the driver, and a damage smoke shown while its health is below 250. Driving is not
// the game's. Depends on the engine runtime.
#pragma once

#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class AudioClip;

class CarComponents : public ScriptComponent {
public:
    // Below this health the car smokes.
    static constexpr float kSmokeHealth = 250.0f;

    Ref<Transform> ikHandR;
    Ref<Transform> ikHandL;
    // The door points of the left and the right door.
    Ref<Transform> handleTrigger;
    Ref<Transform> handleTriggerAlt;
    Ref<Transform> door;
    Ref<Transform> doorAlt;
    Ref<Transform> sitPoint;
    Ref<GameObject> driver;
    Ref<GameObject> destroyedCar;
    Ref<GameObject> damageSmoke;
    std::vector<Ref<AudioClip>> deathSoundClips;
    bool driving = true;
    float health = 1000.0f;
    float maxHealth = 0.0f;

    GameObject* GetDriver() const { return driver; }

protected:
    // Shows or hides the smoke when its state must change.
    void Update() override;
};
