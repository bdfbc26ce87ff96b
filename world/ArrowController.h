// ArrowController: the on-screen navigation arrow. While it has a target it shows its view and
// turns to look at the target; without one (or once the target is destroyed) the view hides.
// Depends on the engine runtime.
#pragma once

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class ArrowController : public ScriptComponent {
public:
    // The current goal; missions also assign it directly.
    Ref<GameObject> targetPoint;
    // The arrow's visible part.
    Ref<GameObject> view;

    void SetTarget(GameObject* target) { targetPoint = target; }
    void RemoveTarget() { targetPoint = nullptr; }

    void Start() override;
    void Update() override;
};
