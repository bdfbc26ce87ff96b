// TrafficLane: one lane of the city traffic: points in driving order (world positions), open or
// closed (the last point leads back to the first), and the speed its cars drive at. Geometry
// only; the TrafficSystem drives the cars. Depends on engine/runtime and the math types.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/ScriptComponent.h"

class TrafficLane final : public ScriptComponent {
public:
    std::vector<Vector3> points;
    bool closed = false;
    float speed = 8.0f;  // units per second

    // The driven length: every segment, and the closing one when closed.
    float Length() const;
    // How far along the lane point `index` lies.
    float DistanceOf(int index) const;
    // The place `distance` along the lane (wrapped on a closed lane, held to the ends on an open
    // one) and the driving direction there (forward for a lane with fewer than two points).
    Vector3 PointAt(float distance, Vector3* direction = nullptr) const;
    // How far ahead `to` lies of `from` along the lane: wrapped on a closed lane, negative when
    // behind on an open one.
    float Ahead(float from, float to) const;
};
