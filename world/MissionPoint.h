// MissionPoint: a world trigger that starts a mission when the hero touches it, whether or
// not one is running. Depends on the engine's physics and the hub's dispatcher.
#pragma once

#include "engine/runtime/ScriptComponent.h"

class Collider;

class MissionPoint : public ScriptComponent {
public:
    void OnTriggerEnter(Collider* other) override;
};
