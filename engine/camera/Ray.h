// Ray: an origin and a unit direction (camera picking rays, physics casts). Depends on Vector3.
#pragma once

#include "engine/math/Vector3.h"

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;

    Ray() = default;
    // The direction is normalized.
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};
