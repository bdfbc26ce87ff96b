// Conversions between the engine's math types and glm, for the math sources only (glm stays out
// of the public math headers).
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace glm_convert {
inline glm::vec3 G(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 V(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::quat G(const Quaternion& q) {
    return glm::quat(q.w, q.x, q.y, q.z);
}
inline Quaternion Q(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
}  // namespace glm_convert
