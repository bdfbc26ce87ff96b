// The simulation behind platform::analytics and platform::remoteconfig (one SDK, one worker
// thread). Depends on platform/sim, platform/Profile.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Profile.h"
#include "platform/analytics/Analytics.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/sim/Runtime.h"

namespace platform::analytics::detail {

// State shared by the analytics and remote-config calls. The two profiles are const and are read
// without the lock; the mutable members below m_ are used under it once construction is over.
class AnalyticsSim : public platform::detail::SdkSim {
public:
    AnalyticsSim(std::shared_ptr<platform::detail::Runtime> runtime, int lane,
                 AnalyticsProfile analytics, RemoteConfigProfile remoteConfig);

    Task<DependencyStatus> CheckDependencies();
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    void SetUserProperty(const std::string& name, const std::string& value);
    std::vector<LoggedEvent> Events() const;
    std::map<std::string, std::string> Properties() const;

    Task<> SetDefaults(const std::map<std::string, std::string>& defaults);
    Task<> Fetch(double cacheExpirationSeconds);
    Task<bool> Activate();
    remoteconfig::ConfigValue GetValue(const std::string& key);
    remoteconfig::ConfigInfo Info() const;
    std::vector<std::string> Keys() const;

private:
    // Called from the callback that Fetch schedules. It locks m_ itself, so it must not be called
    // with m_ held, as std::mutex is not recursive.
    void EndFetch(FetchOutcome outcome, TaskCompletionSource<> source);
    void TraceConfig(const std::string& op, const std::string& status,
                     nlohmann::json extra = nlohmann::json::object()) const;

    const AnalyticsProfile analytics_;
    const RemoteConfigProfile remote_;
    mutable std::mutex m_;
    std::vector<LoggedEvent> events_;
    std::map<std::string, std::string> properties_;
    std::map<std::string, std::string> defaults_;
    // Empty when there is nothing new to activate; a fetched map without keys still counts as new.
    std::optional<std::map<std::string, std::string>> fetched_;
    std::map<std::string, std::string> active_;
    remoteconfig::ConfigInfo info_;
    // Next entry of the scripted outcomes; it stops at the list's size.
    size_t fetchIndex_ = 0;
    // On the Now() scale; unset until the first success, so the first fetch is not served from the
    // cache.
    std::optional<double> lastSuccessAt_;
    // End of the throttle window, also on the Now() scale.
    double throttledUntil_ = -1;
};

}  // namespace platform::analytics::detail
