// ButtonUnlockHero: the HUD button with the other hero's unlock progress. For now the entry
// every hero switch calls. Depends on the engine runtime.
#pragma once

#include "engine/runtime/ScriptComponent.h"

class ButtonUnlockHero : public ScriptComponent {
public:
    // Turns the button to the hero who is not current.
    virtual void Init() {}
};
