/*
 * Keeps a box in local space, reports each change through GeometryChanged and scales it into a
 * shape on request.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"

void BoxCollider::center(const Vector3& value) {
    center_ = value;
    GeometryChanged();
}

void BoxCollider::size(const Vector3& value) {
    size_ = value;
    GeometryChanged();
}

engine::detail::ShapeDesc BoxCollider::WorldShape(const Vector3& s) const {
    // Half extents, kept positive under mirroring: size 2 at scale -3 gives 3.
    return engine::detail::ShapeDesc::Box({std::fabs(size_.x * s.x) * 0.5f,
                                           std::fabs(size_.y * s.y) * 0.5f,
                                           std::fabs(size_.z * s.z) * 0.5f});
}
