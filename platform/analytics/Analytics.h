// Simulated analytics SDK: dependency check, events with text or number parameters, user
// properties and the standard names. Depends on platform/sim (tasks, dispatcher).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/sim/Task.h"

namespace platform::analytics {

// Answer of the dependency check; only Available lets the SDK work.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableUpdateRequired,
    UnavailableOther,
};
// "Available", "UnavailableOther", ...
std::string ToString(DependencyStatus status);

// Standard event and parameter names.
inline constexpr const char* kEventAdImpression = "ad_impression";
inline constexpr const char* kEventScreenView = "screen_view";
inline constexpr const char* kParameterAdFormat = "ad_format";
inline constexpr const char* kParameterAdPlatform = "ad_platform";
inline constexpr const char* kParameterAdSource = "ad_source";
inline constexpr const char* kParameterValue = "value";
inline constexpr const char* kParameterCurrency = "currency";
inline constexpr const char* kParameterScreenName = "screen_name";
inline constexpr const char* kParameterScreenClass = "screen_class";

// One event parameter: a text, an integer or a double.
struct Parameter {
    using Value = std::variant<std::string, int64_t, double>;
    std::string name;
    Value value;

    Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    Parameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    Parameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
    Parameter(std::string n, int v) : name(std::move(n)), value(int64_t{v}) {}
    Parameter(std::string n, double v) : name(std::move(n)), value(v) {}
    bool operator==(const Parameter&) const = default;
};

struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;
};

// Checks (and, where it can, repairs) what the SDK needs; the task ends on the SDK's thread
// with the status after the profile's latency.
Task<DependencyStatus> CheckAndFixDependenciesAsync();

void LogEvent(const std::string& name);
void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
void LogEvent(const std::string& name, const std::string& parameterName, double value);
void LogEvent(const std::string& name, const std::string& parameterName, int64_t value);
void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
void SetUserProperty(const std::string& name, const std::string& value);

// What the running simulation has received, in order (tests and developer tools).
std::vector<LoggedEvent> LoggedEvents();
std::map<std::string, std::string> UserProperties();

}  // namespace platform::analytics
