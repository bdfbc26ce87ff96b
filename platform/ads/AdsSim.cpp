/*
 * Answers the ads SDK's general calls from the profile and builds the response, error and value
 * records that ad objects hand out. The static MobileAds calls look up the running simulation and
 * pass on to it; with none running they do nothing. A load takes its outcome at once, waits if an
 * initialisation is running, and is then answered after its latency. One mutex guards the
 * initialisation state, the waiting loads, the response counter and the request configuration, and
 * it is released before callbacks run or a trace is written.
 */
#include "platform/ads/AdsSim.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/MobileAds.h"
#include "platform/sim/Context.h"

namespace platform::ads {

using nlohmann::json;

namespace {

// The adError key is always written, as JSON null when the adapter had no error, so readers need
// not test for the key.
json AdapterJson(const AdapterResponseInfo& a) {
    json error = nullptr;
    if (a.adError) error = {{"code", a.adError->code}, {"message", a.adError->message}};
    return {{"adapterClassName", a.adapterClassName},
            {"adSourceId", a.adSourceId},
            {"adSourceName", a.adSourceName},
            {"adSourceInstanceId", a.adSourceInstanceId},
            {"adSourceInstanceName", a.adSourceInstanceName},
            {"adUnitMapping", a.adUnitMapping},
            {"latencyMillis", a.latencyMillis},
            {"adError", error}};
}

}  // namespace

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code) + ", Message: " + message + ", Domain: " + domain;
}

std::string AdapterResponseInfo::ToString() const {
    return AdapterJson(*this).dump();
}

std::string ResponseInfo::ToString() const {
    json responses = json::array();
    for (const auto& a : adapterResponses) responses.push_back(AdapterJson(a));
    return json{
        {"responseId", responseId},
        {"mediationAdapterClassName", GetMediationAdapterClassName()},
        {"loadedAdapterResponseInfo", loadedAdapter ? AdapterJson(*loadedAdapter) : json(nullptr)},
        {"adapterResponses", responses}}
        .dump();
}

const AdSize AdSize::Banner{320, 50};
const AdSize AdSize::MediumRectangle{300, 250};

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    AdSize s;
    s.width = width;
    // A tenth of the width in whole units, then clamped: 320 gives 32 and so 50, 728 gives 72,
    // 1200 gives 120 and so 90. Widths of zero or less, such as FullWidth, use 50.
    const int base = width > 0 ? width / 10 : 50;
    s.height = std::clamp(base, 50, 90);
    return s;
}

namespace detail {

AdsSim::AdsSim(std::shared_ptr<platform::detail::Runtime> runtime, int lane, AdsProfile profile,
               float density)
    : SdkSim(std::move(runtime), lane), profile_(std::move(profile)), density_(density) {}

// Numbers start at 1 and are shared by all units of this simulation; a failed load uses one up
// too, since LoadError also comes through here.
ResponseInfo AdsSim::Response(const std::string& unit, const AdUnitProfile& p, bool loaded) {
    int n = 0;
    {
        std::lock_guard lock(m_);
        n = ++responses_;
    }
    ResponseInfo r;
    r.responseId = "sim-response-" + std::to_string(n);
    AdapterResponseInfo a;
    a.adapterClassName = p.adapterClassName;
    a.adSourceId = p.adSourceId;
    a.adSourceName = p.adSourceName;
    a.adSourceInstanceId = p.adSourceInstanceId;
    a.adSourceInstanceName = p.adSourceInstanceName;
    a.adUnitMapping = {{"ad_unit_id", unit}};
    // Rounded to the nearest millisecond, not cut: 0.0126 s becomes 13.
    a.latencyMillis = static_cast<int64_t>(std::llround(p.latency * 1000));
    if (loaded) {
        r.loadedAdapter = a;
    }
    // The adapter is listed as tried whether or not it loaded; only loadedAdapter tells the two
    // cases apart.
    r.adapterResponses.push_back(a);
    return r;
}

LoadAdError AdsSim::LoadError(const LoadOutcome& outcome, const std::string& unit,
                              const AdUnitProfile& p) {
    LoadAdError e;
    e.code = outcome.code;
    e.message = outcome.message;
    e.responseInfo = Response(unit, p, false);
    if (!e.responseInfo.adapterResponses.empty())
        e.responseInfo.adapterResponses[0].adError = AdError{outcome.code, outcome.message};
    return e;
}

AdValue AdsSim::Value(const AdUnitProfile& p) const {
    // The profile's integer is taken as the enum's value: 1 is Estimated, 3 is Precise.
    return {p.revenueMicros, p.currency, static_cast<PrecisionType>(p.precision)};
}

void AdsSim::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    {
        std::lock_guard lock(m_);
        // Only the first call moves the state to Running. A repeated call after completion leaves
        // it Done, so loads are not held again, yet its own callback still comes after the
        // latency.
        if (init_ == Init::NotStarted) init_ = Init::Running;
    }
    Trace("initialize", "", "");
    After(profile_.initLatency, [self = Self<AdsSim>(), cb = std::move(onComplete)] {
        std::vector<std::function<void()>> waiting;
        {
            std::lock_guard lock(self->m_);
            self->init_ = Init::Done;
            // State and list change under one lock: a load either got into the list before this
            // swap or sees Done and starts itself. The starts run after the unlock, because the
            // mutex is not recursive and they may come back to this object.
            waiting.swap(self->waitingForInit_);
        }
        InitializationStatus status;
        status.adapterStates[self->profile_.defaults.adapterClassName] = AdapterState::Ready;
        self->Trace("initialized", "", "");
        for (auto& start : waiting) start();
        if (cb) cb(status);
    });
}

bool AdsSim::WhenInitialized(std::function<void()> start) {
    {
        std::lock_guard lock(m_);
        if (init_ == Init::Running) {
            // Once the simulation has stopped, the start is discarded instead of stored, as
            // nothing would release it; the result is still true.
            if (Alive()) waitingForInit_.push_back(std::move(start));
            return true;
        }
    }
    // Reached when initialisation is done, and also when it was never requested: such loads do not
    // wait.
    start();
    return false;
}

void AdsSim::DropWaitingLoads() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_);
        dropped.swap(waitingForInit_);
    }
    // Destroyed here, outside the lock: their captures may reach this simulation.
}

void AdsSim::ScheduleLoad(const std::string& format, const std::string& unit,
                          const AdUnitProfile& p, LoadAnswer answer) {
    // Taken at the call, not at the answer, so a fill list of NoFill, Fill follows the order of
    // the load calls even when they are deferred. An empty unit uses up no fill.
    const LoadOutcome outcome =
        unit.empty() ? LoadOutcome::Error(kErrorInvalidRequest, "The ad unit ID is empty.")
                     : fills().Next(unit, p.fill);
    const double latency = unit.empty() ? 0.0 : p.latency;
    // The start and the answer are held by this simulation: weak references, so that a run
    // that ends before they are due frees it.
    std::weak_ptr<AdsSim> weak = Self<AdsSim>();
    // The latency counts from the start, not from the call. With an initialisation of 0.2 s and a
    // latency of 0.5 s, a load made 0.1 s after Initialize is answered at 0.7 s, not 0.6 s.
    // Outcome and latency are captured by value because the profile reference may not last that
    // long.
    const bool deferred = WhenInitialized([weak, latency, outcome, answer = std::move(answer)] {
        if (auto self = weak.lock())
            self->After(latency, [weak, outcome, answer] {
                if (auto sim = weak.lock()) answer(sim, outcome);
            });
    });
    Trace("load", format, unit, "", 0, "", {{"waits_for_init", deferred}});
}

void AdsSim::SetRequestConfiguration(const RequestConfiguration& c) {
    {
        std::lock_guard lock(m_);
        requestConfiguration_ = c;
    }
    // The enums are traced as their numbers, so a rating of PG appears as 2 and Unspecified as 0.
    Trace("request_configuration", "", "", "", 0, "",
          {{"test_device_ids", c.testDeviceIds},
           {"max_ad_content_rating", static_cast<int>(c.maxAdContentRating)},
           {"child_directed", static_cast<int>(c.tagForChildDirectedTreatment)},
           {"under_age_of_consent", static_cast<int>(c.tagForUnderAgeOfConsent)}});
}

RequestConfiguration AdsSim::GetRequestConfiguration() const {
    std::lock_guard lock(m_);
    return requestConfiguration_;
}

void AdsSim::OpenInspector(std::function<void(const std::optional<AdInspectorError>&)> onClosed) {
    Trace("inspector_open", "", "");
    After(profile_.inspectorCloseAfter, [self = Self<AdsSim>(), cb = std::move(onClosed)] {
        // Stays empty when the profile has no inspector error text, which tells the callback that
        // the inspector closed normally.
        std::optional<AdInspectorError> error;
        if (!self->profile_.inspectorError.empty()) {
            error.emplace();
            error->code = kErrorInternal;
            error->message = self->profile_.inspectorError;
        }
        self->Trace("inspector_closed", "", "", "", 0, "",
                    {{"error", error ? error->message : ""}});
        if (cb) cb(error);
    });
}

// The returned pointer shares ownership, so the simulation outlasts the caller's use of it even if
// the services shut down meanwhile.
std::shared_ptr<AdsSim> CurrentAdsSim() {
    auto context = platform::detail::CurrentContext();
    return context ? context->ads : nullptr;
}

}  // namespace detail

// With no services running, onComplete is dropped without being called, so callers must not count
// on it.
void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    if (auto sim = detail::CurrentAdsSim()) sim->Initialize(std::move(onComplete));
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    if (auto sim = detail::CurrentAdsSim()) sim->SetRequestConfiguration(configuration);
}

// With no services running this gives a default configuration, not the one last set.
RequestConfiguration MobileAds::GetRequestConfiguration() {
    auto sim = detail::CurrentAdsSim();
    return sim ? sim->GetRequestConfiguration() : RequestConfiguration{};
}

void MobileAds::OpenAdInspector(
    std::function<void(const std::optional<AdInspectorError>&)> onClosed) {
    if (auto sim = detail::CurrentAdsSim()) sim->OpenInspector(std::move(onClosed));
}

}  // namespace platform::ads
