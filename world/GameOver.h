// GameOver: the death screen. For now the entry the hero's death handlers call. Depends on
// the engine runtime.
#pragma once

#include "engine/runtime/ScriptComponent.h"

class GameOver : public ScriptComponent {
public:
    // Opens the death screen.
    virtual void Init() {}
};
