// Boot, shutdown and the frame loop. The order of one frame is written down in
// engine/README.md; RunFrame is that order.
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/runtime/detail/World.h"
#include "engine/system/Application.h"
#include "engine/system/Guarded.h"
#include "engine/system/Preferences.h"
#include "engine/system/ProcessReset.h"
#include "engine/system/Trace.h"

using engine::detail::World;

namespace {
// The parts other threads touch: posted functions and pause requests.
std::mutex g_mutex;
// Filled from whichever thread posts and emptied by RunFrame. Both this and g_pauseRequests may
// only be touched under g_mutex.
std::vector<std::function<void()>> g_posted;
std::vector<bool> g_pauseRequests;
// A copy of World::paused that can be read from another thread without the mutex and without a
// booted World.
std::atomic<bool> g_paused{false};

}  // namespace

void Engine::Boot(const EngineOptions& options) {
    if (World::current) Shutdown();
    {
        // Drops whatever was posted or requested before this boot, so nothing queued earlier runs
        // in the new World.
        std::lock_guard lock(g_mutex);
        g_posted.clear();
        g_pauseRequests.clear();
    }
    g_paused = false;
    World::current = new World(options);
    Preferences::Configure(options.preferencesPath);
    Application::SetQuitHandler([](int) { Engine::Quit(); });
}

// The order matters: modules hear OnShutdown while the scenes and objects still exist, then the
// scenes are emptied, then the persistent scene, and the World goes last. Without a World this
// does nothing, so calling it twice is fine.
void Engine::Shutdown() {
    World* w = World::current;
    if (!w) return;
    // The handler calls Quit, which needs a World, so it is removed before the World goes away.
    Application::SetQuitHandler(nullptr);
    // Iterates a copy because a module may unregister itself from OnShutdown, which would change
    // the vector under the loop.
    auto mods = w->modules;
    for (EngineModule* m : mods) RunGuarded("EngineModule::OnShutdown", [&] { m->OnShutdown(); });
    w->modules.clear();
    for (auto& scene : w->scenes) w->DestroyAllIn(*scene);
    w->DestroyAllIn(*w->persistent);
    // These events are static and outlive the World; handlers left here would be called after the
    // next Boot.
    SceneManager::sceneLoaded.Clear();
    SceneManager::sceneUnloaded.Clear();
    SceneManager::activeSceneChanged.Clear();
    // Cleared before the delete, so code reached from the World's destructor sees no engine:
    // IsBooted is false and RemoveServicePump returns early.
    World::current = nullptr;
    delete w;
    std::lock_guard lock(g_mutex);
    g_posted.clear();
    g_pauseRequests.clear();
    g_paused = false;
}

bool Engine::IsBooted() {
    return World::current != nullptr;
}

// Advances real time, runs the pumps, applies the queued pause changes and then runs a frame
// unless paused. Real time also grows while paused, so the first frame after a pause sees the
// whole gap, which RunFrame caps.
void Engine::Step(float dt) {
    World& w = World::Get();
    // Catches a nested Step from any callback, including service pumps, which run before inFrame
    // is set.
    if (w.stepping) {
        Debug::LogError("Engine::Step was called inside a frame; ignored.");
        return;
    }
    if (w.quitting) return;
    // Written as a negated comparison so that NaN becomes 0 as well as negative values; a NaN
    // would otherwise stay in realtime for good.
    if (!(dt >= 0.0f)) dt = 0.0f;
    w.stepping = true;
    // Resets the flag on every way out, including the early return while paused and an exception.
    struct Done {
        World& w;
        ~Done() { w.stepping = false; }
    } done{w};

    w.time.realtime += dt;
    Trace::SetNow(w.time.realtime, w.time.frameCount);

    // A pump may add or remove pumps, so the loop runs over a copy. The lookup by id skips a pump
    // that an earlier one has just removed; a pump added now first runs on the next Step.
    auto pumps = w.pumps;
    for (auto& [id, pump] : pumps) {
        bool live = std::any_of(w.pumps.begin(), w.pumps.end(),
                                [id = id](const auto& p) { return p.first == id; });
        if (live) RunGuarded("a service pump", pump);
    }

    std::vector<bool> changes;
    {
        std::lock_guard lock(g_mutex);
        // Taken out under the lock and handled after it is released, so a pause callback may call
        // SetApplicationPaused without deadlocking; that request waits for the next Step.
        changes.swap(g_pauseRequests);
    }
    for (bool flag : changes) {
        // Only real changes are reported. From the running state, the requests true, true, false
        // give two dispatches, true then false, and the frame still runs.
        if (flag == w.paused) continue;
        w.paused = flag;
        g_paused = flag;
        w.DispatchPause(flag);
    }
    if (w.paused) return;
    w.RunFrame();
}

int Engine::AddServicePump(std::function<void()> pump) {
    World& w = World::Get();
    int id = w.nextPumpId++;
    w.pumps.emplace_back(id, std::move(pump));
    return id;
}

void Engine::RemoveServicePump(int id) {
    if (!World::current) return;
    std::erase_if(World::current->pumps, [id](const auto& p) { return p.first == id; });
}

void Engine::PostToMainThread(std::function<void()> fn) {
    // An empty std::function would throw when called, so it is never queued.
    if (!fn) return;
    std::lock_guard lock(g_mutex);
    g_posted.push_back(std::move(fn));
}

void Engine::SetApplicationPaused(bool paused) {
    std::lock_guard lock(g_mutex);
    g_pauseRequests.push_back(paused);
}

bool Engine::IsApplicationPaused() {
    return g_paused;
}

// Inside a frame this only leaves a request, which RunFrame picks up at its end; outside a frame
// the quit callbacks run before this returns. Repeated calls are ignored.
void Engine::Quit() {
    World& w = World::Get();
    if (w.quitRequested) return;
    w.quitRequested = true;
    if (!w.inFrame) {
        w.quitting = true;
        w.DispatchQuit();
    }
}

bool Engine::IsQuitting() {
    return World::current && World::current->quitting;
}

// Null and already registered modules are ignored. The stable sort keeps registration order among
// equals: with orders 0 and 10 present, a new 0 goes between them. Order() is read only here, so a
// changed value counts from the next registration.
void Engine::RegisterModule(EngineModule* module) {
    if (!module) return;
    World& w = World::Get();
    if (std::find(w.modules.begin(), w.modules.end(), module) != w.modules.end()) return;
    w.modules.push_back(module);
    std::stable_sort(w.modules.begin(), w.modules.end(),
                     [](EngineModule* a, EngineModule* b) { return a->Order() < b->Order(); });
}

void Engine::UnregisterModule(EngineModule* module) {
    if (!World::current) return;
    std::erase(World::current->modules, module);
}

bool Engine::InFrame() {
    return World::current && World::current->inFrame;
}

const EngineOptions& Engine::Options() {
    return World::Get().options;
}

namespace engine::detail {

// Runs Start once for each queued component, by execution order and then by seq. Components queued
// by a Start callback land in the emptied startQueue and wait for the next RunStarts, of which a
// frame has several.
void World::RunStarts() {
    if (startQueue.empty()) return;
    std::vector<ScriptComponent*> queue = std::move(startQueue);
    startQueue.clear();
    std::stable_sort(queue.begin(), queue.end(), [](ScriptComponent* a, ScriptComponent* b) {
        int oa = OrderOf(*a), ob = OrderOf(*b);
        return oa != ob ? oa < ob : a->state_.seq < b->state_.seq;
    });
    for (ScriptComponent* m : queue) {
        auto& s = m->state_;
        // Cleared before the checks, so a component skipped because it is disabled is no longer
        // marked as queued.
        s.startQueued = false;
        if (s.dying || s.started || !s.enabledActive) continue;
        // Set before the call, so the component counts as started however Start ends.
        s.started = true;
        Guard(*m, "Start", [m] { m->Start(); });
    }
}

void World::RunPhase(DispatchList& list, void (ScriptComponent::*callback)(), const char* name) {
    if (executionOrderChanged) {
        // All three lists depend on the execution order, but the flag is reset here once, so each
        // list has to be marked now.
        updateList.unsorted = fixedList.unsorted = lateList.unsorted = true;
        executionOrderChanged = false;
    }
    list.Prepare();
    // The size is fixed up front: components added by a callback wait for the next run of this
    // phase. Indexing stays valid if the vector grows, but items must not shrink during the loop.
    const std::size_t n = list.items.size();
    for (std::size_t i = 0; i < n; ++i) {
        ScriptComponent* m = list.items[i];
        const auto& s = m->state_;
        // State is checked right before each call, since an earlier callback may have disabled or
        // destroyed this component. A set list.bit in s.empty leaves it out of this phase.
        if (!s.enabledActive || !s.started || s.dying || (s.empty & list.bit)) continue;
        Guard(*m, name, [m, callback] { (m->*callback)(); });
    }
}

void World::RunFrame() {
    inFrame = true;
    TimeState& t = time;
    ++t.frameCount;
    Trace::SetNow(t.realtime, t.frameCount);
    const double raw = t.realtime - t.lastFrameRealtime;
    t.lastFrameRealtime = t.realtime;
    // A long gap is cut, not caught up: with a maximum of 1/3, a raw 2 s frame advances
    // unscaledTime by 1/3 s.
    t.unscaledDeltaTime = std::min(raw, static_cast<double>(t.maximumDeltaTime));
    t.unscaledTime += t.unscaledDeltaTime;
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.time += t.deltaTime;
    // Moves a fifth of the way to the new value: from 0.020 with a delta of 0.030 it becomes
    // 0.022. The first frame has no history and takes its delta as is.
    t.smoothDeltaTime = t.frameCount == 1
                            ? t.deltaTime
                            : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2;

    if (!startupReturnSent) {
        startupReturnSent = true;
        if (options.startupReturn) DispatchPause(false);
    }

    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(g_mutex);
        // The functions run without the lock, so they may post again; those run in the next frame.
        posted.swap(g_posted);
    }
    for (auto& fn : posted) RunGuarded("a function posted to the main thread", fn);

    RunStarts();
    // A step of zero would never let the loop below end.
    if (t.fixedDeltaTime > 0.0f) {
        // Never more catch-up than one capped frame.
        t.fixedTime = std::max(t.fixedTime, t.time - t.maximumDeltaTime);
        // With a step of 0.02 and 0.05 s to cover, this runs two steps and leaves 0.01 for later
        // frames. The epsilon keeps rounding from delaying a step that is just due.
        while (t.fixedTime + t.fixedDeltaTime <= t.time + kTimeEpsilon) {
            t.fixedTime += t.fixedDeltaTime;
            t.fixedUnscaledDeltaTime = t.unscaledTime - t.fixedUnscaledTime;
            t.fixedUnscaledTime = t.unscaledTime;
            t.inFixedStep = true;
            RunStarts();
            RunPhase(fixedList, &ScriptComponent::FixedUpdate, "FixedUpdate");
            auto mods = modules;
            for (EngineModule* m : mods)
                RunGuarded("EngineModule::FixedStep", [&] { m->FixedStep(t.fixedDeltaTime); });
            RunRoutines(fixedRoutines);
            t.inFixedStep = false;
        }
    } else {
        // Keeps fixedTime level with time, so switching fixed steps on later starts without a
        // backlog.
        t.fixedTime = t.time;
    }

    {
        // Each hook point takes a fresh copy of the modules, so a hook may register or unregister;
        // the change shows from the next hook point on.
        auto mods = modules;
        for (EngineModule* m : mods)
            RunGuarded("EngineModule::DeliverInput", [&] { m->DeliverInput(); });
    }
    RunStarts();
    RunPhase(updateList, &ScriptComponent::Update, "Update");
    RunInvokes();
    AdvanceAsyncLoads();
    RunRoutines(frameRoutines);
    {
        auto mods = modules;
        for (EngineModule* m : mods) RunGuarded("EngineModule::Update", [&] { m->Update(); });
    }
    RunPhase(lateList, &ScriptComponent::LateUpdate, "LateUpdate");
    {
        auto mods = modules;
        for (EngineModule* m : mods)
            RunGuarded("EngineModule::LateUpdate", [&] { m->LateUpdate(); });
    }
    RunRoutines(endRoutines);
    {
        auto mods = modules;
        for (EngineModule* m : mods)
            RunGuarded("EngineModule::EndOfFrame", [&] { m->EndOfFrame(); });
    }
    PerformDestruction();
    PerformPendingLoads();
    inFrame = false;
    // A Quit made by a service pump has already set quitting and dispatched, so it is not reported
    // twice.
    if (quitRequested && !quitting) {
        quitting = true;
        DispatchQuit();
    }
}

}  // namespace engine::detail

namespace {
const ProcessReset::Entry kProcessReset{"Engine", [] { Engine::Shutdown(); },
                                        ProcessReset::Stage::Teardown};
}  // namespace
