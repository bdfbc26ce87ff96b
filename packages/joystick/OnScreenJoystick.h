// OnScreenJoystick: a touch stick on a UI rectangle. The finger's offset from the rectangle's
// centre, over half its size, gives a direction of length at most 1; lifting the finger (or a
// reset) returns it to 0. Sticks are found by name. Depends on engine/ui.
#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/EventHandlers.h"

class RectTransform;

class OnScreenJoystick final : public ScriptComponent,
                               public PointerDownHandler,
                               public DragHandler,
                               public PointerUpHandler {
public:
    // The name others look the stick up by.
    std::string joystickName = "Movement";
    // Share of the half size the finger must travel for full deflection (1: the edge).
    float handleRange = 1.0f;
    // Deflections shorter than this read 0.
    float deadZone = 0.0f;
    // Optional knob moved with the finger, within the stick's rectangle.
    Ref<RectTransform> handle;

    // The enabled stick of that name (the first one enabled), or none.
    static OnScreenJoystick* Find(const std::string& name);
    // Resets the stick of that name; false, with a warning, when there is none.
    static bool ResetJoystick(const std::string& name);

    float Horizontal() const { return direction_.x; }
    float Vertical() const { return direction_.y; }
    Vector2 Direction() const { return direction_; }
    // Back to 0; the finger holding the stick is ignored until it is lifted.
    void ResetJoystick();
    bool isHeld() const { return pointerId_ != kNoPointer; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    static constexpr int kNoPointer = -1000;
    void Follow(const PointerEventData& eventData);
    void Release();

    Vector2 direction_;
    int pointerId_ = kNoPointer;
    int ignoredPointer_ = kNoPointer;
};
