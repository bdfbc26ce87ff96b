/*
 * Passes each line unchanged to the engine log at the severity its function name gives.
 */
#include "platform/sim/Log.h"

#include "engine/system/Debug.h"

namespace platform::detail {

void Log(const std::string& text) {
    Debug::Log(text);
}
void LogWarning(const std::string& text) {
    Debug::LogWarning(text);
}
void LogError(const std::string& text) {
    Debug::LogError(text);
}

}  // namespace platform::detail
