// vTutorial: the first-run tutorial on the scene's first hero. For now the entry that ends
// its rope pause. Depends on the engine runtime.
#pragma once

#include "engine/runtime/ScriptComponent.h"

class vTutorial : public ScriptComponent {
public:
    // Ends the rope demonstration's pause.
    virtual void UnPauseGame() {}
};
