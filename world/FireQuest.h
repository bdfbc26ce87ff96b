// FireQuest: the fire-rescue mission. For now the completion the hero's girl check calls.
// Depends on the engine runtime.
#pragma once

#include "engine/runtime/ScriptComponent.h"

class FireQuest : public ScriptComponent {
public:
    // Completes the quest as a success.
    virtual void MissionDone() {}
};
