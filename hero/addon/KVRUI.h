// The add-on's UI helpers: KVRUI (sprites, colours and transparency of images and texts; each
// call does nothing without its graphic) and mvScrollRect (a scroll view whose dragging can be
// switched off). Depends on engine/ui.
#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace com::torvane::games {

class KVRUI {
public:
    static void SetSprite(Image* image, Sprite* sprite);
    // Sets the sprite and the alpha, keeping the colour.
    static void SetSprite(Image* image, Sprite* sprite, float alpha);
    // Sets the sprite and the colour with the given alpha.
    static void SetSprite(Image* image, Sprite* sprite, const Color& color, float alpha);
    // Removes the sprite and makes the image fully transparent.
    static void ClearSprite(Image* image);
    // Change the alpha (images only when it differs).
    static void SetAlpha(Image* image, float alpha);
    static void SetAlpha(RawImage* image, float alpha);
    static void SetAlpha(Text* text, float alpha);
    static void SetColor(Image* image, const Color& color);
    static void SetColor(Text* text, const Color& color);
};

class mvScrollRect : public ScrollRect {
public:
    // While false a drag that starts does not reach the scroll view (the content stays).
    bool useDrag = true;

    void OnBeginDrag(PointerEventData& eventData) override;
};

}  // namespace com::torvane::games
