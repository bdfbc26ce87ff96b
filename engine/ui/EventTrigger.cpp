/*
 * Forwards pointer events to the listeners registered for their type. Every handler goes through
 * Raise, which walks triggers in list order and invokes the callbacks whose eventID matches. Each
 * gets a pointer to the same event object, so a later listener sees what an earlier one changed in
 * it.
 */
#include "engine/ui/EventTrigger.h"

EventTrigger::TriggerEvent& EventTrigger::Add(EventTriggerType eventID) {
    // Each entry has its own heap allocation, so the returned reference stays valid when the list
    // grows and moves its pointers.
    triggers.push_back(std::make_unique<Entry>());
    triggers.back()->eventID = eventID;
    return triggers.back()->callback;
}

void EventTrigger::Raise(EventTriggerType id, BaseEventData& eventData) {
    // Listeners may add entries while they run; those wait for the next event.
    const size_t n = triggers.size();
    // The size is read again on every pass because a listener may also shrink the list; empty
    // slots are skipped.
    for (size_t i = 0; i < n && i < triggers.size(); ++i) {
        if (triggers[i] && triggers[i]->eventID == id) triggers[i]->callback.Invoke(&eventData);
    }
}

void EventTrigger::OnPointerEnter(PointerEventData& e) {
    Raise(EventTriggerType::PointerEnter, e);
}
void EventTrigger::OnPointerExit(PointerEventData& e) {
    Raise(EventTriggerType::PointerExit, e);
}
void EventTrigger::OnPointerDown(PointerEventData& e) {
    Raise(EventTriggerType::PointerDown, e);
}
void EventTrigger::OnPointerUp(PointerEventData& e) {
    Raise(EventTriggerType::PointerUp, e);
}
void EventTrigger::OnPointerClick(PointerEventData& e) {
    Raise(EventTriggerType::PointerClick, e);
}
void EventTrigger::OnInitializePotentialDrag(PointerEventData& e) {
    Raise(EventTriggerType::InitializePotentialDrag, e);
}
void EventTrigger::OnBeginDrag(PointerEventData& e) {
    Raise(EventTriggerType::BeginDrag, e);
}
void EventTrigger::OnDrag(PointerEventData& e) {
    Raise(EventTriggerType::Drag, e);
}
void EventTrigger::OnEndDrag(PointerEventData& e) {
    Raise(EventTriggerType::EndDrag, e);
}
void EventTrigger::OnDrop(PointerEventData& e) {
    Raise(EventTriggerType::Drop, e);
}
void EventTrigger::OnScroll(PointerEventData& e) {
    Raise(EventTriggerType::Scroll, e);
}
