/*
 * Holds a sphere's centre and radius, announces each change through GeometryChanged, and sizes the
 * world shape.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"

void SphereCollider::center(const Vector3& value) {
    center_ = value;
    GeometryChanged();
}

void SphereCollider::radius(float value) {
    radius_ = value;
    GeometryChanged();
}

engine::detail::ShapeDesc SphereCollider::WorldShape(const Vector3& s) const {
    // Signs are ignored: scale (1, -3, 2) turns radius 0.5 into 1.5.
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return engine::detail::ShapeDesc::Sphere(std::fabs(radius_) * scale);
}
