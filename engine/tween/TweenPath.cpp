/*
 * Measures the path once, in the constructor, and answers position queries from that table
 * afterwards. The constructor walks the points through Curve and records a running length per
 * sample. Evaluate turns a fraction into a length, finds the two samples around it by binary
 * search and calls Curve again with the parameter in between. Nothing changes after construction.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine::detail {

namespace {
// Applies to curved segments only; a straight one needs just its end. More samples make the speed
// more even but cost memory and set-up time.
constexpr int kSamplesPerSegment = 16;
}

TweenPath::TweenPath(std::vector<Vector3> points, PathType type)
    : points_(std::move(points)), type_(type) {
    if (points_.empty()) return;
    int segments = static_cast<int>(points_.size()) - 1;
    int steps = type_ == PathType::Linear ? 1 : kSamplesPerSegment;
    // This zero-length sample gives Evaluate a predecessor for every later one. A single point
    // produces no other sample.
    samples_.push_back({0, 0.0f, 0.0f});
    Vector3 previous = points_.front();
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= steps; ++k) {
            float t = static_cast<float>(k) / steps;
            Vector3 p = Curve(s, t);
            length_ += Vector3::Distance(previous, p);
            samples_.push_back({s, t, length_});
            previous = p;
        }
    }
}

Vector3 TweenPath::Curve(int segment, float t) const {
    int last = static_cast<int>(points_.size()) - 1;
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[std::min(segment + 1, last)];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
    // The ends act as their own outer control points.
    const Vector3& p0 = points_[std::max(segment - 1, 0)];
    const Vector3& p3 = points_[std::min(segment + 2, last)];
    float t2 = t * t, t3 = t2 * t;
    // At t = 0 this yields p1 and at t = 1 it yields p2, so the curve passes through the waypoints
    // and neighbouring segments meet.
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 TweenPath::Evaluate(float fraction) const {
    if (points_.empty()) return Vector3::zero;
    if (samples_.size() < 2 || length_ <= 0.0f)
        return fraction <= 0.0f ? points_.front() : points_.back();
    float target = std::clamp(fraction, 0.0f, 1.0f) * length_;
    // The search skips the first sample so that `it - 1` is valid even for a target of 0.
    auto it = std::lower_bound(samples_.begin() + 1, samples_.end(), target,
                               [](const Sample& s, float l) { return s.length < l; });
    if (it == samples_.end()) return points_.back();
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    float span = b.length - a.length;
    // The span is zero when waypoints coincide; u = 1 then avoids dividing by it.
    float u = span > 0.0f ? (target - a.length) / span : 1.0f;
    // Between two samples of one segment, interpolate the parameter; across a segment start
    // the earlier sample ends the previous segment (t = 1).
    float ta = a.segment == b.segment ? a.t : 0.0f;
    // Straight segments of lengths 3 and 4 give samples at 0, 3 and 7. Fraction 0.5 means length
    // 3.5, so u = 0.5 / 4 = 0.125, and ta is 0 because a ends segment 0: the result is Curve(1,
    // 0.125).
    return Curve(b.segment, ta + (b.t - ta) * u);
}

}  // namespace engine::detail
