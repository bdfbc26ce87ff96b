// The simulation behind platform::ads: profiles per unit, fill sequences, response records,
// the one-full-screen-ad-at-a-time rule and the trace. Depends on platform/sim, Profile.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Profile.h"
#include "platform/ads/AdTypes.h"
#include "platform/sim/FillSequence.h"
#include "platform/sim/Runtime.h"

namespace platform::ads::detail {

class AdsSim : public platform::detail::SdkSim {
public:
    AdsSim(std::shared_ptr<platform::detail::Runtime> runtime, int lane, AdsProfile profile,
           float density);

    const AdsProfile& profile() const { return profile_; }
    float density() const { return density_; }
    platform::detail::FillSequence& fills() { return fills_; }

    // The response of a load of `unit` (a loaded adapter when `loaded`).
    ResponseInfo Response(const std::string& unit, const AdUnitProfile& p, bool loaded);
    LoadAdError LoadError(const LoadOutcome& outcome, const std::string& unit,
                          const AdUnitProfile& p);
    AdValue Value(const AdUnitProfile& p) const;

    // One full-screen ad on screen at a time.
    bool BeginShow() {
        int expected = 0;
        return showing_.compare_exchange_strong(expected, 1);
    }
    void EndShow() { showing_ = 0; }

    void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    // Runs `start` now, or, while the initialisation runs, right after it completes (before
    // the completion callbacks), so loads made early are answered after it. True: deferred.
    bool WhenInitialized(std::function<void()> start);
    // Drops the loads still waiting for an initialisation that never completed: their answers
    // hold the ad objects' states, which hold this simulation. Called when the services stop;
    // a load made after that is never answered.
    void DropWaitingLoads();
    // Takes the load's outcome (the unit's next fill; an error at once for an empty unit),
    // traces the load and runs `answer` with this simulation and the outcome on the SDK's
    // thread the unit's latency after the load starts (at once, or when a running
    // initialisation completes); not at all once the simulation is gone, which holds the
    // answer only weakly.
    using LoadAnswer = std::function<void(const std::shared_ptr<AdsSim>&, const LoadOutcome&)>;
    void ScheduleLoad(const std::string& format, const std::string& unit, const AdUnitProfile& p,
                      LoadAnswer answer);
    void SetRequestConfiguration(const RequestConfiguration& c);
    RequestConfiguration GetRequestConfiguration() const;
    void OpenInspector(std::function<void(const std::optional<AdInspectorError>&)> onClosed);

    void Trace(const std::string& op, const std::string& format, const std::string& unit,
               const std::string& placement = "", double value = 0,
               const std::string& currency = "",
               nlohmann::json extra = nlohmann::json::object()) const {
        rt_->TraceAd(op, format, unit, placement, value, currency, std::move(extra));
    }

private:
    const AdsProfile profile_;
    const float density_;
    platform::detail::FillSequence fills_;
    std::atomic<int> showing_{0};
    mutable std::mutex m_;
    RequestConfiguration requestConfiguration_;
    int responses_ = 0;
    enum class Init { NotStarted, Running, Done } init_ = Init::NotStarted;
    std::vector<std::function<void()>> waitingForInit_;
};

// The running simulation's ads SDK, or none.
std::shared_ptr<AdsSim> CurrentAdsSim();

}  // namespace platform::ads::detail
