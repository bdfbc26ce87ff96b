/*
 * Runs callbacks in order of simulated time, on the thread that calls Pump or on named worker
 * threads called lanes. Schedule puts callbacks in a heap; Pump takes out those that are due,
 * moves the clock to each one's time and waits for it to finish before taking the next, so
 * callbacks of one dispatcher do not overlap. The state sits in a shared Core, which a running
 * Pump keeps alive. Callbacks run with no dispatcher lock held and may therefore schedule more
 * work or shut the dispatcher down.
 */
#include "platform/sim/Dispatcher.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/system/Guarded.h"
#include "platform/sim/Log.h"

namespace platform {

namespace {

// Guards against callbacks that keep scheduling themselves for the current time.
constexpr size_t kMaxCallbacksPerPump = 100000;

// One lane's thread and its single job slot. The pump fills job, sets hasJob and clears done; the
// worker empties the slot, runs the job and sets done. These fields and the stop flags are guarded
// by m, while id is set under the Core's mutex.
struct Worker {
    std::string name;
    std::mutex m;
    std::condition_variable cv;
    Dispatcher::Fn job;
    bool hasJob = false;
    bool done = false;
    bool stop = false;
    bool exited = false;
    std::thread::id id;
    std::thread thread;
};

// A callback that throws is logged and the dispatcher goes on.
constexpr GuardLine kCallbackLine{"[platform] callback on ", " failed"};

void WorkerLoop(const std::shared_ptr<Worker>& w) {
    std::unique_lock lock(w->m);
    for (;;) {
        w->cv.wait(lock, [&] { return w->hasJob || w->stop; });
        // A job already handed over is run even if stop is set too, since the pump is waiting for
        // its done.
        if (w->hasJob) {
            Dispatcher::Fn job = std::move(w->job);
            w->job = nullptr;
            w->hasJob = false;
            lock.unlock();
            RunGuarded(kCallbackLine, w->name, job);
            job = nullptr;  // captured state dies on this thread, before the pump goes on
            lock.lock();
            w->done = true;
            w->cv.notify_all();
            continue;
        }
        // Wakes a pump that might be waiting on this worker, so that it does not wait for a thread
        // that has ended.
        w->exited = true;
        w->cv.notify_all();
        return;
    }
}

}  // namespace

struct Dispatcher::Core {
    struct Item {
        double at;
        uint64_t seq;
        int lane;
        Fn fn;
    };
    // Min-heap on (at, seq).
    static bool Later(const Item& a, const Item& b) {
        return a.at > b.at || (a.at == b.at && a.seq > b.seq);
    }

    mutable std::mutex m;
    std::vector<Item> heap;
    std::vector<std::shared_ptr<Worker>> workers;
    uint64_t seq = 0;
    // Atomic so that Now can read it without taking m; writes happen under m.
    std::atomic<double> now{0.0};
    bool stopped = false;
    bool pumping = false;
    std::thread::id pumpThread;

    ~Core() { Shutdown(); }

    void Shutdown() {
        std::vector<std::shared_ptr<Worker>> ws;
        std::vector<Item> dropped;
        {
            std::lock_guard lock(m);
            // A second call returns here at once, without waiting for a first one that may still
            // be joining threads.
            if (stopped) return;
            stopped = true;
            dropped.swap(heap);
            ws = workers;
        }
        dropped.clear();  // outside the lock: captured objects may schedule while they die
        for (auto& w : ws) {
            std::lock_guard lock(w->m);
            w->stop = true;
            w->cv.notify_all();
        }
        for (auto& w : ws) {
            // A thread cannot join itself, which would happen when a callback on this lane shuts
            // the dispatcher down.
            if (w->id == std::this_thread::get_id()) {
                w->thread.detach();  // ends by itself after the callback that called us
            } else if (w->thread.joinable()) {
                w->thread.join();
            }
        }
    }
};

Dispatcher::Dispatcher() : core_(std::make_shared<Core>()) {}
Dispatcher::~Dispatcher() = default;

// Returns the new lane's index, or -2 after shutdown. The thread's lambda holds its own reference
// to the Worker, so the Worker stays valid for a detached thread.
int Dispatcher::AddLane(const std::string& name) {
    auto w = std::make_shared<Worker>();
    w->name = name;
    std::lock_guard lock(core_->m);
    if (core_->stopped) return -2;
    w->thread = std::thread([w] { WorkerLoop(w); });
    w->id = w->thread.get_id();
    core_->workers.push_back(w);
    return static_cast<int>(core_->workers.size()) - 1;
}

bool Dispatcher::Schedule(int lane, double at, Fn fn) {
    if (!fn) return false;
    std::lock_guard lock(core_->m);
    if (core_->stopped) return false;
    if (lane != kPumpThread && (lane < 0 || lane >= static_cast<int>(core_->workers.size())))
        return false;
    // A time in the past is raised to the current one: with the clock at 10, a callback for 7 is
    // filed at 10, behind those already filed for 10. This keeps the clock from running backwards.
    core_->heap.push_back({std::max(at, core_->now.load()), core_->seq++, lane, std::move(fn)});
    std::push_heap(core_->heap.begin(), core_->heap.end(), Core::Later);
    return true;
}

bool Dispatcher::ScheduleAfter(int lane, double delay, Fn fn) {
    return Schedule(lane, Now() + std::max(0.0, delay), std::move(fn));
}

// Runs what is due up to now, including work that callbacks add on the way. With callbacks at 2
// and 4, Pump(5) shows them the times 2 and 4 and ends at 5; if the first schedules another after
// a delay of 1, that one runs at 3, before the one at 4. A call during a running pump returns at
// once.
void Dispatcher::Pump(double now) {
    std::shared_ptr<Core> core = core_;  // `this` may die inside a callback; the core may not
    {
        std::lock_guard lock(core->m);
        if (core->stopped || core->pumping) return;
        core->pumping = true;
        core->pumpThread = std::this_thread::get_id();
    }
    size_t ran = 0;
    for (;;) {
        Core::Item item;
        std::shared_ptr<Worker> w;
        {
            std::lock_guard lock(core->m);
            if (core->stopped || core->heap.empty() || core->heap.front().at > now) break;
            std::pop_heap(core->heap.begin(), core->heap.end(), Core::Later);
            item = std::move(core->heap.back());
            core->heap.pop_back();
            core->now = std::max(core->now.load(), item.at);
            if (item.lane != kPumpThread) w = core->workers[item.lane];
        }
        if (!w) {
            RunGuarded(kCallbackLine, "the pumping thread", item.fn);
            // Frees the captured state before the next callback is taken, as the worker does for
            // its own jobs.
            item.fn = nullptr;
        } else {
            std::unique_lock lock(w->m);
            // Shutdown came between taking the item and this lock; the worker may be gone, so the
            // callback is dropped unrun.
            if (w->stop) break;
            w->job = std::move(item.fn);
            w->hasJob = true;
            w->done = false;
            w->cv.notify_all();
            w->cv.wait(lock, [&] { return w->done || w->exited; });
        }
        if (++ran >= kMaxCallbacksPerPump) {
            detail::LogError("[platform] too many callbacks due at one time; the rest waits");
            break;
        }
    }
    std::lock_guard lock(core->m);
    core->pumping = false;
    // Moves the clock over the stretch with no callbacks; max keeps it in place when an earlier
    // time is passed in.
    if (!core->stopped) core->now = std::max(core->now.load(), now);
}

double Dispatcher::Now() const {
    return core_->now.load();
}

std::optional<double> Dispatcher::NextDueTime() const {
    std::lock_guard lock(core_->m);
    if (core_->heap.empty()) return std::nullopt;
    return core_->heap.front().at;
}

size_t Dispatcher::PendingCount() const {
    std::lock_guard lock(core_->m);
    return core_->heap.size();
}

// For kPumpThread this is true only while a pump is running and the caller is on its thread;
// between pumps no thread counts as that lane.
bool Dispatcher::OnLane(int lane) const {
    std::lock_guard lock(core_->m);
    if (lane == kPumpThread)
        return core_->pumping && core_->pumpThread == std::this_thread::get_id();
    if (lane < 0 || lane >= static_cast<int>(core_->workers.size())) return false;
    return core_->workers[lane]->id == std::this_thread::get_id();
}

std::string Dispatcher::LaneName(int lane) const {
    std::lock_guard lock(core_->m);
    if (lane == kPumpThread) return "main";
    if (lane < 0 || lane >= static_cast<int>(core_->workers.size())) return "";
    return core_->workers[lane]->name;
}

void Dispatcher::Shutdown() {
    core_->Shutdown();
}

bool Dispatcher::IsShutDown() const {
    std::lock_guard lock(core_->m);
    return core_->stopped;
}

}  // namespace platform
