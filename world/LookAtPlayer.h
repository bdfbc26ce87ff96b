// LookAtPlayer: a camera that keeps turning to the hero's pelvis on unscaled time (so it goes
// on turning in slow motion) and, with a follow point, glides to that point's local position.
// Depends on the hub.
#pragma once

#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/runtime/Transform.h"

class LookAtPlayer : public ScriptComponent {
public:
    // Share of the remaining way to the follow point per scaled second.
    static constexpr float kFollowRate = 5.0f;

    Ref<Transform> followPoint;
    Ref<Transform> tmpPoint;
    float lookAtSpeed = 4.0f;
    bool isActive = true;

protected:
    void Update() override;
};
