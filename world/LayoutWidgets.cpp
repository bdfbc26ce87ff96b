/*
 * Holds small widgets that share no state: opening a link, turning a model by drag, and a spring
 * that moves only when its Step is called.
 */
#include "world/LayoutWidgets.h"

#include "engine/input/Input.h"
#include "engine/runtime/Transform.h"
#include "engine/system/Application.h"
#include "engine/ui/PointerEventData.h"

void GotoUrl::DefineClass(ClassDefinition<GotoUrl>& c) {
    c.Method("GoTuUrl", &GotoUrl::GoTuUrl);
}

void GotoUrl::GoTuUrl(const std::string& url) {
    Application::OpenURL(url);
}

void RotateAround::OnPointerDown(PointerEventData&) {
    held_ = true;
}

void RotateAround::OnPointerUp(PointerEventData&) {
    held_ = false;
}

void RotateAround::OnDrag(PointerEventData& eventData) {
    if (!held_) return;
    // World axes keep the drag directions the same however far the model has already turned.
    transform()->Rotate(Vector3::right, eventData.delta.y * rate, Space::World);
    transform()->Rotate(Vector3::up, -eventData.delta.x * rate, Space::World);
}

void RotateAround::Update() {
    if (cam) cam->fieldOfView(cam->fieldOfView() + Input::mouseScrollDelta().y);
}

void Spring::Step(float dt) {
    // Velocity changes first and the new velocity moves the value. From rest with strength 10,
    // damper 0, target 1 and dt 0.1, velocity becomes 1 and value 0.1.
    velocity += (strength * (target - value) - damper * velocity) * dt;
    value += velocity * dt;
}

void Spring::Reset() {
    velocity = 0.0f;
    value = 0.0f;
}
