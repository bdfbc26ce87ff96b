// Button: raises onClick when the pointer is pressed and released on it without dragging,
// while it is interactable. Depends on Selectable and BoundEvent.
#pragma once

#include "engine/ui/BoundEvent.h"
#include "engine/ui/Selectable.h"

class Button final : public Selectable, public PointerClickHandler {
public:
    using ButtonClickedEvent = BoundEvent<>;

    ButtonClickedEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Press();
};
