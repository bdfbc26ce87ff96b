// The pointer event interfaces a component implements to receive events from the
// EventSystem. An event goes to the nearest object, from the one under the pointer up its
// parents, that has an enabled component implementing the interface; every such component on
// that object receives it. Depends on PointerEventData.
#pragma once

#include "engine/ui/PointerEventData.h"

class EventSystemHandler {
public:
    virtual ~EventSystemHandler() = default;
};

class PointerEnterHandler : public virtual EventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class PointerExitHandler : public virtual EventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class PointerDownHandler : public virtual EventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class PointerUpHandler : public virtual EventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class PointerClickHandler : public virtual EventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// Sent at the press to the object that will receive the drag, before any drag starts.
class InitializePotentialDragHandler : public virtual EventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class BeginDragHandler : public virtual EventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class DragHandler : public virtual EventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class EndDragHandler : public virtual EventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// Sent to the object under the pointer when a drag ends there.
class DropHandler : public virtual EventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class ScrollHandler : public virtual EventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
