/*
 * Turns a lane's points into running distances, directions and rotations, one entry per segment,
 * so that later queries need no square roots or rotation building. SetPoints rebuilds all three
 * lists together, and they stay empty below two points, which the queries test through along_ or
 * Length.
 */
#include "packages/traffic/TrafficLane.h"

#include <algorithm>
#include <cmath>

void TrafficLane::SetPoints(std::vector<Vector3> points, bool closed) {
    points_ = std::move(points);
    closed_ = closed;
    along_.clear();
    directions_.clear();
    facings_.clear();
    const int n = static_cast<int>(points_.size());
    if (n < 2) return;
    // A closed lane has one more segment, from the last point back to the first through the modulo
    // below.
    const int segments = closed_ ? n : n - 1;
    float total = 0.0f;
    Vector3 direction = Vector3::forward;
    for (int i = 0; i < segments; ++i) {
        const Vector3 way = points_[(i + 1) % n] - points_[i];
        const float span = way.magnitude();
        // A segment of no length keeps the way of the one before.
        if (span > 0.0f) direction = way / span;
        total += span;
        along_.push_back(total);
        directions_.push_back(direction);
        facings_.push_back(Quaternion::LookRotation(direction));
    }
}

float TrafficLane::DistanceOf(int index) const {
    if (index <= 0 || along_.empty()) return 0.0f;
    // Point i starts where segment i - 1 ends: segments of 10 and 5 store {10, 15}, so point 1
    // lies at 10. Larger indices give the full length.
    return along_[std::min(index, static_cast<int>(along_.size())) - 1];
}

Vector3 TrafficLane::PointAt(float distance, Vector3* direction, Quaternion* facing) const {
    if (along_.empty()) {
        if (direction) *direction = Vector3::forward;
        if (facing) *facing = Quaternion::identity;
        return points_.empty() ? Vector3::zero : points_[0];
    }
    const float length = Length();
    if (closed_ && length > 0.0f) {
        // fmod keeps the sign, so a negative rest is lifted by one lap: -30 on a lane of 100
        // becomes 70.
        distance = std::fmod(distance, length);
        if (distance < 0.0f) distance += length;
    }
    const int segments = static_cast<int>(along_.size());
    int i = 0;
    while (i + 1 < segments && distance > along_[i]) ++i;
    if (direction) *direction = directions_[i];
    if (facing) *facing = facings_[i];
    const Vector3& from = points_[i];
    const Vector3& to = points_[(i + 1) % points_.size()];
    const float start = i == 0 ? 0.0f : along_[i - 1];
    const float span = along_[i] - start;
    // A segment of no length would divide by zero, so its end point is returned.
    return span > 0.0f ? Vector3::Lerp(from, to, (distance - start) / span) : to;
}

float TrafficLane::Ahead(float from, float to) const {
    const float d = to - from;
    const float length = Length();
    if (!closed_ || length <= 0.0f) return closed_ ? 0.0f : d;
    // On a closed lane of 100, from 90 to 10 is -80, which wraps to 20 ahead.
    const float wrapped = std::fmod(d, length);
    return wrapped < 0.0f ? wrapped + length : wrapped;
}
