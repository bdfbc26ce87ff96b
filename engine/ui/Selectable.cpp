/*
 * Tracks two flags from pointer events, pressed and hovered, which the header's queries combine
 * with IsInteractable whenever they are asked. A press is recorded only while interaction is
 * allowed, but hover is recorded regardless, so a control enabled under a resting pointer
 * highlights without a new enter event. Disabling the component drops both flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void Selectable::Awake() {
    RectTransform::Ensure(gameObject());
    if (!targetGraphic_.alive()) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
}

void Selectable::interactable(bool value) {
    interactable_ = value;
    // Otherwise re-enabling interaction before the pointer comes up would show the old press
    // again.
    if (!value) pressed_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Selectable::targetGraphic() const {
    return targetGraphic_.get();
}
void Selectable::targetGraphic(Graphic* value) {
    targetGraphic_ = value;
}

RectTransform* Selectable::rectTransform() const {
    return RectTransform::Ensure(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}
