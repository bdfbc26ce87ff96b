// The eight compass directions of a movement input (x east, y or z north) and the input
// reduced to unit steps per axis. Depends on the engine's vectors.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace com::torvane::games {

enum class mv8WayType {
    None = 0,
    NorthEast = 1,
    East = 2,
    SouthEast = 3,
    South = 4,
    SouthWest = 5,
    West = 6,
    NorthWest = 7,
    North = 8
};

class EightWayTypeExtension {
public:
    // The direction of the input: a diagonal needs both axes at 0.5 or more (in size), a
    // straight direction its axis at 0.5 or more and the other below 0.25. None for a zero
    // input and for the bands between the directions.
    static mv8WayType Get8WayType(const Vector2& input);
    // The same over x and z.
    static mv8WayType Get8WayType(const Vector3& input);
    // Each axis becomes 1 when positive, -1 when negative and stays 0 at zero.
    static Vector2 ClampInput(const Vector2& input);
    // The same over x and z; y is 0.
    static Vector3 ClampInput(const Vector3& input);
};

}  // namespace com::torvane::games
