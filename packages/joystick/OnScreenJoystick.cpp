/*
 * Follows one pointer from its press to its release and turns its place in the rectangle into a
 * direction and a knob offset. A reset while held drops the pointer but remembers its id, so its
 * further events move nothing until it is lifted. Enabled sticks sit in a shared list, in enabling
 * order, which the lookup by name searches.
 */
#include "packages/joystick/OnScreenJoystick.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

std::vector<Ref<OnScreenJoystick>>& Enabled() {
    static std::vector<Ref<OnScreenJoystick>> sticks;
    return sticks;
}

}  // namespace

OnScreenJoystick* OnScreenJoystick::Find(const std::string& name) {
    auto& sticks = Enabled();
    std::erase_if(sticks, [](const Ref<OnScreenJoystick>& s) { return !s.alive(); });
    for (const auto& s : sticks)
        if (s->joystickName == name) return s.get();
    return nullptr;
}

bool OnScreenJoystick::ResetJoystick(const std::string& name) {
    OnScreenJoystick* stick = Find(name);
    if (!stick) {
        Debug::LogWarning("OnScreenJoystick: no joystick named \"{}\"", name);
        return false;
    }
    stick->ResetJoystick();
    return true;
}

void OnScreenJoystick::ResetJoystick() {
    // Saved before Release, which overwrites the id. Another finger may take the stick meanwhile.
    if (isHeld()) ignoredPointer_ = pointerId_;
    Release();
}

void OnScreenJoystick::OnEnable() {
    Enabled().emplace_back(this);
}

void OnScreenJoystick::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<OnScreenJoystick>& s) { return s.get() == this; });
    ignoredPointer_ = kNoPointer;
    Release();
}

void OnScreenJoystick::OnPointerDown(PointerEventData& eventData) {
    // The finger that holds the stick keeps it; others are refused until it is released.
    if (isHeld() || eventData.pointerId == ignoredPointer_) return;
    pointerId_ = eventData.pointerId;
    Follow(eventData);
}

void OnScreenJoystick::OnDrag(PointerEventData& eventData) {
    if (eventData.pointerId == pointerId_) Follow(eventData);
}

void OnScreenJoystick::OnPointerUp(PointerEventData& eventData) {
    // Lifting ends the ignoring, so the next press with the same id works again.
    if (eventData.pointerId == ignoredPointer_) ignoredPointer_ = kNoPointer;
    if (eventData.pointerId == pointerId_) Release();
}

void OnScreenJoystick::Follow(const PointerEventData& eventData) {
    auto* rect = gameObject()->GetComponent<RectTransform>();
    Vector2 local;
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     rect, eventData.position, eventData.pressEventCamera(), local))
        return;
    Rect area = rect->rect();
    // A width of 200 with range 0.5 gives 50, so an offset of 25 reads 0.5.
    Vector2 half = area.size() * (0.5f * std::max(handleRange, 0.0f));
    Vector2 offset = local - area.center();
    // An axis without extent reads 0 instead of dividing by 0.
    Vector2 raw{half.x > 0.0f ? offset.x / half.x : 0.0f, half.y > 0.0f ? offset.y / half.y : 0.0f};
    // Limits the length, not each axis: a pull to (1, 1) reads about (0.71, 0.71).
    raw = Vector2::ClampMagnitude(raw, 1.0f);
    direction_ = raw.magnitude() < deadZone ? Vector2{} : raw;
    // Uses the raw value, so the knob still moves inside the dead zone while the direction reads
    // 0.
    if (RectTransform* knob = handle.get())
        knob->anchoredPosition(Vector2{raw.x * half.x, raw.y * half.y});
}

void OnScreenJoystick::Release() {
    pointerId_ = kNoPointer;
    direction_ = {};
    if (RectTransform* knob = handle.get()) knob->anchoredPosition(Vector2{});
}

namespace {
const ProcessReset::Entry kProcessReset{"OnScreenJoystick", [] { Enabled().clear(); }};
}  // namespace
