/*
 * Simulates the attribution SDK and forwards the public functions to the instance in the current
 * context. Questions are traced at once and answered by a callback scheduled with After, using the
 * values of a constant profile. Revenue reports are stored and traced directly, and can be read
 * back in order. With no simulation, callbacks are dropped without a call and the queries answer
 * empty.
 */
#include "platform/attribution/Attribution.h"

#include <mutex>

#include "platform/Profile.h"
#include "platform/sim/Context.h"

namespace platform::attribution {

namespace detail {

// The profile is const, so the scheduled callbacks read it without a lock; m_ guards only
// tracked_.
class AttributionSim : public platform::detail::SdkSim {
public:
    AttributionSim(std::shared_ptr<platform::detail::Runtime> runtime, int lane,
                   AttributionProfile profile)
        : SdkSim(std::move(runtime), lane), profile_(std::move(profile)) {}

    void IsEnabled(std::function<void(bool)> callback) {
        rt_->Trace("attribution", {{"op", "is_enabled"}});
        After(profile_.enabledLatency, [self = Self<AttributionSim>(), cb = std::move(callback)] {
            self->rt_->Trace("attribution",
                             {{"op", "is_enabled_answer"}, {"value", self->profile_.enabled}});
            // Calling an empty std::function would throw, so a caller may pass none; the answer is
            // traced all the same.
            if (cb) cb(self->profile_.enabled);
        });
    }

    void GetAttribution(std::function<void(const Attribution&)> callback) {
        rt_->Trace("attribution", {{"op", "get_attribution"}});
        // The request has been traced by now, but the callback is discarded, so callers must not
        // wait for an answer. IsEnabled differs: it answers false as well as true.
        if (!profile_.enabled || !profile_.arrives) return;
        After(profile_.latency, [self = Self<AttributionSim>(), cb = std::move(callback)] {
            self->rt_->Trace("attribution", {{"op", "attribution"},
                                             {"network", self->profile_.attribution.network}});
            if (cb) cb(self->profile_.attribution);
        });
    }

    void TrackAdRevenue(const AdRevenue& r) {
        {
            std::lock_guard lock(m_);
            tracked_.push_back(r);
        }
        // A report without revenue is traced as 0, while the stored copy keeps the value unset.
        rt_->Trace("attribution", {{"op", "track_ad_revenue"},
                                   {"source", r.source},
                                   {"value", r.revenue.value_or(0.0)},
                                   {"currency", r.currency},
                                   {"network", r.adRevenueNetwork},
                                   {"unit", r.adRevenueUnit},
                                   {"placement", r.adRevenuePlacement}});
    }

    std::vector<AdRevenue> Tracked() const {
        std::lock_guard lock(m_);
        return tracked_;
    }

    // The reference lives as long as the simulation, so a caller must hold its shared_ptr while
    // using it.
    const AttributionProfile& profile() const { return profile_; }

private:
    const AttributionProfile profile_;
    mutable std::mutex m_;
    std::vector<AdRevenue> tracked_;
};

// Lets code that knows only the class's name create an instance, as the class is defined in this
// source.
std::shared_ptr<AttributionSim> MakeSim(std::shared_ptr<platform::detail::Runtime> runtime,
                                        int lane, const AttributionProfile& profile) {
    return std::make_shared<AttributionSim>(std::move(runtime), lane, profile);
}

}  // namespace detail

namespace {
std::shared_ptr<detail::AttributionSim> Sim() {
    auto context = platform::detail::CurrentContext();
    return context ? context->attribution : nullptr;
}
}  // namespace

void IsEnabled(std::function<void(bool)> callback) {
    if (auto sim = Sim()) sim->IsEnabled(std::move(callback));
}

void GetAttribution(std::function<void(const Attribution&)> callback) {
    if (auto sim = Sim()) sim->GetAttribution(std::move(callback));
}

void TrackAdRevenue(const AdRevenue& revenue) {
    if (auto sim = Sim()) sim->TrackAdRevenue(revenue);
}

std::optional<SdkObject> FindSdkObject() {
    auto sim = Sim();
    // Copies the object out while sim still keeps the profile alive.
    return sim ? sim->profile().sdkObject : std::nullopt;
}

std::vector<AdRevenue> TrackedAdRevenues() {
    auto sim = Sim();
    return sim ? sim->Tracked() : std::vector<AdRevenue>{};
}

}  // namespace platform::attribution
