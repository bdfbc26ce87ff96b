// UiRects: the UI rectangles that code-built screens use again and again: one stretched over
// its parent and one placed at a position with a size. Depends on the engine UI.
#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/RectTransform.h"

namespace UiRects {

// Stretches the rectangle over its parent.
inline void Stretch(RectTransform* rect) {
    rect->anchorMin({0, 0});
    rect->anchorMax({1, 1});
    rect->sizeDelta({0, 0});
}

// A new rectangle stretched over its parent.
inline RectTransform* Stretched(const std::string& name, Transform* parent) {
    RectTransform* rect = RectTransform::Create(name, parent);
    Stretch(rect);
    return rect;
}

// A new rectangle of `size` at `position` from its anchors.
inline RectTransform* Placed(const std::string& name, Transform* parent, Vector2 position,
                             Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->anchoredPosition(position);
    rect->sizeDelta(size);
    return rect;
}

}  // namespace UiRects
