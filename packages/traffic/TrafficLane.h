// TrafficLane: one lane of the city traffic: points in driving order (world positions), open or
// closed (the last point leads back to the first), and the speed its cars drive at. Geometry
// only, worked out once when the points are set; the TrafficSystem drives the cars. Depends on
// engine/runtime and the math types.
#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/ScriptComponent.h"

class TrafficLane final : public ScriptComponent {
public:
    float speed = 8.0f;  // units per second

    void SetPoints(std::vector<Vector3> points, bool closed = false);
    const std::vector<Vector3>& points() const { return points_; }
    bool closed() const { return closed_; }

    // The driven length: every segment, and the closing one when closed.
    float Length() const { return along_.empty() ? 0.0f : along_.back(); }
    // How far along the lane point `index` lies.
    float DistanceOf(int index) const;
    // The place `distance` along the lane (wrapped on a closed lane, held to the ends on an open
    // one), the driving direction there and the rotation facing it (forward for a lane with
    // fewer than two points).
    Vector3 PointAt(float distance, Vector3* direction = nullptr,
                    Quaternion* facing = nullptr) const;
    // How far ahead `to` lies of `from` along the lane: wrapped on a closed lane, negative when
    // behind on an open one.
    float Ahead(float from, float to) const;

private:
    std::vector<Vector3> points_;
    bool closed_ = false;
    // Per segment (point i to the next): the distance along the lane at its end, its direction
    // and the rotation facing that way.
    std::vector<float> along_;
    std::vector<Vector3> directions_;
    std::vector<Quaternion> facings_;
};
