#include "packages/traffic/TrafficLane.h"

#include <cmath>

float TrafficLane::Length() const {
    const int n = static_cast<int>(points.size());
    if (n < 2) return 0.0f;
    float total = 0.0f;
    for (int i = 1; i < n; ++i) total += Vector3::Distance(points[i - 1], points[i]);
    if (closed) total += Vector3::Distance(points[n - 1], points[0]);
    return total;
}

float TrafficLane::DistanceOf(int index) const {
    float total = 0.0f;
    for (int i = 1; i <= index && i < static_cast<int>(points.size()); ++i)
        total += Vector3::Distance(points[i - 1], points[i]);
    return total;
}

Vector3 TrafficLane::PointAt(float distance, Vector3* direction) const {
    const int n = static_cast<int>(points.size());
    if (direction) *direction = Vector3::forward;
    if (n == 0) return Vector3::zero;
    if (n == 1) return points[0];
    const float length = Length();
    if (closed && length > 0.0f) {
        distance = std::fmod(distance, length);
        if (distance < 0.0f) distance += length;
    }
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const Vector3& a = points[i];
        const Vector3& b = points[(i + 1) % n];
        const float span = Vector3::Distance(a, b);
        if (direction && span > 0.0f) *direction = (b - a) / span;
        if (distance > span && i + 1 < segments) {
            distance -= span;
            continue;
        }
        return span > 0.0f ? Vector3::Lerp(a, b, distance / span) : b;
    }
    return points[n - 1];
}

float TrafficLane::Ahead(float from, float to) const {
    float d = to - from;
    if (!closed) return d;
    const float length = Length();
    if (length <= 0.0f) return 0.0f;
    d = std::fmod(d, length);
    return d < 0.0f ? d + length : d;
}
