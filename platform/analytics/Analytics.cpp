/*
 * Forwards the free functions of the analytics API to the simulation that the current context
 * holds. Each call looks the simulation up afresh, so nothing is kept here between calls. Where
 * there is no context or no simulation, logging does nothing, the queries answer with empty
 * containers and the dependency check returns a default-constructed task.
 */
#include "platform/analytics/Analytics.h"

#include "platform/analytics/AnalyticsSim.h"
#include "platform/sim/Context.h"

namespace platform::analytics {

namespace {
// The returned shared_ptr keeps the simulation alive until the caller has finished with it, even
// if the context goes away meanwhile.
std::shared_ptr<detail::AnalyticsSim> Sim() {
    auto context = platform::detail::CurrentContext();
    return context ? context->analytics : nullptr;
}
}  // namespace

std::string ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "UnavailableOther";
}

Task<DependencyStatus> CheckAndFixDependenciesAsync() {
    auto sim = Sim();
    return sim ? sim->CheckDependencies() : Task<DependencyStatus>();
}

void LogEvent(const std::string& name) {
    LogEvent(name, std::vector<Parameter>{});
}

void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    // The inner braces build one Parameter, the outer ones the one-element list.
    LogEvent(name, std::vector<Parameter>{{parameterName, value}});
}

void LogEvent(const std::string& name, const std::string& parameterName, double value) {
    LogEvent(name, std::vector<Parameter>{{parameterName, value}});
}

// An int64_t stays an integer in the Parameter, so it is not turned into a double on the way.
void LogEvent(const std::string& name, const std::string& parameterName, int64_t value) {
    LogEvent(name, std::vector<Parameter>{{parameterName, value}});
}

void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (auto sim = Sim()) sim->LogEvent(name, parameters);
}

void SetUserProperty(const std::string& name, const std::string& value) {
    if (auto sim = Sim()) sim->SetUserProperty(name, value);
}

std::vector<LoggedEvent> LoggedEvents() {
    auto sim = Sim();
    return sim ? sim->Events() : std::vector<LoggedEvent>{};
}

std::map<std::string, std::string> UserProperties() {
    auto sim = Sim();
    return sim ? sim->Properties() : std::map<std::string, std::string>{};
}

}  // namespace platform::analytics
