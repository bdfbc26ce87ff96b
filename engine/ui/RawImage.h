// RawImage: a UI graphic showing a whole texture (or a part given by uvRect). Depends on
// Graphic and Texture.
#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

class RawImage final : public Graphic {
public:
    Texture* texture() const { return texture_.get(); }
    void texture(Texture* value) { texture_ = value; }
    Rect uvRect() const { return uvRect_; }
    void uvRect(const Rect& value) { uvRect_ = value; }
    // Sizes the rectangle to the texture's shown part.
    void SetNativeSize();

private:
    Ref<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};
