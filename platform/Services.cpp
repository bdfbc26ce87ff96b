/*
 * Builds one dispatcher with a lane for each SDK, creates the simulations over one shared runtime,
 * and publishes them through the current context, where the static SDK calls find them. Time
 * enters through the pump, called by the engine or by the caller, and due callbacks run from
 * there. Everything that must outlive a call sits in a shared core, so the engine's pump can hold
 * it weakly. Shutdown does its work once, and its steps depend on their order.
 */
#include "platform/Services.h"

#include <atomic>
#include <thread>

#include "platform/ads/AdsSim.h"
#include "platform/analytics/AnalyticsSim.h"
#include "platform/sim/Context.h"
#include "platform/sim/EngineLink.h"
#include "platform/sim/Log.h"
#include "platform/sim/ScreenInfo.h"
#include "platform/sim/Simulations.h"

namespace platform {

struct Services::Core {
    std::shared_ptr<detail::Context> context;
    Dispatcher dispatcher;
    bool useEngine = false;
    int pumpId = -1;
    std::thread::id mainThread;
    std::atomic<bool> stopped{false};
};

Services::Services(Profile profile) : Services(std::move(profile), Options{}) {}

// The caller's own hooks win; the engine's fill only the empty ones, and only with useEngine.
// Without it an empty hook stays empty.
Services::Services(Profile profile, Options options) : core_(std::make_shared<Core>()) {
    core_->useEngine = options.useEngine;
    core_->mainThread = std::this_thread::get_id();
    detail::Hooks hooks{options.postToMainThread, options.setApplicationPaused};
    if (options.useEngine) {
        if (!hooks.postToMainThread) hooks.postToMainThread = detail::PostToMainThread;
        if (!hooks.setApplicationPaused) hooks.setApplicationPaused = detail::SetApplicationPaused;
    }

    Dispatcher& d = core_->dispatcher;
    const int adsLane = d.AddLane("ads");
    const int pluginLane = d.AddLane("native-ads-plugin");
    const int analyticsLane = d.AddLane("analytics");
    const int attributionLane = d.AddLane("attribution");
    const int notificationsLane = d.AddLane("notifications");
    const int reviewLane = d.AddLane("review");

    // Settled before the simulations are made, because the ads and Java simulations each receive
    // the density here. A profile value of 0 becomes the screen's; 2.5 stays 2.5.
    if (profile.device.density <= 0) profile.device.density = detail::ScreenDensity();
    if (!device::DeviceClock::Set(profile.device.localTimeAtStart, profile.device.timeZone)) {
        detail::LogError("[platform] unknown time zone \"" + profile.device.timeZone +
                         "\"; the device clock stays in " + device::DeviceClock::Zone());
        // The start time still has to take effect, so it is set again with the zone the clock
        // already has.
        device::DeviceClock::Set(profile.device.localTimeAtStart, device::DeviceClock::Zone());
    }
    auto runtime = std::make_shared<detail::Runtime>(d, hooks);
    auto context = std::make_shared<detail::Context>();
    context->runtime = runtime;
    context->ads = std::make_shared<ads::detail::AdsSim>(runtime, adsLane, profile.ads,
                                                         profile.device.density);
    context->analytics = std::make_shared<analytics::detail::AnalyticsSim>(
        runtime, analyticsLane, profile.analytics, profile.remoteConfig);
    context->attribution =
        attribution::detail::MakeSim(runtime, attributionLane, profile.attribution);
    context->notifications =
        notifications::detail::MakeSim(runtime, notificationsLane, profile.notifications);
    context->review = review::detail::MakeSim(runtime, reviewLane, profile.review);
    context->java = javabridge::detail::MakeSim(runtime, pluginLane, profile.device, profile.ads);
    // Moved only now: the lines above still read parts of the profile.
    context->profile = std::move(profile);
    core_->context = context;

    if (detail::CurrentContext())
        detail::LogWarning("[platform] services booted while others run; the new ones take over");
    detail::SetCurrentContext(context);

    if (options.useEngine) {
        // The weak pointer keeps the pump list from owning the core; a frame that comes after the
        // end finds nothing to lock and does nothing.
        core_->pumpId = detail::AddServicePump([core = std::weak_ptr<Core>(core_)] {
            if (auto c = core.lock(); c && !c->stopped)
                c->dispatcher.Pump(detail::RealtimeSinceStartup());
        });
    }
}

std::unique_ptr<Services> Services::BootFromFile(const std::string& path, std::string* error) {
    auto profile = Profile::LoadFile(path, error);
    if (!profile) return nullptr;
    return std::make_unique<Services>(std::move(*profile));
}

Services::~Services() {
    Shutdown();
}

void Services::Shutdown() {
    // This copy keeps the core alive to the end of the call, even if a callback destroys the
    // Services object meanwhile.
    std::shared_ptr<Core> core = core_;
    // The exchange lets one caller through; a second returns at once, perhaps before the first has
    // finished.
    if (core->stopped.exchange(true)) return;
    core->context->runtime->Stop();
    // After a takeover the current context belongs to the newer services and must stay.
    if (detail::CurrentContext() == core->context) detail::SetCurrentContext(nullptr);
    core->dispatcher.Shutdown();
    // Comes after the runtime has stopped, so that a late load is not queued again behind this
    // sweep.
    core->context->ads->DropWaitingLoads();
    if (core->useEngine && core->pumpId >= 0) {
        // The engine's pump list belongs to the main thread.
        if (std::this_thread::get_id() == core->mainThread)
            detail::RemoveServicePump(core->pumpId);
        else
            detail::PostToMainThread([id = core->pumpId] { detail::RemoveServicePump(id); });
    }
}

bool Services::IsRunning() const {
    return !core_->stopped;
}

const Profile& Services::profile() const {
    return core_->context->profile;
}

void Services::Pump(double realtimeSinceStartup) {
    std::shared_ptr<Core> core = core_;
    if (!core->stopped) core->dispatcher.Pump(realtimeSinceStartup);
}

Dispatcher Services::dispatcher() const {
    return core_->dispatcher;
}

}  // namespace platform
