// Sprite: a named picture for UI images and sprite renderers: a rectangle of a texture (or
// just a size when it has no texture) and a pivot. Depends on Texture and math.
#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Texture.h"

class Sprite final : public Object {
public:
    Sprite() = default;
    // A sprite of that size in pixels without a texture.
    Sprite(std::string name, float width, float height)
        : Object(std::move(name)), rect_(0.0f, 0.0f, width, height) {}
    // A sprite over `rect` of `texture`; `pivot` is normalized (0..1) within the rectangle.
    Sprite(std::string name, Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f)
        : Object(std::move(name)),
          texture_(texture),
          rect_(rect),
          pivot_(pivot),
          pixelsPerUnit_(pixelsPerUnit) {}

    Texture2D* texture() const { return texture_.get(); }
    Rect rect() const { return rect_; }
    // Pivot in pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
};
