// RenderTexture: a texture that cameras and video players draw into (state only: its size,
// whether it is created, the colour it was last cleared to). Depends on engine/ui/Texture.h.
#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Texture.h"

class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depth = 24);

    int depth() const { return depth_; }
    // Allocates the texture (done at the first use otherwise); false for a zero size.
    bool Create();
    void Release() { created_ = false; }
    bool IsCreated() const { return created_; }
    // Clears the colour (and depth) buffer; the colour is kept for readers.
    void Clear(bool clearDepth, bool clearColor, const Color& backgroundColor);
    Color clearedColor() const { return clearedColor_; }

private:
    int depth_ = 24;
    bool created_ = false;
    Color clearedColor_ = Color::clear;
};
