// CapsuleCollider: a capsule around `center` along the local X, Y or Z axis (`direction` 0, 1
// or 2) with `radius` and total `height` (caps included; a height below twice the radius gives
// a sphere). Depends on Collider.
#pragma once

#include "engine/physics/Collider.h"

class CapsuleCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void center(const Vector3& value);
    float radius() const { return radius_; }
    void radius(float value);
    float height() const { return height_; }
    void height(float value);
    int direction() const { return direction_; }
    // Values other than 0, 1 and 2 are refused with an error line.
    void direction(int value);

protected:
    engine::detail::ShapeDesc WorldShape(const Vector3& lossyScale) const override;
    Vector3 LocalCenter() const override { return center_; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};
