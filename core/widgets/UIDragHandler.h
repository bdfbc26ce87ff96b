// UIDragHandler: drags its rectangle with the pointer, the movement divided by the scale factor
// of the nearest canvas above it. AlphaHit: lets taps pass through pixels of its image whose
// alpha is below 0.1. Depends on engine/ui.
#pragma once

#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace VQ_Library::Common {

class UIDragHandler : public ScriptComponent,
                      public PointerDownHandler,
                      public BeginDragHandler,
                      public DragHandler,
                      public EndDragHandler {
public:
    void OnPointerDown(PointerEventData& eventData) override {}
    void OnBeginDrag(PointerEventData& eventData) override {}
    // Moves by the pointer's movement / the canvas's scale factor; a scale factor of 0 (or no
    // canvas) moves nothing.
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override {}

    Ref<RectTransform> rectTransform;
    Ref<Canvas> canvas;

protected:
    void Awake() override;
};

class AlphaHit : public ScriptComponent {
protected:
    void Awake() override;
};

}  // namespace VQ_Library::Common
