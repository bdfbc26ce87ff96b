// EventTrigger: per-event lists of listeners on one object (pointer down, up, click, drags,
// drop, scroll, enter, exit), wired by layouts like a button's click. It receives every kind
// of pointer event, so the object stops their bubbling to its parents. Depends on the event
// interfaces and BoundEvent.
#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/BoundEvent.h"
#include "engine/ui/EventHandlers.h"

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
};

class EventTrigger : public ScriptComponent,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public ScrollHandler {
public:
    using TriggerEvent = BoundEvent<BaseEventData*>;
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    // Entries run in list order; several may share an event.
    std::vector<std::unique_ptr<Entry>> triggers;
    // Appends an entry for that event and returns its listener list.
    TriggerEvent& Add(EventTriggerType eventID);

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrop(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    void Raise(EventTriggerType id, BaseEventData& eventData);
};
