/*
 * Sorts a movement input into compass directions by fixed thresholds, and separately reduces it to
 * the sign of each axis. The Vector3 overloads work on x and z.
 */
#include "hero/addon/mvEightWay.h"

namespace com::torvane::games {

namespace {

bool Centred(float v) {
    return v > -0.25f && v < 0.25f;
}

float UnitStep(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

}  // namespace

mv8WayType EightWayTypeExtension::Get8WayType(const Vector2& input) {
    const float x = input.x, y = input.y;
    // The squared length is compared, so this means a length below 0.00001.
    if (input.sqrMagnitude() < 1e-10f) return mv8WayType::None;
    if (x >= 0.5f) {
        if (y >= 0.5f) return mv8WayType::NorthEast;
        if (Centred(y)) return mv8WayType::East;
        if (y <= -0.5f) return mv8WayType::SouthEast;
    }
    if (y <= -0.5f && Centred(x)) return mv8WayType::South;
    if (x <= -0.5f) {
        if (y <= -0.5f) return mv8WayType::SouthWest;
        if (Centred(y)) return mv8WayType::West;
        if (y >= 0.5f) return mv8WayType::NorthWest;
    }
    if (y >= 0.5f && Centred(x)) return mv8WayType::North;
    // An input of (0.6, 0.3) ends here: 0.3 is neither centred nor a full diagonal.
    return mv8WayType::None;
}

mv8WayType EightWayTypeExtension::Get8WayType(const Vector3& input) {
    return Get8WayType(Vector2{input.x, input.z});
}

Vector2 EightWayTypeExtension::ClampInput(const Vector2& input) {
    // There is no dead zone: (0.1, -0.7) becomes (1, -1).
    return {UnitStep(input.x), UnitStep(input.y)};
}

Vector3 EightWayTypeExtension::ClampInput(const Vector3& input) {
    return {UnitStep(input.x), 0.0f, UnitStep(input.z)};
}

}  // namespace com::torvane::games
