// FirstTutorial: the cut-scene hooks on the tutorial's rooftop start point, called by the
// events of its animator: the tutorial camera starts following a point, and the hero lands on
// the bus. Holds the first tutorial bus (its CrimeBus disabled until it arrives). Depends on
// the hub and LookAtPlayer.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class LookAtPlayer;

class FirstTutorial : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<FirstTutorial>& c);

    static constexpr const char* kLandingState = "SitCar";
    static constexpr float kLandingFade = 0.1f;

    Ref<LookAtPlayer> lookAtCam;
    Ref<GameObject> followPoint;
    Ref<GameObject> busTut;

    void OnStartFollow();
    void OnStartLanding();
};
