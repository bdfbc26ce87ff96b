/*
 * Tracks a render target as state only: Create succeeds when both sides are above 0, and Clear
 * creates the texture on demand before it records the colour.
 */
#include "engine/fx/RenderTexture.h"

#include <algorithm>

RenderTexture::RenderTexture(int width, int height, int depth)
    : Texture("", std::max(0, width), std::max(0, height)), depth_(depth) {}

bool RenderTexture::Create() {
    created_ = width() > 0 && height() > 0;
    return created_;
}

void RenderTexture::Clear(bool clearDepth, bool clearColor, const Color& backgroundColor) {
    (void)clearDepth;  // no depth buffer is kept
    if (!created_) Create();
    if (clearColor) clearedColor_ = backgroundColor;
}
