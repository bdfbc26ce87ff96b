#include "hero/addon/AddonUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Transform.h"

namespace com::torvane::games {

float RoundToDigits(float value, int digits) {
    if (!std::isfinite(value)) return value;
    if (digits < 0) digits = 0;
    if (digits > 15) digits = 15;
    // In double the product of a float and 10^digits is exact up to 12 digits, so a tie is a
    // tie of the float's own decimal expansion and not an artefact of the multiplication.
    const double scale = std::pow(10.0, digits);
    const double scaled = static_cast<double>(value) * scale;
    double rounded = std::round(scaled);  // halves away from zero
    if (std::fabs(scaled - std::trunc(scaled)) == 0.5) rounded = 2.0 * std::round(scaled * 0.5);
    return static_cast<float>(rounded / scale);
}

CapsuleCaps WorldCapsuleCaps(const CapsuleCollider& capsule) {
    const Transform* t = capsule.transform();
    Vector3 axis;
    axis[std::clamp(capsule.direction(), 0, 2)] = 1.0f;
    const float half = std::max(0.0f, capsule.height() * 0.5f - capsule.radius());
    return {t->TransformPoint(capsule.center() + axis * half),
            t->TransformPoint(capsule.center() - axis * half), capsule.radius()};
}

namespace {

// The capsule swept from one radius behind its place along `direction` over reach + radius;
// the hit's distance is corrected to count from the capsule's place.
bool SweepFromBehind(const CapsuleCollider& capsule, const Vector3& direction, float reach,
                     LayerMask mask, RaycastHit& hit) {
    if (direction.sqrMagnitude() < 1e-10f || !(reach > 0.0f)) return false;
    const Vector3 dir = direction.normalized();
    const CapsuleCaps caps = WorldCapsuleCaps(capsule);
    const Vector3 back = dir * caps.radius;
    if (!Physics::CapsuleCast(caps.point1 - back, caps.point2 - back, caps.radius, dir, hit,
                              reach + caps.radius, mask, TriggerHits::Ignore))
        return false;
    hit.distance = std::max(0.0f, hit.distance - caps.radius);
    return true;
}

}  // namespace

bool ForwardObstacleHit(const CapsuleCollider& capsule, const Vector3& direction, LayerMask mask,
                        RaycastHit& hit) {
    hit = RaycastHit{};
    return SweepFromBehind(capsule, direction, capsule.radius() + 0.1f, mask, hit);
}

float MoveStopWeight(const CapsuleCollider& capsule, const Vector3& direction, float reach,
                     LayerMask mask) {
    RaycastHit hit;
    if (!SweepFromBehind(capsule, direction, reach, mask, hit)) return 0.0f;
    return MathUtil::Clamp01(1.0f - hit.distance / reach);
}

}  // namespace com::torvane::games
