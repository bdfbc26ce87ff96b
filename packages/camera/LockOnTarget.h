// LockOnTarget: the marker that makes an object targetable by the lock-on camera; the point
// locked on is the object's position plus an offset. Depends on engine/runtime.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class LockOnTarget final : public ScriptComponent {
public:
    Vector3 offset;  // world-space offset of the locked point

    Vector3 Position() const;
    // The enabled markers on active objects, in the order they were enabled.
    static std::vector<LockOnTarget*> All();

    void OnEnable() override;
    void OnDisable() override;
};
