// TrafficSystem: the city traffic's centre, which follows a target transform (the anchor on
// the hero); cars are kept within `radius` of it. State only. Depends on engine/runtime.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class TrafficSystem final : public ScriptComponent {
public:
    Ref<Transform> target;
    float radius = 150.0f;

    void SetTarget(Transform* value);
    bool hasTarget() const { return target.alive(); }
    // The target's position as of the last late update (or SetTarget); kept when it is gone.
    Vector3 center() const { return center_; }
    bool InRange(const Vector3& position) const;

    void LateUpdate() override;

private:
    Vector3 center_;
};
