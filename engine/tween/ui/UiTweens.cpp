/*
 * Builds tweens that read and write one property of a UI element. Most pass a getter and a setter
 * to ObjectTween, which yields a Tweener of the property's type. TypeText instead drives an
 * ActionTween, whose start, apply and distance functions share state through shared pointers.
 */
#include "engine/tween/ui/UiTweens.h"

#include <cmath>

#include "engine/runtime/Ref.h"
#include "engine/tween/ObjectTween.h"
#include "engine/tween/TextTyping.h"

using engine::detail::ObjectTween;
using engine::detail::TweenWorld;

namespace {

std::shared_ptr<Tweener<float>> AnchorAxis(RectTransform* rt, int axis, float to, float duration,
                                           bool snapping) {
    auto tw = ObjectTween<float>(
        rt, [axis](const RectTransform& r) { return r.anchoredPosition()[axis]; },
        [axis](RectTransform& r, const float& v) {
            // The position is read afresh at every update and only one axis replaced, so an
            // AnchorPosX and an AnchorPosY tween can run on the same rectangle without undoing
            // each other.
            Vector2 p = r.anchoredPosition();
            p[axis] = v;
            r.anchoredPosition(p);
        },
        to, duration);
    tw->SetSnapping(snapping);
    return tw;
}

}  // namespace

namespace Tweens {

Vector2Tweener AnchorPos(RectTransform* rt, const Vector2& to, float duration, bool snapping) {
    auto tw = ObjectTween<Vector2>(
        rt, [](const RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, const Vector2& v) { r.anchoredPosition(v); }, to, duration);
    tw->SetSnapping(snapping);
    return tw;
}

std::shared_ptr<Tweener<float>> AnchorPosX(RectTransform* rt, float to, float duration,
                                           bool snapping) {
    return AnchorAxis(rt, 0, to, duration, snapping);
}

std::shared_ptr<Tweener<float>> AnchorPosY(RectTransform* rt, float to, float duration,
                                           bool snapping) {
    return AnchorAxis(rt, 1, to, duration, snapping);
}

Vector2Tweener SizeDelta(RectTransform* rt, const Vector2& to, float duration, bool snapping) {
    auto tw = ObjectTween<Vector2>(
        rt, [](const RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, const Vector2& v) { r.sizeDelta(v); }, to, duration);
    tw->SetSnapping(snapping);
    return tw;
}

std::shared_ptr<Tweener<float>> Fill(Image* image, float to, float duration) {
    return ObjectTween<float>(
        image, [](const Image& i) { return i.fillAmount(); },
        [](Image& i, const float& v) { i.fillAmount(v); }, to, duration);
}

ColorTweener ColorTo(Graphic* graphic, const Color& to, float duration) {
    return ObjectTween<Color>(
        graphic, [](const Graphic& g) { return g.color(); },
        [](Graphic& g, const Color& v) { g.color(v); }, to, duration);
}

std::shared_ptr<Tweener<float>> Fade(Graphic* graphic, float to, float duration) {
    return ObjectTween<float>(
        graphic, [](const Graphic& g) { return g.color().a; },
        [](Graphic& g, const float& v) {
            // Takes the present colour each time, so red, green and blue set elsewhere during the
            // fade are kept. A ColorTo on the same graphic writes alpha as well, and whichever
            // updates later in the frame wins.
            Color c = g.color();
            c.a = v;
            g.color(c);
        },
        to, duration);
}

std::shared_ptr<Tweener<float>> Fade(CanvasGroup* group, float to, float duration) {
    return ObjectTween<float>(
        group, [](const CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, const float& v) { g.alpha(v); }, to, duration);
}

TweenPtr TypeText(Text* label, std::string text, float duration) {
    // A null label still yields a tween, so callers can chain on the result; the start function
    // below then returns false, which cancels it.
    if (!label) TweenWorld::Warn("a text tween was given no label");
    // The functions below outlive this call, so they look the label up through the Ref each time
    // and do nothing if it is gone.
    Ref<Text> ref(label);
    // Rich-text mode and the visible length, both taken when the tween starts.
    auto rich = std::make_shared<bool>(true);
    // Shared because separate functions use it: the start function writes the count and the apply
    // function reads it at every update.
    auto total = std::make_shared<int>(0);
    auto full = std::make_shared<std::string>(std::move(text));
    auto tw = Tweens::Run(std::make_shared<ActionTween>(
        duration, kDefaultEase,
        [ref, rich, total, full](float x, int) {
            Text* t = ref.get();
            if (!t) return;
            // Only whole letters show: half of 5 letters is 2.5, so 2 appear. The small addition
            // keeps a product that falls just short through float rounding, such as 6.99999, from
            // losing its seventh letter.
            int shown = static_cast<int>(std::floor(x * *total + 1e-4f));
            t->text(engine::detail::TypedPrefix(*full, shown, *rich));
        },
        [ref, rich, total, full] {
            Text* t = ref.get();
            if (!t) return false;
            *rich = t->richText();
            *total = engine::detail::VisibleCharacterCount(*full, *rich);
            return true;
        },
        [ref, full] {
            Text* t = ref.get();
            // Counts the letters itself because `total` stays 0 until the tween starts. As the
            // distance is in letters, 20 letters at a speed of 10 take 2 seconds.
            return static_cast<float>(
                engine::detail::VisibleCharacterCount(*full, t ? t->richText() : true));
        }));
    // Makes the tween visible to KillByTarget and IsTweening for this label.
    tw->SetTarget(label);
    return tw;
}

}  // namespace Tweens
