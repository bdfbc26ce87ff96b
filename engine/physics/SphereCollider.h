// SphereCollider: a sphere of `radius` around `center` in the object's local space; the
// largest axis of the scale applies. Depends on Collider.
#pragma once

#include "engine/physics/Collider.h"

class SphereCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void center(const Vector3& value);
    float radius() const { return radius_; }
    void radius(float value);

protected:
    engine::detail::ShapeDesc WorldShape(const Vector3& lossyScale) const override;
    Vector3 LocalCenter() const override { return center_; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
};
