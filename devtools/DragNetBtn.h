// The floating button that opens the debug panel: drags inside its area, comes to rest on the
// area's top edge, and opens the panel on a click that did not end a drag.
// Depends on the engine UI's pointer events and rectangles.
#pragma once

#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/EventHandlers.h"

class GameObject;
class RectTransform;

namespace VQ_Library::DEBUG {

class DragNetBtn final : public ScriptComponent,
                         public DragHandler,
                         public BeginDragHandler,
                         public EndDragHandler,
                         public PointerClickHandler {
public:
    Ref<RectTransform> rectTransform;  // its own rectangle (taken when created if unset)
    Ref<RectTransform> dragArea;
    Ref<GameObject> debugPanel;
    bool isDrag = false;

    void OnDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Awake() override;
};

}  // namespace VQ_Library::DEBUG
