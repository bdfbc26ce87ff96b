// What every simulated SDK shares: the dispatcher, the main-thread and pause hooks, the
// device clock and the trace; it goes quiet when the services shut down. Depends on
// platform/sim, platform/device, nlohmann/json.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/device/DeviceClock.h"
#include "platform/sim/Dispatcher.h"
#include "platform/sim/Task.h"

namespace platform::detail {

// How the simulations reach the app: in a running app the engine's PostToMainThread and
// SetApplicationPaused.
struct Hooks {
    MainThreadPoster postToMainThread;
    std::function<void(bool)> setApplicationPaused;
};

class Runtime {
public:
    Runtime(Dispatcher dispatcher, Hooks hooks);

    Dispatcher& dispatcher() { return dispatcher_; }
    bool Alive() const { return alive_->load(); }
    // No trace, no main-thread function and no pause notice after this.
    void Stop() { alive_->store(false); }

    double Now() const { return dispatcher_.Now(); }
    // The device clock's local time at the simulated time `seconds` from now.
    device::LocalDateTime LocalNow(double seconds = 0) const {
        return device::DeviceClock::LocalAt(Now() + seconds);
    }

    // Posts to the main thread; a function posted before Stop does not run after it.
    MainThreadPoster Poster() const;
    void SetApplicationPaused(bool paused) const;
    // One trace record of `kind` (no-op after Stop).
    void Trace(const std::string& kind, nlohmann::json fields) const;
    // An "ad" record: op, format, unit, placement, value, currency, then the extra fields.
    void TraceAd(const std::string& op, const std::string& format, const std::string& unit,
                 const std::string& placement, double value = 0, const std::string& currency = "",
                 nlohmann::json extra = nlohmann::json::object()) const;

private:
    Dispatcher dispatcher_;
    Hooks hooks_;
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

// Base of one simulated SDK: its lane on the dispatcher and helpers to schedule on it.
// Its callbacks hold it (Self) so that it outlives a callback that shuts the services down.
class SdkSim : public std::enable_shared_from_this<SdkSim> {
public:
    SdkSim(std::shared_ptr<Runtime> runtime, int lane) : rt_(std::move(runtime)), lane_(lane) {}
    virtual ~SdkSim() = default;

    Runtime& runtime() const { return *rt_; }
    int lane() const { return lane_; }
    bool Alive() const { return rt_->Alive(); }
    double Now() const { return rt_->Now(); }
    // Runs fn on this SDK's worker thread `delay` seconds of real time from now.
    bool After(double delay, Dispatcher::Fn fn) const {
        return Alive() && rt_->dispatcher().ScheduleAfter(lane_, delay, std::move(fn));
    }
    // Runs fn on the pumping (main) thread `delay` seconds from now, before the worker
    // callbacks due at the same time that are scheduled later.
    bool OnPumpThread(double delay, Dispatcher::Fn fn) const {
        return Alive() &&
               rt_->dispatcher().ScheduleAfter(Dispatcher::kPumpThread, delay, std::move(fn));
    }
    bool OnWorker() const { return rt_->dispatcher().OnLane(lane_); }

    template <class T>
    std::shared_ptr<T> Self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

protected:
    std::shared_ptr<Runtime> rt_;
    int lane_;
};

}  // namespace platform::detail
