// Slider: a value between minValue and maxValue, set by code or by pressing and dragging
// along its rectangle; onValueChanged reports each change. Depends on Selectable and
// BoundEvent.
#pragma once

#include "engine/ui/BoundEvent.h"
#include "engine/ui/Selectable.h"

class Slider final : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using SliderEvent = BoundEvent<float>;

    SliderEvent onValueChanged;

    float minValue() const { return minValue_; }
    void minValue(float value);
    float maxValue() const { return maxValue_; }
    void maxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void wholeNumbers(bool value);
    Direction direction() const { return direction_; }
    void direction(Direction value) { direction_ = value; }
    // Clamped to the range (and rounded with wholeNumbers); raises onValueChanged when it
    // changed.
    float value() const { return value_; }
    void value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as 0 .. 1 within the range.
    float normalizedValue() const;
    void normalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateFromPointer(const PointerEventData& eventData);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.0f;
};
