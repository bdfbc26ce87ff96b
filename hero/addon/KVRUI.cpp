/*
 * Small static setters for UI graphics that return early on a null graphic, plus a scroll view
 * that can refuse drags. Alpha changes go through WithAlpha, which reads the whole colour,
 * replaces its alpha and writes it back, so red, green and blue survive.
 */
#include "hero/addon/KVRUI.h"

namespace com::torvane::games {

namespace {

void WithAlpha(Graphic& graphic, float alpha) {
    Color c = graphic.color();
    c.a = alpha;
    graphic.color(c);
}

void ChangeAlpha(Graphic* graphic, float alpha) {
    // The comparison is exact; an equal alpha skips the colour write altogether.
    if (graphic && graphic->color().a != alpha) WithAlpha(*graphic, alpha);
}

}  // namespace

void KVRUI::SetSprite(Image* image, Sprite* sprite) {
    if (!image) return;
    image->sprite(sprite);
}

void KVRUI::SetSprite(Image* image, Sprite* sprite, float alpha) {
    if (!image) return;
    image->sprite(sprite);
    WithAlpha(*image, alpha);
}

void KVRUI::SetSprite(Image* image, Sprite* sprite, const Color& color, float alpha) {
    if (!image) return;
    image->sprite(sprite);
    // The alpha inside color is dropped in favour of the separate argument.
    image->color(Color{color.r, color.g, color.b, alpha});
}

void KVRUI::ClearSprite(Image* image) {
    if (!image) return;
    image->sprite(nullptr);
    WithAlpha(*image, 0.0f);
}

void KVRUI::SetAlpha(Image* image, float alpha) {
    ChangeAlpha(image, alpha);
}

void KVRUI::SetAlpha(RawImage* image, float alpha) {
    ChangeAlpha(image, alpha);
}

void KVRUI::SetAlpha(Text* text, float alpha) {
    if (!text) return;
    WithAlpha(*text, alpha);
}

void KVRUI::SetColor(Image* image, const Color& color) {
    if (!image) return;
    image->color(color);
}

void KVRUI::SetColor(Text* text, const Color& color) {
    if (!text) return;
    text->color(color);
}

void mvScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // The flag is read only here, when a drag begins.
    if (!useDrag) return;
    ScrollRect::OnBeginDrag(eventData);
}

}  // namespace com::torvane::games
