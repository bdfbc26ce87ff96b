/*
 * Implements the longer Vector4 operations over x, y, z and w alike, so w counts towards lengths
 * and distances as much as the others.
 */
#include "engine/math/Vector4.h"

Vector4 Vector4::normalized() const {
    float mag = magnitude();
    return mag > 1e-5f ? *this / mag : zero;
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).magnitude();
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, MathUtil::Clamp01(t));
}

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return a + (b - a) * t;
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                             float maxDistanceDelta) {
    Vector4 diff = target - current;
    float sq = diff.sqrMagnitude();
    // The zero test protects the division below, and checking the sign first keeps a negative
    // delta moving away from the target.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + diff / std::sqrt(sq) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    float sq = Dot(b, b);
    // So short a b gives no usable direction and would make the division below unstable.
    if (sq < 1e-30f) return zero;
    // b need not be unit length, since dividing by sq cancels its scale.
    return b * (Dot(a, b) / sq);
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {MathUtil::Min(a.x, b.x), MathUtil::Min(a.y, b.y), MathUtil::Min(a.z, b.z),
            MathUtil::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {MathUtil::Max(a.x, b.x), MathUtil::Max(a.y, b.y), MathUtil::Max(a.z, b.z),
            MathUtil::Max(a.w, b.w)};
}
