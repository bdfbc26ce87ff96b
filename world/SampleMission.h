// SampleMission: a stand-in mission object for the tests' dispatchers. When it starts it
// opens the banner with its text and countdown and points the arrow at itself; Complete ends
// it with success, and the dispatcher's "EndMission" (a time-up) destroys it. Depends on the
// hub, the banner and the arrow.
#pragma once

#include <string>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/ScriptComponent.h"

class SampleMission : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<SampleMission>& c);

    std::string text = "Reach the marker";
    float seconds = 120.0f;

    // Success: the banner's ending; the mission object goes once the ending's wait is over.
    void Complete();
    // The dispatcher ends the mission.
    void EndMission();

    void Start() override;
};
