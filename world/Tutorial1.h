// Tutorial1: the tutorial's goal marker (template "Tutorial1", the trigger a child of the goal).
// Its circles appear one by one, then the banner asks the player to the point. The first
// contact of the hero ends the banner with success and sends out the tutorial's second bus;
// once the tutorial is done or gone (a hero switch destroys it) a contact only removes the
// marker, so no paid panel or extra bus joins the mission cycle. Depends on the hub, the
// banner and vTutorial.
#pragma once

#include <vector>

#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class Tutorial1 : public ScriptComponent {
public:
    static constexpr const char* kMissionText = "Move to target point!";
    static constexpr float kMissionSeconds = 120.0f;
    // Circle i appears kCircleStep x (i + 1) scaled seconds after the start.
    static constexpr float kCircleStep = 0.5f;

    std::vector<Ref<GameObject>> listCircles;

protected:
    void Start() override;
    void OnTriggerEnter(Collider* other) override;

private:
    Routine ShowCircles();

    bool reached_ = false;
};
