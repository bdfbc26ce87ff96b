// UILevelUp: the level-up popup. For now the entry the hub opens it with. Depends on the
// engine runtime.
#pragma once

#include "engine/runtime/ScriptComponent.h"

class UILevelUp : public ScriptComponent {
public:
    // Opens the popup for the new level.
    virtual void Init(int level) {}
};
