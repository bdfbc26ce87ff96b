// WaypointArea: a path of waypoints for AI characters; each waypoint is an anchor transform
// with a radius inside which a walker picks its goal. Depends on TpcBehaviour.
#pragma once

#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "packages/tpc/TpcBehaviour.h"

namespace tpc {

struct Waypoint {
    Ref<Transform> anchor;
    float radius = 0.0f;
};

class WaypointArea : public TpcBehaviour {
public:
    std::vector<Waypoint> waypoints;

    // Waypoints whose anchor still exists.
    int Count() const;
    // The anchor's position of waypoint i (wrapped), or this object's position without any.
    Vector3 AnchorPosition(int index) const;
    // A random point within waypoint i's radius around its anchor, on the anchor's height.
    Vector3 RandomPointInside(int index) const;

private:
    const Waypoint* At(int index) const;
};

}  // namespace tpc
