/*
 * Forwards the remote-configuration calls to the analytics simulation of the current context,
 * which also keeps the configuration values. Without a context, the calls return a default-built
 * task, value, info or list. What is implemented here is the reading of a value's text as a number
 * or flag and the naming of the enums.
 */
#include "platform/remoteconfig/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/analytics/AnalyticsSim.h"
#include "platform/sim/Context.h"

namespace platform::remoteconfig {

namespace {
std::shared_ptr<analytics::detail::AnalyticsSim> Sim() {
    auto context = platform::detail::CurrentContext();
    return context ? context->analytics : nullptr;
}
}  // namespace

std::string ToString(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::NoFetchYet:
            return "NoFetchYet";
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "";
}

std::string ToString(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::None:
            return "None";
        case FetchFailureReason::Error:
            return "Error";
        case FetchFailureReason::Throttled:
            return "Throttled";
    }
    return "";
}

// The whole text must be a number: strtod has to stop at the very end, so "1.5" gives 1.5 but
// "1.5s" gives 0. errno is cleared first because strtod sets it on a range error but never resets
// it; "1e999" overflows and gives 0.
double ConfigValue::DoubleValue() const {
    if (text.empty()) return 0;
    char* end = nullptr;
    errno = 0;
    const double d = std::strtod(text.c_str(), &end);
    return (errno == 0 && end == text.c_str() + text.size()) ? d : 0;
}

// Whole decimal numbers only: "42" gives 42, while "42.0" stops at the point and gives 0. A number
// beyond the range of long long sets errno and gives 0, not the clamped limit.
int64_t ConfigValue::LongValue() const {
    if (text.empty()) return 0;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    return (errno == 0 && end == text.c_str() + text.size()) ? v : 0;
}

bool ConfigValue::BooleanValue() const {
    std::string t = text;
    // The parameter is unsigned char because tolower is undefined for negative char values, which
    // non-ASCII text can contain.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    return t == "true" || t == "1" || t == "yes" || t == "on" || t == "y" || t == "t";
}

Task<> SetDefaultsAsync(const std::map<std::string, std::string>& defaults) {
    auto sim = Sim();
    return sim ? sim->SetDefaults(defaults) : Task<>();
}

Task<> FetchAsync(double cacheExpirationSeconds) {
    auto sim = Sim();
    return sim ? sim->Fetch(cacheExpirationSeconds) : Task<>();
}

Task<bool> ActivateAsync() {
    auto sim = Sim();
    return sim ? sim->Activate() : Task<bool>();
}

ConfigValue GetValue(const std::string& key) {
    auto sim = Sim();
    return sim ? sim->GetValue(key) : ConfigValue{};
}

ConfigInfo Info() {
    auto sim = Sim();
    return sim ? sim->Info() : ConfigInfo{};
}

std::vector<std::string> Keys() {
    auto sim = Sim();
    return sim ? sim->Keys() : std::vector<std::string>{};
}

}  // namespace platform::remoteconfig
