// vTutorial: the first-run tutorial on the scene's first hero. For now the entries that end
// its rope pause and its bus takedown. Depends on the engine runtime.
#pragma once

#include "engine/runtime/ScriptComponent.h"

class vTutorial : public ScriptComponent {
public:
    // Ends the rope demonstration's pause.
    virtual void UnPauseGame() {}
    // The takedown of the tutorial's bus is over.
    virtual void DoneTutorial() {}
};
