// MinimapCamera: a camera looking straight down from `height` above a target transform,
// turning with the target's heading when asked. State only. Depends on engine/runtime.
#pragma once

#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class MinimapCamera final : public ScriptComponent {
public:
    Ref<Transform> target;
    float height = 100.0f;
    bool rotateWithTarget = true;

    void SetTarget(Transform* value) { target = value; }
    bool hasTarget() const { return target.alive(); }

    // Keeps its last pose while there is no target.
    void LateUpdate() override;
};
