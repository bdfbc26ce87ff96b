#include "app/src/EngineDriver.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"

namespace app {

namespace {
// Touch keys belong to the hero's key table, which this build does not have yet.
constexpr const char* kNoKeyTable =
    "touch keys are not available: this build has no touch key table";
constexpr const char* kNoUiInput = "UI input is not available: this build has no UI layer";
}  // namespace

std::string EngineDriver::Tap(const std::string& path) {
    return kNoUiInput;
}

std::string EngineDriver::KeyDown(const std::string& key) {
    return kNoKeyTable;
}

void EngineDriver::KeyUp(const std::string& key) {}

std::string EngineDriver::Drag(const std::string& path, double dx, double dy, double seconds) {
    return kNoUiInput;
}

void EngineDriver::SetBackground(bool inBackground) {
    Engine::SetApplicationPaused(inBackground);
}

bool EngineDriver::IsActive(const std::string& path) {
    return GameObject::Find(path) != nullptr;
}

std::string EngineDriver::ActiveScene() {
    return SceneManager::GetActiveScene().name();
}

}  // namespace app
