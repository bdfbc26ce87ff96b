// ScrollRect: a scroll view that moves its content rectangle with pointer drags (and the
// scroll wheel) along the enabled axes, inside its viewport. Its drag callbacks are virtual so
// a subclass can gate or extend them. Depends on the event interfaces and RectTransform.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/EventHandlers.h"

class RectTransform;

class ScrollRect : public ScriptComponent,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    // Unrestricted: the content goes anywhere. Clamped: it never leaves the viewport's
    // bounds. Elastic: it may be dragged out and is put back inside when the drag ends.
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* content() const;
    void content(RectTransform* value);
    // The visible area; its own rectangle when none is set.
    RectTransform* viewport() const;
    void viewport(RectTransform* value);
    bool horizontal() const { return horizontal_; }
    void horizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void vertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void movementType(MovementType value) { movementType_ = value; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void scrollSensitivity(float value) { scrollSensitivity_ = value; }
    // A drag is moving the content now.
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void Awake() override;
    void OnDisable() override;

protected:
    // Moves the content (only along the enabled axes; clamped when Clamped).
    void SetContentAnchoredPosition(Vector2 position);
    // How far the content must move to lie within the viewport's bounds.
    Vector2 CalculateOffset(Vector2 delta) const;

private:
    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float scrollSensitivity_ = 1.0f;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStart_;
};
