#include "app/src/EngineDriver.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/src/Scenario.h"
#include "engine/input/InputSimulator.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneManager.h"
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

void EngineDriver::SetBackground(bool inBackground) {
    Engine::SetApplicationPaused(inBackground);
}

bool EngineDriver::IsActive(const std::string& path) {
    return InputSimulator::Find(path) != nullptr;
}

std::string EngineDriver::ActiveScene() {
    return SceneManager::GetActiveScene().name();
}

}  // namespace app
