/*
 * Plays one SDK with two sides: event logging behind a dependency check, and a remote
 * configuration that is fetched, activated and read. The asynchronous operations trace the
 * request, schedule their end with After and return a task that the scheduled callback ends.
 * Config values move in stages: a successful fetch sets the server's values aside, Activate makes
 * them live, and GetValue prefers live values to defaults. One mutex guards the state shared by
 * callers and callbacks, and it is released before a trace is written or a task is ended.
 */
#include "platform/analytics/AnalyticsSim.h"

#include <algorithm>
#include <set>
#include <variant>

namespace platform::analytics::detail {

using nlohmann::json;
using remoteconfig::FetchFailureReason;
using remoteconfig::LastFetchStatus;
using remoteconfig::ValueSource;

namespace {

// The alternative held in the variant decides the JSON type, so integers and doubles stay distinct
// in the trace.
json ParameterValue(const Parameter::Value& v) {
    return std::visit([](const auto& x) { return json(x); }, v);
}

const char* TaskEndName(FetchOutcome::TaskEnd t) {
    switch (t) {
        case FetchOutcome::TaskEnd::Completed:
            return "completed";
        case FetchOutcome::TaskEnd::Faulted:
            return "faulted";
        case FetchOutcome::TaskEnd::Canceled:
            return "canceled";
    }
    return "";
}

}  // namespace

AnalyticsSim::AnalyticsSim(std::shared_ptr<platform::detail::Runtime> runtime, int lane,
                           AnalyticsProfile analytics, RemoteConfigProfile remoteConfig)
    : SdkSim(std::move(runtime), lane),
      analytics_(std::move(analytics)),
      remote_(std::move(remoteConfig)) {
    // Both times start at the local time of construction, so Info has a usable time before the
    // first fetch.
    info_.fetchTime = rt_->LocalNow();
    info_.throttledEndTime = info_.fetchTime;
}

Task<DependencyStatus> AnalyticsSim::CheckDependencies() {
    TaskCompletionSource<DependencyStatus> source(rt_->Poster());
    const DependencyStatus status = analytics_.dependencyStatus;
    TraceConfig("check_dependencies", "requested");
    // The status comes from the profile and is fixed before the wait; the latency delays only the
    // answer.
    After(analytics_.dependencyLatency, [self = Self<AnalyticsSim>(), source, status]() mutable {
        self->TraceConfig("check_dependencies", ToString(status));
        source.SetResult(status);
    });
    return source.GetTask();
}

void AnalyticsSim::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // The test reads the profile's status, not whether CheckDependencies has run, so an event
    // logged before the check still counts. With another status the event is dropped without a
    // trace.
    if (analytics_.dependencyStatus != DependencyStatus::Available) return;
    json params = json::object();
    // A repeated parameter name keeps its last value here, while events_ keeps the whole list:
    // a=1, a=2 is traced as a=2 but stored as two parameters.
    for (const Parameter& p : parameters) params[p.name] = ParameterValue(p.value);
    {
        std::lock_guard lock(m_);
        events_.push_back({name, parameters});
    }
    rt_->Trace("event", {{"name", name}, {"params", params}});
}

void AnalyticsSim::SetUserProperty(const std::string& name, const std::string& value) {
    if (analytics_.dependencyStatus != DependencyStatus::Available) return;
    {
        std::lock_guard lock(m_);
        properties_[name] = value;
    }
    rt_->Trace("user_property", {{"name", name}, {"value", value}});
}

std::vector<LoggedEvent> AnalyticsSim::Events() const {
    std::lock_guard lock(m_);
    return events_;
}

std::map<std::string, std::string> AnalyticsSim::Properties() const {
    std::lock_guard lock(m_);
    return properties_;
}

Task<> AnalyticsSim::SetDefaults(const std::map<std::string, std::string>& defaults) {
    TaskCompletionSource<> source(rt_->Poster());
    {
        std::lock_guard lock(m_);
        // Merges into the earlier defaults: a key given again is overwritten, a key left out keeps
        // its old value. The values can be read at once, before the returned task ends.
        for (const auto& [k, v] : defaults) defaults_[k] = v;
    }
    TraceConfig("set_defaults", "requested", {{"keys", defaults.size()}});
    After(remote_.setDefaultsLatency, [self = Self<AnalyticsSim>(), source]() mutable {
        self->TraceConfig("set_defaults", "done");
        source.SetResult();
    });
    return source.GetTask();
}

// Chooses the outcome under the lock at the time of the call, but applies it in EndFetch after the
// latency. A second fetch made before the first has ended therefore takes the next scripted
// outcome instead of being served from the cache.
Task<> AnalyticsSim::Fetch(double cacheExpirationSeconds) {
    TaskCompletionSource<> source(rt_->Poster());
    std::optional<FetchOutcome> outcome;
    double latency = remote_.fetchLatency;
    {
        std::lock_guard lock(m_);
        const double now = Now();
        // The cache is tested before throttling, so recent values still succeed during a throttle
        // window. With a success at 100 and an expiration of 3600, a call at 200 is cached because
        // 100 < 3600; an expiration of 0 skips the cache.
        if (lastSuccessAt_ && cacheExpirationSeconds > 0 &&
            now - *lastSuccessAt_ < cacheExpirationSeconds) {
            // The outcome stays empty here, and that selects the cached branch below, which leaves
            // info_ untouched.
            latency = 0;  // served from the kept values
        } else if (throttledUntil_ > now) {
            // A refused fetch does not use up a scripted outcome, since fetchIndex_ stays where it
            // is.
            outcome = FetchOutcome::Throttled();
            latency = 0;
        } else {
            // The last outcome repeats once the script runs out: with two entries, successive
            // calls use 0, 1, 1. For an empty list the unsigned size() - 1 wraps to a huge number,
            // but i is then not used because the test for empty comes first.
            const size_t i = std::min(fetchIndex_, remote_.fetch.size() - 1);
            if (fetchIndex_ < remote_.fetch.size()) ++fetchIndex_;
            outcome = remote_.fetch.empty() ? FetchOutcome::Success() : remote_.fetch[i];
        }
    }
    TraceConfig("fetch", "requested", {{"cache_expiration", cacheExpirationSeconds}});
    if (!outcome) {
        After(latency, [self = Self<AnalyticsSim>(), source]() mutable {
            self->TraceConfig("fetch", "success", {{"task", "completed"}, {"cached", true}});
            source.SetResult();
        });
    } else {
        After(latency, [self = Self<AnalyticsSim>(), o = *outcome, source]() mutable {
            self->EndFetch(o, source);
        });
    }
    return source.GetTask();
}

// Takes two independent steps: o.status decides what is recorded, o.task decides how the task
// ends. A profile can thus pair a failed status with a completed task, so callers learn the result
// from Info rather than from the task alone.
void AnalyticsSim::EndFetch(FetchOutcome o, TaskCompletionSource<> source) {
    std::string status;
    {
        std::lock_guard lock(m_);
        switch (o.status) {
            case FetchOutcome::Status::Success:
                // Readers do not see these values until Activate runs; a further success before
                // that replaces them.
                fetched_ = remote_.server;
                info_.lastFetchStatus = LastFetchStatus::Success;
                info_.lastFetchFailureReason = FetchFailureReason::None;
                info_.fetchTime = rt_->LocalNow();
                // Starts the cache window that Fetch tests; a failure or a pending end leaves the
                // earlier window in place.
                lastSuccessAt_ = Now();
                status = "success";
                break;
            case FetchOutcome::Status::Failure:
                info_.lastFetchStatus = LastFetchStatus::Failure;
                if (o.reason == FetchOutcome::Reason::Throttled) {
                    info_.lastFetchFailureReason = FetchFailureReason::Throttled;
                    // A window that is still running is not extended. With throttleSeconds of 60,
                    // a throttled end at 100 blocks until 160, and another at 120 leaves 160
                    // standing.
                    if (throttledUntil_ <= Now()) {
                        throttledUntil_ = Now() + remote_.throttleSeconds;
                        info_.throttledEndTime = rt_->LocalNow(remote_.throttleSeconds);
                    }
                    status = "failure:throttled";
                } else {
                    info_.lastFetchFailureReason = o.reason == FetchOutcome::Reason::Error
                                                       ? FetchFailureReason::Error
                                                       : FetchFailureReason::None;
                    status = "failure:error";
                }
                break;
            case FetchOutcome::Status::Pending:
                info_.lastFetchStatus = LastFetchStatus::Pending;
                status = "pending";
                break;
        }
    }
    TraceConfig("fetch", status, {{"task", TaskEndName(o.task)}});
    // State and trace are complete by now, so code that reacts to the end of the task finds the
    // new Info.
    switch (o.task) {
        case FetchOutcome::TaskEnd::Completed:
            source.SetResult();
            break;
        case FetchOutcome::TaskEnd::Faulted:
            source.SetException(o.reason == FetchOutcome::Reason::Throttled
                                    ? "The fetch was throttled."
                                    : "The fetch failed.");
            break;
        case FetchOutcome::TaskEnd::Canceled:
            source.SetCanceled();
            break;
    }
}

Task<bool> AnalyticsSim::Activate() {
    TaskCompletionSource<bool> source(rt_->Poster());
    TraceConfig("activate", "requested");
    After(remote_.activateLatency, [self = Self<AnalyticsSim>(), source]() mutable {
        bool activated = false;
        {
            std::lock_guard lock(self->m_);
            // Looked up when the latency is over, not at the request, so a fetch that ends in
            // between is activated too.
            if (self->fetched_) {
                // Replaces the live map as a whole: a key the server no longer sends falls back to
                // its default.
                self->active_ = std::move(*self->fetched_);
                // A moved-from optional still holds a value, so without the reset the next
                // Activate would install the emptied-out map and answer true.
                self->fetched_.reset();
                activated = true;
            }
        }
        self->TraceConfig("activate", activated ? "activated" : "unchanged");
        source.SetResult(activated);
    });
    return source.GetTask();
}

remoteconfig::ConfigValue AnalyticsSim::GetValue(const std::string& key) {
    // A key found in neither map returns this value as constructed, which gives the source for the
    // trace below.
    remoteconfig::ConfigValue v;
    {
        std::lock_guard lock(m_);
        if (auto it = active_.find(key); it != active_.end()) {
            v = {it->second, ValueSource::Remote};
        } else if (auto d = defaults_.find(key); d != defaults_.end()) {
            v = {d->second, ValueSource::Default};
        }
    }
    // Indexed by the numeric value of ValueSource, so the order of these names must match the
    // enumerators.
    static const char* kSources[] = {"static", "default", "remote"};
    TraceConfig("get_value", kSources[static_cast<int>(v.source)], {{"key", key}});
    return v;
}

remoteconfig::ConfigInfo AnalyticsSim::Info() const {
    std::lock_guard lock(m_);
    return info_;
}

std::vector<std::string> AnalyticsSim::Keys() const {
    std::lock_guard lock(m_);
    // The set merges keys present in both maps and yields them sorted; values fetched but not
    // activated are not listed.
    std::set<std::string> keys;
    for (const auto& [k, _] : active_) keys.insert(k);
    for (const auto& [k, _] : defaults_) keys.insert(k);
    return {keys.begin(), keys.end()};
}

void AnalyticsSim::TraceConfig(const std::string& op, const std::string& status, json extra) const {
    // Written after the caller's entries, so "op" and "status" in extra would be overwritten.
    extra["op"] = op;
    extra["status"] = status;
    rt_->Trace("remote_config", std::move(extra));
}

}  // namespace platform::analytics::detail
