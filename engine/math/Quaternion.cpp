/*
 * Builds, combines and interpolates rotations, leaving products, slerp, inverse and matrix
 * conversion to glm. AxisRotation is the common base of Euler and AngleAxis, and normalized()
 * protects the decompositions and Lerp from input or results that are not unit length. Because q
 * and -q describe the same rotation, comparisons and blends look at the size or sign of the dot
 * product rather than at raw components.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/math/GlmConvert.h"

using namespace glm_convert;

namespace {

// The quaternion formulas are handedness-neutral: read in the engine's left-handed space, a
// positive angle turns clockwise when looking along the axis (Y turns forward towards right).
Quaternion AxisRotation(float degrees, const glm::vec3& unitAxis) {
    // glm works in radians and expects a unit axis; callers pass constant axes or normalise first.
    return Q(glm::angleAxis(degrees * MathUtil::Deg2Rad, unitAxis));
}
}  // namespace

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return Q(G(a) * G(b));
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    glm::vec3 r = G(q) * G(v);
    return {r.x, r.y, r.z};
}

bool operator==(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q equal. For unit inputs the bound accepts rotations less
    // than about 0.16 degrees apart, so this equality is not transitive.
    return std::fabs(Quaternion::Dot(a, b)) > 0.999999f;
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Applied Z first, then X, then Y: q = Ry * Rx * Rz.
    return AxisRotation(y, {0, 1, 0}) * AxisRotation(x, {1, 0, 0}) * AxisRotation(z, {0, 0, 1});
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // Rotation matrix elements (row, column) of Ry * Rx * Rz.
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    // m12 is -sin(x) in this order of rotations. Rounding may push it just past 1, where asin
    // would return NaN.
    float sx = MathUtil::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        ex = std::asin(sx);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: only y -/+ z is defined; put it all in y.
        float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        ex = sx > 0.0f ? MathUtil::PI / 2.0f : -MathUtil::PI / 2.0f;
        // At x = 90 the turns around Y and Z share an axis, so Euler(90, 30, 10) reads back as
        // (90, 20, 0), the same rotation.
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    auto wrap = [](float rad) {
        float d = MathUtil::Repeat(rad * MathUtil::Rad2Deg, 360.0f);
        // Repeat can return 360 for a tiny negative angle; mapping it to 0 keeps the range
        // half-open.
        return d >= 360.0f ? 0.0f : d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::normalized() const {
    float mag = std::sqrt(Dot(*this, *this));
    // A length near zero carries no usable direction, and dividing by it would give huge or NaN
    // components.
    if (mag < MathUtil::Epsilon || mag < 1e-20f) return identity;
    return {x / mag, y / mag, z / mag, w / mag};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    // Choosing the sign with w >= 0 keeps the angle in [0, 180]: 270 degrees around Y comes out as
    // 90 degrees around -Y.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    angle = 2.0f * std::acos(MathUtil::Clamp(q.w, -1.0f, 1.0f)) * MathUtil::Rad2Deg;
    float s = std::sqrt(MathUtil::Max(0.0f, 1.0f - q.w * q.w));
    // s is the sine of half the angle. Near zero no axis can be recovered, so right is reported
    // with an angle close to 0.
    axis = s < 1e-6f ? Vector3::right : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    Vector3 n = axis.normalized();
    // A zero axis defines no rotation, and glm would build a non-unit quaternion from it.
    if (n.sqrMagnitude() == 0.0f) return identity;
    return AxisRotation(angle, G(n));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 f = from.normalized(), t = to.normalized();
    if (f.sqrMagnitude() == 0.0f || t.sqrMagnitude() == 0.0f) return identity;
    float d = Vector3::Dot(f, t);
    if (d > 0.999999f) return identity;
    if (d < -0.999999f) {
        // Half turn around any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(f, Vector3::right);
        // Reached when from is parallel to right, where the first cross product vanishes; up
        // cannot be parallel to it as well.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(f, Vector3::up);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(f, t);
    // c has length sin(a) and w is 1 + cos(a), so normalising gives the half-angle form without
    // trigonometry: from X to Y, (0, 0, 1, 1) becomes 90 degrees around Z. Near a half turn both
    // parts vanish, hence the separate branch above.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity;
    Vector3 r = Vector3::Cross(upwards, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Up parallel to forward: the shortest turn from the forward axis.
        return FromToRotation(Vector3::forward, f);
    }
    r = r.normalized();
    // f and r are perpendicular unit vectors, so u already has unit length and the matrix is a
    // pure rotation, as quat_cast requires.
    Vector3 u = Vector3::Cross(f, r);
    glm::mat3 m(G(r), G(u), G(f));  // columns: right, up, forward
    return Q(glm::normalize(glm::quat_cast(m)));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    return Q(glm::inverse(G(q)));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float d = MathUtil::Min(std::fabs(Dot(a, b)), 1.0f);
    // The absolute dot product keeps the result within 180 degrees. The cut-off equals that of
    // operator==, so rotations that compare equal give exactly 0.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * MathUtil::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, MathUtil::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // glm's slerp takes the shorter arc.
    return Q(glm::normalize(glm::slerp(G(a), G(b), t)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, MathUtil::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float s = Dot(a, b) < 0.0f ? -1.0f : 1.0f;  // shorter arc
    Quaternion r{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                 a.w + (s * b.w - a.w) * t};
    // A componentwise blend cuts inside the unit sphere, so it is scaled back. The turn does not
    // run at constant angular speed, as it does with Slerp.
    return r.normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Returns to itself and keeps the division below away from zero.
    if (angle == 0.0f) return to;
    // Rotations 90 degrees apart with a limit of 30 give t = 1/3; a limit beyond the angle gives t
    // = 1. Only the upper end is bounded, so a negative limit turns away from to.
    return SlerpUnclamped(from, to, MathUtil::Min(1.0f, maxDegreesDelta / angle));
}
