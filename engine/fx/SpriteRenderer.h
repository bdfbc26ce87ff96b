// SpriteRenderer: shows a sprite tinted by a colour (state only). Depends on engine/fx/Renderer.h
// and engine/ui/Sprite.h.
#pragma once

#include "engine/fx/Renderer.h"
#include "engine/math/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Sprite.h"

class SpriteRenderer final : public Renderer {
public:
    Sprite* sprite() const { return sprite_.get(); }
    void sprite(Sprite* value) { sprite_ = value; }
    Color color() const { return color_; }
    void color(const Color& value) { color_ = value; }
    bool flipX() const { return flipX_; }
    void flipX(bool value) { flipX_ = value; }
    bool flipY() const { return flipY_; }
    void flipY(bool value) { flipY_ = value; }

private:
    Ref<Sprite> sprite_;
    Color color_ = Color::white;
    bool flipX_ = false;
    bool flipY_ = false;
};
