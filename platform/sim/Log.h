// Log lines of the simulated SDKs, sent to the engine log. Depends on engine/system/Debug.
#pragma once

#include <string>

namespace platform::detail {

void Log(const std::string& text);
void LogWarning(const std::string& text);
void LogError(const std::string& text);

}  // namespace platform::detail
