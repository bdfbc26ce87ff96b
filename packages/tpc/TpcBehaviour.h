// TpcBehaviour: the base component of the character-controller package, and the event lists
// templates wire to it (no argument, an int, an object). Depends on engine/runtime and the bound
// event lists of engine/ui.
#pragma once

#include "engine/runtime/GameObject.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/BoundEvent.h"

namespace tpc {

using TpcEvent = BoundEvent<>;
using TpcIntEvent = BoundEvent<int>;
using TpcObjectEvent = BoundEvent<GameObject*>;

class TpcBehaviour : public ScriptComponent {};

}  // namespace tpc
