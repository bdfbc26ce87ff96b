// TrailRenderer: a trail of the positions its object passed through over the last `time`
// seconds while emitting (state only). Depends on engine/fx/Renderer.h and FxSystem.
#pragma once

#include <vector>

#include "engine/fx/FxSystem.h"
#include "engine/fx/Renderer.h"
#include "engine/math/Vector3.h"

class TrailRenderer final : public Renderer, public engine::detail::FxTicker {
public:
    // Seconds a point lasts.
    float time() const { return time_; }
    void time(float seconds) { time_ = seconds < 0.0f ? 0.0f : seconds; }
    // While emitting, each frame adds the object's position once it moved this far.
    bool emitting() const { return emitting_; }
    void emitting(bool value) { emitting_ = value; }
    float minVertexDistance() const { return minVertexDistance_; }
    void minVertexDistance(float value) { minVertexDistance_ = value; }
    float widthMultiplier() const { return widthMultiplier_; }
    void widthMultiplier(float value) { widthMultiplier_ = value; }

    // Removes every point.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // The point at `index` (oldest first); (0, 0, 0) outside the trail.
    Vector3 GetPosition(int index) const;

    void OnEnable() override;
    void FxAdvance(float scaledDt, float unscaledDt) override;

private:
    struct Point {
        Vector3 position;
        float age = 0.0f;
    };
    std::vector<Point> points_;
    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    float widthMultiplier_ = 1.0f;
    bool emitting_ = true;
};
