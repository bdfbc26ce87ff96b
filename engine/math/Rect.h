// Axis-aligned 2D rectangle given by position (minimum corner) and size.
// Depends on Vector2.
#pragma once

#include "engine/math/MathUtil.h"
#include "engine/math/Vector2.h"

// Stores a rectangle as one corner plus a size and derives edges, corners and centre from them on
// request. Either size may be negative: the edge getters sort x and x + width, so the containment
// and overlap tests still see ordered edges. Setting the position or centre leaves the size alone,
// and setting the size leaves x and y fixed.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static Rect zero() { return {}; }
    // Stores differences: edges 2, 3, 10, 7 become x 2, y 3, width 8, height 4.
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    // With x 5 and width -3 the edges are 2 and 5.
    float xMin() const { return MathUtil::Min(x, x + width); }
    float xMax() const { return MathUtil::Max(x, x + width); }
    float yMin() const { return MathUtil::Min(y, y + height); }
    float yMax() const { return MathUtil::Max(y, y + height); }
    void SetPosition(Vector2 p) { x = p.x, y = p.y; }
    void SetSize(Vector2 s) { width = s.x, height = s.y; }
    // Uses the current size, so a new size must be set before the centre.
    void SetCenter(Vector2 c) { x = c.x - width / 2.0f, y = c.y - height / 2.0f; }

    // Minimum edges inclusive, maximum edges exclusive.
    bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }
    // Normalized coordinates (0..1 inside) of a point.
    static Vector2 PointToNormalized(const Rect& r, Vector2 p) {
        return {MathUtil::InverseLerp(r.x, r.xMax(), p.x),
                MathUtil::InverseLerp(r.y, r.yMax(), p.y)};
    }
    static Vector2 NormalizedToPoint(const Rect& r, Vector2 n) {
        return {MathUtil::Lerp(r.x, r.xMax(), n.x), MathUtil::Lerp(r.y, r.yMax(), n.y)};
    }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
