// Deterministic callback scheduler of the simulated SDKs: callbacks keyed by simulated time,
// each run on its SDK's worker thread while the pumping thread waits. Depends on the std lib only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// One timeline shared by all simulated SDKs. Each SDK owns a lane, which is a worker thread
// of its own. Pump(now) hands every callback due at or before `now` to its lane's worker, in
// order of due time (then of scheduling), and waits until it has run before handing the next
// one, so the order of callbacks is the same on every run while the code they call still
// runs on another thread than the pumping one.
//
// The Dispatcher is a handle: copies share one timeline, which shuts down when the last copy
// goes. It may be shut down (and its last handle dropped) from inside one of its own
// callbacks: the worker then finishes the callback it is running and exits on its own.
class Dispatcher {
public:
    using Fn = std::function<void()>;
    // Lane of callbacks that run directly on the thread that pumps (the main thread).
    static constexpr int kPumpThread = -1;

    Dispatcher();
    ~Dispatcher();
    Dispatcher(const Dispatcher&) = default;
    Dispatcher& operator=(const Dispatcher&) = default;

    // Starts a worker thread named after the SDK; returns its lane number.
    int AddLane(const std::string& name);

    // Thread-safe. Runs fn on `lane` at simulated time `at` (never earlier than the time of
    // the pump that runs it). False, and fn is dropped, after shutdown or for an unknown lane.
    bool Schedule(int lane, double at, Fn fn);
    // The same at Now() + delay (a negative delay counts as 0).
    bool ScheduleAfter(int lane, double delay, Fn fn);

    // Runs every callback due at or before `now`, including those scheduled by the callbacks
    // themselves for a time up to `now`. Called on the main thread; a nested call is ignored.
    void Pump(double now);

    // Simulated time: the due time of the callback now running, else the last pumped time.
    double Now() const;
    // Due time of the earliest pending callback.
    std::optional<double> NextDueTime() const;
    size_t PendingCount() const;
    // True on the worker thread of `lane` (or on the pumping thread for kPumpThread while
    // a pump runs).
    bool OnLane(int lane) const;
    std::string LaneName(int lane) const;

    // Drops all pending callbacks, stops the workers and joins them (a worker that calls
    // this from its own callback is left to end by itself). Idempotent.
    void Shutdown();
    bool IsShutDown() const;

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace platform
