// Tween shortcuts for UI elements: anchored position and size of rectangles, image fill,
// colour and alpha of graphics (images, texts), canvas-group alpha, typed-in texts.
// Depends on engine/tween/Tweens.h and engine/ui (RectTransform, Graphic, Image, Text,
// CanvasGroup).
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Every shortcut targets the element it changes and starts with the default ease.
namespace Tweens {

using Vector2Tweener = std::shared_ptr<Tweener<Vector2>>;
using ColorTweener = std::shared_ptr<Tweener<Color>>;

Vector2Tweener AnchorPos(RectTransform* rt, const Vector2& to, float duration,
                         bool snapping = false);
std::shared_ptr<Tweener<float>> AnchorPosX(RectTransform* rt, float to, float duration,
                                           bool snapping = false);
std::shared_ptr<Tweener<float>> AnchorPosY(RectTransform* rt, float to, float duration,
                                           bool snapping = false);
Vector2Tweener SizeDelta(RectTransform* rt, const Vector2& to, float duration,
                         bool snapping = false);

// The image's fill amount (0 to 1).
std::shared_ptr<Tweener<float>> Fill(Image* image, float to, float duration);
// The colour of an image, raw image or text.
ColorTweener ColorTo(Graphic* graphic, const Color& to, float duration);
// Only the alpha of the colour; red, green and blue stay as they are.
std::shared_ptr<Tweener<float>> Fade(Graphic* graphic, float to, float duration);
std::shared_ptr<Tweener<float>> Fade(CanvasGroup* group, float to, float duration);

// Types `text` into the label letter by letter over `duration` (a speed in letters per second
// with SetSpeedBased). With the label's rich text on, markup tags appear whole and count as no
// letters. The label starts empty.
TweenPtr TypeText(Text* label, std::string text, float duration);

}  // namespace Tweens
