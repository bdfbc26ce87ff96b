// A path through points for path tweens: straight segments or a Catmull-Rom curve, walked at
// even speed by arc length. Depends on engine/math/Vector3.h.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

enum class PathType { Linear, CatmullRom };

namespace engine::detail {

class TweenPath {
public:
    TweenPath() = default;
    // `points` are the waypoints in order, the first being where the path starts.
    TweenPath(std::vector<Vector3> points, PathType type);
    float Length() const { return length_; }
    // The point at `fraction` (0 to 1) of the path's length.
    Vector3 Evaluate(float fraction) const;

private:
    Vector3 Curve(int segment, float t) const;

    std::vector<Vector3> points_;
    PathType type_ = PathType::Linear;
    // Samples of the curve: segment parameter and the length covered up to it.
    struct Sample {
        int segment;
        float t;
        float length;
    };
    std::vector<Sample> samples_;
    float length_ = 0.0f;
};

}  // namespace engine::detail
