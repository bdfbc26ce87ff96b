/*
 * Keeps a capsule in local space, reports each accepted change through GeometryChanged and scales
 * it into a shape along its chosen axis.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/system/Debug.h"

void CapsuleCollider::center(const Vector3& value) {
    center_ = value;
    GeometryChanged();
}

void CapsuleCollider::radius(float value) {
    radius_ = value;
    GeometryChanged();
}

void CapsuleCollider::height(float value) {
    height_ = value;
    GeometryChanged();
}

void CapsuleCollider::direction(int value) {
    if (value < 0 || value > 2) {
        Debug::LogError("CapsuleCollider direction must be 0 (X), 1 (Y) or 2 (Z), not {}.", value);
        return;
    }
    direction_ = value;
    GeometryChanged();
}

engine::detail::ShapeDesc CapsuleCollider::WorldShape(const Vector3& s) const {
    float ax = std::fabs(s.x), ay = std::fabs(s.y), az = std::fabs(s.z);
    float along = direction_ == 0 ? ax : (direction_ == 2 ? az : ay);
    // The cross-section stays round, so the radius takes the larger scale of the two other axes.
    // With direction 1, radius 0.5, height 2 and scale (1, 2, 3), the shape gets radius 1.5 and
    // height 4.
    float across = direction_ == 0 ? std::max(ay, az)
                                   : (direction_ == 2 ? std::max(ax, ay) : std::max(ax, az));
    return engine::detail::ShapeDesc::Capsule(std::fabs(radius_) * across,
                                              std::fabs(height_) * along, direction_);
}
