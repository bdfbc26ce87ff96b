/*
 * Implements the longer Vector3 operations, converting to glm with G and back with V where glm
 * supplies the formula. The turning functions split a vector into length and unit direction,
 * rotate the direction about an axis perpendicular to both vectors, then scale it by the new
 * length. Vectors too short to have a direction take a straight-line route instead.
 */
#include "engine/math/Vector3.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/math/GlmConvert.h"
#include "engine/math/Quaternion.h"

using namespace glm_convert;

namespace {

// Any unit vector perpendicular to v (v non-zero).
Vector3 AnyPerpendicular(const Vector3& v) {
    Vector3 p = Vector3::Cross(v, Vector3::up);
    // Near zero, v runs along up, so right cannot be parallel to it as well. Callers pass unit
    // vectors, which makes the threshold a test of angle.
    if (p.sqrMagnitude() < 1e-12f) p = Vector3::Cross(v, Vector3::right);
    return p.normalized();
}
}  // namespace

Vector3 Vector3::normalized() const {
    float mag = magnitude();
    return mag > 1e-5f ? *this / mag : zero;
}

// The component formula is the same in either handedness; in the engine's left-handed space
// Cross(up, forward) is right.
Vector3 Vector3::Cross(const Vector3& a, const Vector3& b) {
    return V(glm::cross(G(a), G(b)));
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return glm::distance(G(a), G(b));
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {MathUtil::Min(a.x, b.x), MathUtil::Min(a.y, b.y), MathUtil::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {MathUtil::Max(a.x, b.x), MathUtil::Max(a.y, b.y), MathUtil::Max(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, MathUtil::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, MathUtil::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    // From (2, 0, 0) to (0, 4, 0) at t 0.5 the direction turns 45 degrees and the length becomes
    // 3.
    float ma = a.magnitude(), mb = b.magnitude();
    if (ma < 1e-6f || mb < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 da = a / ma, db = b / mb;
    float angle = Angle(da, db);
    Vector3 axis = Cross(da, db);
    // Parallel vectors leave no usable axis. With the same direction the length alone changes;
    // with opposite directions any perpendicular axis serves for the half turn.
    if (axis.sqrMagnitude() < 1e-12f) {
        if (Dot(da, db) > 0.0f) return da * MathUtil::LerpUnclamped(ma, mb, t);
        axis = AnyPerpendicular(da);
    }
    Vector3 dir = Quaternion::AngleAxis(angle * t, axis) * da;
    return dir * MathUtil::LerpUnclamped(ma, mb, t);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
    Vector3 diff = target - current;
    float sq = diff.sqrMagnitude();
    // Handles arrival and a zero gap, which could not be divided below; a negative delta skips the
    // distance test and moves away.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + diff / std::sqrt(sq) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float mc = current.magnitude(), mt = target.magnitude();
    if (mc < 1e-6f || mt < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 dc = current / mc, dt = target / mt;
    // Kept in radians to match maxRadiansDelta; converted to degrees for AngleAxis.
    float angle = std::acos(MathUtil::Clamp(Dot(dc, dt), -1.0f, 1.0f));
    float newMag = MathUtil::MoveTowards(mc, mt, maxMagnitudeDelta);
    if (angle < 1e-6f) return dt * newMag;
    Vector3 axis = Cross(dc, dt);
    if (axis.sqrMagnitude() < 1e-12f) axis = AnyPerpendicular(dc);
    // Limiting the step to the remaining angle prevents turning past the target.
    float step = MathUtil::Min(maxRadiansDelta, angle);
    Vector3 dir = Quaternion::AngleAxis(step * MathUtil::Rad2Deg, axis) * dc;
    return dir * newMag;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& targetIn,
                            Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    smoothTime = MathUtil::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Capping the gap limits the speed: maxSpeed 10 and smoothTime 0.5 treat a target 20 away as 5
    // away.
    Vector3 change = ClampMagnitude(current - targetIn, maxSpeed * smoothTime);
    Vector3 target = current - change;
    // Must be computed before currentVelocity is updated, since it uses the old velocity and the
    // output needs it too.
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;
    // Past the target: stop on it and drop the velocity, or the next step would carry on beyond.
    if (Dot(targetIn - current, output - targetIn) > 0.0f) {
        output = targetIn;
        currentVelocity = zero;
    }
    return output;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed,
                      engine::detail::DefaultDeltaTime());
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(MathUtil::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * MathUtil::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * MathUtil::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    float sq = onNormal.sqrMagnitude();
    if (sq < 1e-30f) return zero;
    // Dividing by the squared length makes a unit normal unnecessary: (3, 4, 0) onto (2, 0, 0) has
    // factor 6 / 4 and gives (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    float sq = planeNormal.sqrMagnitude();
    // A zero normal defines no plane, so nothing is removed; this matches Project returning zero.
    if (sq < 1e-30f) return vector;
    return vector - planeNormal * (Dot(vector, planeNormal) / sq);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // glm::reflect expects a unit normal: (1, -1, 0) off (0, 1, 0) gives (1, 1, 0).
    return V(glm::reflect(G(inDirection), G(inNormal)));
}
