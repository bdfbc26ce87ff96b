/*
 * Clamps the fill amount and fits the rectangle to its sprite's size.
 */
#include "engine/ui/Image.h"

#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"

void Image::fillAmount(float value) {
    fillAmount_ = MathUtil::Clamp01(value);
}

void Image::SetNativeSize() {
    Sprite* s = sprite();
    if (!s) return;
    RectTransform* rt = rectTransform();
    // Anchors set apart would add their span to sizeDelta, so they are joined first.
    rt->anchorMax(rt->anchorMin());
    rt->sizeDelta(s->rect().size());
}
