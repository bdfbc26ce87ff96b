// LineRenderer: a polyline of positions with widths and colours (state only, nothing drawn).
// Depends on engine/fx/Renderer.h and engine/math.
#pragma once

#include <vector>

#include "engine/fx/Renderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class LineRenderer final : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New positions are (0, 0, 0); negative counts are taken as 0.
    void positionCount(int count);
    // An index outside 0..positionCount-1 is refused with an error line.
    void SetPosition(int index, const Vector3& position);
    // (0, 0, 0) and an error line for an index outside the line.
    Vector3 GetPosition(int index) const;
    // Sets the count to the number of points given.
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    void startWidth(float value) { startWidth_ = value; }
    float endWidth() const { return endWidth_; }
    void endWidth(float value) { endWidth_ = value; }
    float widthMultiplier() const { return widthMultiplier_; }
    void widthMultiplier(float value) { widthMultiplier_ = value; }
    Color startColor() const { return startColor_; }
    void startColor(const Color& value) { startColor_ = value; }
    Color endColor() const { return endColor_; }
    void endColor(const Color& value) { endColor_ = value; }
    // Positions in world space (true) or in the object's space.
    bool useWorldSpace() const { return useWorldSpace_; }
    void useWorldSpace(bool value) { useWorldSpace_ = value; }
    bool loop() const { return loop_; }
    void loop(bool value) { loop_ = value; }

private:
    std::vector<Vector3> positions_;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white;
    Color endColor_ = Color::white;
    bool useWorldSpace_ = true;
    bool loop_ = false;
};
