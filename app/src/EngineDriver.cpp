#include "app/src/EngineDriver.h"

#include "engine/input/InputSimulator.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneManager.h"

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

std::string EngineDriver::ActiveScene() {
    return SceneManager::GetActiveScene().name();
}

}  // namespace app
