#include "app/src/EngineDriver.h"

#include <vector>

#include "engine/input/InputSimulator.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"

namespace app {
namespace {

// Touch keys belong to the hero's key table, which this build does not have yet.
constexpr const char* kNoKeyTable =
    "touch keys are not available: this build has no touch key table";

// The input layer's messages carry its own tag; the step already says what failed.
std::string Problem(std::string error) {
    const std::string tag = "InputSimulator: ";
    if (error.rfind(tag, 0) == 0) error.erase(0, tag.size());
    return error.empty() ? "the input was refused" : error;
}

// What a finger put on the point would touch first; none without an event system.
GameObject* TopmostAt(Vector2 point) {
    EventSystem* events = EventSystem::current();
    if (!events) return nullptr;
    std::vector<RaycastResult> hits = events->RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

// On screen, visible through its canvas groups and not covered at its centre (where a tap
// lands), with a control that takes the pointer, and not a toggle that is on already.
bool CanTap(GameObject* object) {
    Vector2 point;
    if (!InputSimulator::ScreenPointOf(object, point) || CanvasGroup::EffectiveAlpha(object) <= 0)
        return false;
    const GameObject* hit = TopmostAt(point);
    while (hit && hit != object) hit = hit->parentObject();
    if (!hit) return false;
    auto* control = object->GetComponent<Selectable>();
    if (!control || !control->isActiveAndEnabled() || !control->IsInteractable()) return false;
    auto* toggle = dynamic_cast<Toggle*>(control);
    return !toggle || !toggle->isOn();
}

}  // namespace

std::string EngineDriver::Tap(const std::string& path) {
    std::string error;
    return InputSimulator::Tap(path, &error) ? "" : Problem(error);
}

std::string EngineDriver::KeyDown(const std::string& key) {
    return kNoKeyTable;
}

void EngineDriver::KeyUp(const std::string& key) {}

std::string EngineDriver::Drag(const std::string& path, double dx, double dy, double seconds) {
    std::string error;
    Vector2 delta(static_cast<float>(dx), static_cast<float>(dy));
    bool done = InputSimulator::Drag(path, delta, static_cast<float>(seconds), &error);
    return done ? "" : Problem(error);
}

void EngineDriver::SetBackground(bool inBackground) {
    Engine::SetApplicationPaused(inBackground);
}

bool EngineDriver::IsActive(const std::string& path) {
    return InputSimulator::Find(path) != nullptr;
}

std::optional<std::string> EngineDriver::Tappable(const std::string& path) {
    for (GameObject* object : InputSimulator::FindAll(path))
        if (CanTap(object)) return InputSimulator::PathOf(object);
    return std::nullopt;
}

std::string EngineDriver::ActiveScene() {
    return SceneManager::GetActiveScene().name();
}

}  // namespace app
