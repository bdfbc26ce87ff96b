#include "app/src/EngineDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/src/Scenario.h"
#include "engine/input/InputSimulator.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/system/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "hero/input/TouchKeyFeed.h"

namespace app {
namespace {

// Touch keys go to the gameplay scene's key table; other scenes have none.
constexpr const char* kNoKeyTable =
    "touch keys are not available: the scene has no touch key table";

// The key of a name of the scenario's list (which the scenario has already checked).
std::optional<GameInput::LISTKEY> KeyOf(const std::string& name) {
    const std::vector<std::string>& names = TouchKeyNames();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<GameInput::LISTKEY>(it - names.begin());
}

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

// A control that takes the pointer: an interactable selectable (a button, a toggle that is not
// on yet, a slider), or an event trigger that answers a press or a click (the HUD's hold
// buttons, which write their touch key on pointer down and clear it on pointer up).
bool TakesThePointer(GameObject* object) {
    if (auto* control = object->GetComponent<Selectable>()) {
        if (!control->isActiveAndEnabled() || !control->IsInteractable()) return false;
        auto* toggle = dynamic_cast<Toggle*>(control);
        return !toggle || !toggle->isOn();
    }
    auto* trigger = object->GetComponent<EventTrigger>();
    if (!trigger || !trigger->isActiveAndEnabled()) return false;
    for (const auto& entry : trigger->triggers) {
        switch (entry->eventID) {
            case EventTriggerType::PointerDown:
            case EventTriggerType::PointerUp:
            case EventTriggerType::PointerClick:
                return true;
            default:
                break;
        }
    }
    return false;
}

// On screen, visible through its canvas groups and not covered at its centre (where a tap
// lands), with a control that takes the pointer.
bool CanTap(GameObject* object) {
    Vector2 point;
    if (!InputSimulator::ScreenPointOf(object, point) || CanvasGroup::EffectiveAlpha(object) <= 0)
        return false;
    const GameObject* hit = TopmostAt(point);
    while (hit && hit != object) hit = hit->parentObject();
    return hit && TakesThePointer(object);
}

}  // namespace

std::string EngineDriver::Tap(const std::string& path) {
    std::string error;
    return InputSimulator::Tap(path, &error) ? "" : Problem(error);
}

// The key is written at the next frame's input point, after the UI's pointer events.
std::string EngineDriver::KeyDown(const std::string& key) {
    if (!TouchKeyFeed::HasTable()) return kNoKeyTable;
    std::optional<GameInput::LISTKEY> k = KeyOf(key);
    if (!k) return "\"" + key + "\" is not a touch key";
    TouchKeyFeed::Down(*k);
    return "";
}

void EngineDriver::KeyUp(const std::string& key) {
    if (std::optional<GameInput::LISTKEY> k = KeyOf(key)) TouchKeyFeed::Up(*k);
}

std::string EngineDriver::Drag(const std::string& path, double dx, double dy, double seconds) {
    std::string error;
    Vector2 delta(static_cast<float>(dx), static_cast<float>(dy));
    bool done = InputSimulator::Drag(path, delta, static_cast<float>(seconds), &error);
    return done ? "" : Problem(error);
}

std::string EngineDriver::DragAt(double x, double y, double dx, double dy, double seconds) {
    const int width = Screen::width(), height = Screen::height();
    if (x > width || y > height)
        return fmt::format("[{}, {}] lies outside the {} x {} screen", x, y, width, height);
    InputSimulator::DragAt(Vector2(static_cast<float>(x), static_cast<float>(y)),
                           Vector2(static_cast<float>(dx), static_cast<float>(dy)),
                           static_cast<float>(seconds));
    return "";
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
