// Boots every simulated SDK from one profile, drives them from the engine's frame loop and
// shuts them down. Depends on platform/Profile, platform/sim, engine/runtime/Engine.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Profile.h"
#include "platform/sim/Dispatcher.h"
#include "platform/sim/Task.h"

namespace platform {

// The running simulated SDKs: while a Services object lives, the SDK calls of platform/
// reach simulations driven by its profile. Each SDK calls back on a worker thread of its
// own; every engine frame (a service pump) hands the callbacks that are due by real time
// since start-up to their workers and waits for each. Task continuations reach the main
// thread through the engine, and a shown full-screen ad sends the app's pause and return
// notices. Booting sets the device clock (platform/device/DeviceClock.h) to the profile's
// local start time and zone. One Services at a time; a later one takes the SDK calls over.
class Services {
public:
    struct Options {
        // Drive the simulations from the engine (service pump, PostToMainThread,
        // SetApplicationPaused). Off: the caller pumps and may give its own hooks.
        bool useEngine = true;
        MainThreadPoster postToMainThread;
        std::function<void(bool)> setApplicationPaused;
    };

    explicit Services(Profile profile = {});
    Services(Profile profile, Options options);
    // From a profile file; none (and the reason in `error`) when it cannot be read.
    static std::unique_ptr<Services> BootFromFile(const std::string& path, std::string* error);
    // Shuts down.
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Drops every pending callback, joins the workers and detaches the SDK calls: nothing
    // calls back afterwards. Safe inside an SDK callback and a main-thread continuation;
    // idempotent.
    void Shutdown();
    bool IsRunning() const;

    const Profile& profile() const;
    // Runs the callbacks due at `realtimeSinceStartup` (what the engine's pump does).
    void Pump(double realtimeSinceStartup);
    Dispatcher dispatcher() const;

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace platform
