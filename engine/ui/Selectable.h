// Selectable: the base of controls the pointer operates (buttons, toggles, sliders, input
// fields). A control acts only while it is interactable and every canvas group above it
// allows interaction. Depends on the object model, CanvasGroup and the event interfaces.
#pragma once

#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/EventHandlers.h"

class Graphic;
class RectTransform;

class Selectable : public ScriptComponent,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool interactable() const { return interactable_; }
    void interactable(bool value);
    // Interactable itself and allowed by the canvas groups above it.
    bool IsInteractable() const;
    // Enabled on an active object.
    bool IsActive() const { return isActiveAndEnabled(); }
    // The pointer went down on it and has not come up (while interactable).
    bool IsPressed() const { return pressed_ && IsInteractable(); }
    // The pointer is over it.
    bool IsHighlighted() const { return hovered_ && IsInteractable(); }
    Graphic* targetGraphic() const;
    void targetGraphic(Graphic* value);
    RectTransform* rectTransform() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void Awake() override;
    void OnDisable() override;

protected:
    Selectable() = default;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    Ref<Graphic> targetGraphic_;
};
