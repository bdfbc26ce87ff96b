/*
 * Collapses the anchors to one point, so that the size delta alone sets the rectangle's width and
 * height.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

void RawImage::SetNativeSize() {
    Texture* t = texture();
    if (!t) return;
    RectTransform* rt = rectTransform();
    rt->anchorMax(rt->anchorMin());
    rt->sizeDelta({static_cast<float>(t->width()) * uvRect_.width,
                   static_cast<float>(t->height()) * uvRect_.height});
}
