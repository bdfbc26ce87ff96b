/*
 * Turns presses and drags into a value within the range. The pointer's screen position becomes a
 * fraction along the rectangle, then a value between the bounds, and finally reaches Set, through
 * which every change of the value passes. Set clamps, stores and notifies, so code and pointer
 * input obey the same limits.
 */
#include "engine/ui/Slider.h"

#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

float Slider::Clamp(float v) const {
    // The bounds are set separately and may be in reverse order: with minValue 10 and maxValue 1
    // the value is still held within 1 to 10.
    float c = MathUtil::Clamp(v, MathUtil::Min(minValue_, maxValue_),
                              MathUtil::Max(minValue_, maxValue_));
    return wholeNumbers_ ? MathUtil::Round(c) : c;
}

void Slider::Set(float v, bool notify) {
    float c = Clamp(v);
    if (c == value_) return;
    value_ = c;
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::minValue(float value) {
    minValue_ = value;
    // Reapplies the current value: raising the minimum from 0 to 2 moves a value of 0 to 2 and
    // raises onValueChanged.
    Set(value_, true);
}

void Slider::maxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::wholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    return MathUtil::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::normalizedValue(float v) {
    value(MathUtil::Lerp(minValue_, maxValue_, v));
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    RectTransform* rt = rectTransform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            rt, eventData.position, eventData.pressEventCamera(), local))
        return;
    Rect r = rt->rect();
    bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    float t = vertical ? MathUtil::InverseLerp(r.yMin(), r.yMax(), local.y)
                       : MathUtil::InverseLerp(r.xMin(), r.xMax(), local.x);
    // The fraction was measured from the left or bottom. A press at 0.25 with RightToLeft becomes
    // 0.75, or 7.5 on a 0 to 10 range.
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) t = 1.0f - t;
    normalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsActive() && IsInteractable()) UpdateFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsActive() && IsInteractable()) UpdateFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}
