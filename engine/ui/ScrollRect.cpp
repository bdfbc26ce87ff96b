/*
 * Moves a content rectangle by its anchored position in answer to drags and the wheel. OnBeginDrag
 * records where the pointer and the content started, OnDrag places the content relative to that
 * start, and OnEndDrag pulls elastic content back. CalculateOffset supplies the correction that
 * brings content within bounds, and SetContentAnchoredPosition applies the axis locks. Drag events
 * do nothing to the content unless a drag was begun.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

void ScrollRect::Awake() {
    // viewport() falls back to this object's own rectangle.
    RectTransform::Ensure(gameObject());
}

void ScrollRect::OnDisable() {
    // After being enabled again, the view ignores drag events until a new OnBeginDrag.
    dragging_ = false;
}

RectTransform* ScrollRect::content() const {
    return content_.get();
}
void ScrollRect::content(RectTransform* value) {
    content_ = value;
}

RectTransform* ScrollRect::viewport() const {
    RectTransform* v = viewport_.get();
    return v ? v : RectTransform::Ensure(gameObject());
}
void ScrollRect::viewport(RectTransform* value) {
    viewport_ = value;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    RectTransform* c = content();
    RectTransform* view = viewport();
    if (!c || movementType_ == MovementType::Unrestricted) return Vector2::zero;
    // The content's corners in the viewport's space, moved by delta.
    Vector2 cmin{1e30f, 1e30f}, cmax{-1e30f, -1e30f};
    for (const Vector3& corner : c->GetWorldCorners()) {
        Vector3 p = view->transform()->InverseTransformPoint(corner);
        cmin = Vector2::Min(cmin, {p.x + delta.x, p.y + delta.y});
        cmax = Vector2::Max(cmax, {p.x + delta.x, p.y + delta.y});
    }
    Rect r = view->rect();
    Vector2 vmin = r.min(), vmax = r.max();
    Vector2 offset;
    for (int i = 0; i < 2; ++i) {
        // With a viewport from -50 to 50, content from -30 to 170 is larger and leaves a gap on
        // the left, so the offset is -20. Content from 40 to 60 is smaller and sticks out on the
        // right, so it is -10. An axis already within bounds keeps 0.
        if (cmax[i] - cmin[i] <= vmax[i] - vmin[i]) {
            // Smaller content stays inside the viewport.
            if (cmin[i] < vmin[i])
                offset[i] = vmin[i] - cmin[i];
            else if (cmax[i] > vmax[i])
                offset[i] = vmax[i] - cmax[i];
        } else {
            // Larger content keeps covering it.
            if (cmin[i] > vmin[i])
                offset[i] = vmin[i] - cmin[i];
            else if (cmax[i] < vmax[i])
                offset[i] = vmax[i] - cmax[i];
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    // Locked axes go back to their current value before clamping, so the bounds are checked for
    // the move that will really happen.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - current);
    if (position != current) c->anchoredPosition(position);
}

// The content has no velocity to stop here; subclasses may hook the moment of the press.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    RectTransform* c = content();
    if (!c) return;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewport(), eventData.position, eventData.pressEventCamera(), pointerStartLocal_);
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left ||
        !isActiveAndEnabled())
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            viewport(), eventData.position, eventData.pressEventCamera(), local))
        return;
    // Measured from the start of the drag, not from the last event, so content held back at an
    // edge follows the pointer again exactly where it left off, without drift.
    SetContentAnchoredPosition(contentStart_ + (local - pointerStartLocal_));
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
    RectTransform* c = content();
    if (c && movementType_ == MovementType::Elastic) {
        // The content is already in place, so a delta of zero asks how far it lies out of bounds
        // now. It is put back in one step.
        Vector2 offset = CalculateOffset(Vector2::zero);
        if (offset != Vector2::zero) c->anchoredPosition(c->anchoredPosition() + offset);
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content()) return;
    Vector2 delta = eventData.scrollDelta;
    // Up scrolls towards the top; a horizontal-only view takes the wheel as x.
    delta.y *= -1.0f;
    if (horizontal_ && !vertical_ && std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    if (vertical_ && !horizontal_ && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    Vector2 position = content()->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content is held in bounds here because SetContentAnchoredPosition corrects only the
    // Clamped type; a wheel step has no end event to pull it back later.
    if (movementType_ != MovementType::Unrestricted)
        position += CalculateOffset(position - content()->anchoredPosition());
    SetContentAnchoredPosition(position);
}
