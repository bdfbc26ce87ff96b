// Image: a UI graphic showing a sprite, drawn simple, sliced, tiled or filled (fillAmount).
// Depends on Graphic and Sprite.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

class Image final : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };

    Sprite* sprite() const { return sprite_.get(); }
    void sprite(Sprite* value) { sprite_ = value; }
    Type type() const { return type_; }
    void type(Type value) { type_ = value; }
    FillMethod fillMethod() const { return fillMethod_; }
    void fillMethod(FillMethod value) { fillMethod_ = value; }
    int fillOrigin() const { return fillOrigin_; }
    void fillOrigin(int value) { fillOrigin_ = value; }
    bool fillClockwise() const { return fillClockwise_; }
    void fillClockwise(bool value) { fillClockwise_ = value; }
    // 0 .. 1 (values outside are clamped); how much of a filled image shows.
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float value);
    bool preserveAspect() const { return preserveAspect_; }
    void preserveAspect(bool value) { preserveAspect_ = value; }
    // Pointer hits on pixels whose alpha is below the threshold pass through. Sprites carry
    // no pixels here, so every hit inside the rectangle counts.
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void alphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }
    // Sizes the rectangle to the sprite's size.
    void SetNativeSize();

private:
    Ref<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
    float alphaHitTestMinimumThreshold_ = 0.0f;
};
