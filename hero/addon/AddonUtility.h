// The character add-on's small shared routines and records: rounding to n decimals, the
// layer-in-mask test, the min/max and origin tuning records, one flight speed profile, and the
// flight's two capsule probes (an obstacle ahead, the room left for the next step).
// Namespace com::torvane::games (the add-on's). Depends on engine/physics.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

class CapsuleCollider;

namespace com::torvane::games {

// `value` rounded to `digits` decimals (clamped to 0..15), halves to the even neighbour
// (0.125 -> 0.12, 0.375 -> 0.38). The rounding works on the float's exact value, so 2.675f
// (just below 2.675) gives 2.67. NaN and infinities come back unchanged.
float RoundToDigits(float value, int digits);

// True when `layer` (0..31) is one of the mask's layers; false for a layer out of range.
inline bool IsInLayerMask(int layer, LayerMask mask) {
    return LayerMask::Contains(mask, layer);
}

// A tuning range with the value measured against it.
struct MinMaxValue {
    float min = 0.0f;
    float max = 0.0f;
    float now = 0.0f;

    constexpr MinMaxValue() = default;
    constexpr MinMaxValue(float min, float max, float now = 0.0f) : min(min), max(max), now(now) {}

    // min <= value <= max (both ends inclusive).
    constexpr bool IsInRange(float value) const { return value >= min && value <= max; }
    constexpr bool IsInRange() const { return IsInRange(now); }
    // The value held inside [min, max].
    constexpr float Clamp(float value) const {
        return value < min ? min : (value > max ? max : value);
    }
};

// A setting (`origin`) with the value that runs against it (`now`): a count, a timer, an angle.
template <class T>
struct OriginValue {
    T origin{};
    T now{};

    constexpr OriginValue() = default;
    constexpr explicit OriginValue(T origin, T now = T{}) : origin(origin), now(now) {}
};
using OriginFloat = OriginValue<float>;
using OriginInt = OriginValue<int>;

// One speed profile of the free flight.
struct mvFreeFlyingSpeed {
    float movementSmooth = 10.0f;
    float moveSpeed = 6.0f;
    float rotationSpeed = 4.0f;
    float rollingSensitivity = 15.0f;

    constexpr mvFreeFlyingSpeed() = default;
    constexpr mvFreeFlyingSpeed(float movementSmooth, float moveSpeed, float rotationSpeed,
                                float rollingSensitivity)
        : movementSmooth(movementSmooth),
          moveSpeed(moveSpeed),
          rotationSpeed(rotationSpeed),
          rollingSensitivity(rollingSensitivity) {}
};

// The two cap centres of a capsule collider in world space (along its local X, Y or Z axis).
struct CapsuleCaps {
    Vector3 point1, point2;
    float radius = 0.0f;
};
CapsuleCaps WorldCapsuleCaps(const CapsuleCollider& capsule);

// Obstacle ahead: the capsule swept along `direction` (normalised here) from one radius behind
// where it stands, over two radii + 0.1, against `mask` (triggers ignored). Starting behind
// keeps a wall the capsule already touches a real hit with its own normal, not a start-inside
// one. The hit's distance is measured from where the capsule stands (at least 0). False for a
// zero direction or no hit.
bool ForwardObstacleHit(const CapsuleCollider& capsule, const Vector3& direction, LayerMask mask,
                        RaycastHit& hit);

// How much of the next step is blocked: the same sweep along `direction` over `reach`; 1 -
// distance / reach for the nearest hit (1 when touching), 0 without one, a zero direction or
// reach.
float MoveStopWeight(const CapsuleCollider& capsule, const Vector3& direction, float reach,
                     LayerMask mask);

}  // namespace com::torvane::games
