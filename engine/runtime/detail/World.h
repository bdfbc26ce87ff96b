// The engine's state for one boot: scenes and their objects, the lifecycle dispatcher, the
// frame loop, routines, named calls, resources and time. Internal to engine/runtime; the
// public headers are the API. Depends on every runtime header.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/system/Debug.h"
#include "engine/system/Guarded.h"

namespace engine::detail {

// Waits shorter than this count as elapsed (sums of float frame times are not exact).
inline constexpr double kTimeEpsilon = 1e-6;

struct SceneData {
    int handle = 0;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
    bool loaded = true;
    bool persistent = false;
};

enum CallbackBit : std::uint8_t { kUpdateBit = 1, kFixedBit = 2, kLateBit = 4 };

// Components with one frame callback, in execution order (class order value, then creation).
struct DispatchList {
    std::uint8_t bit = 0;
    std::vector<ScriptComponent*> items;
    bool unsorted = false;
    void Add(ScriptComponent* m);
    // Drops entries that no longer want the callback (or are dying) and sorts.
    void Prepare();
    void Purge();
};

struct RoutineState {
    enum class Wait {
        None,
        Nested,
        NextFrame,
        Seconds,
        Realtime,
        Until,
        While,
        EndOfFrame,
        Fixed,
        Other
    };
    ScriptComponent* host = nullptr;
    std::vector<RoutineHandle> stack;  // outermost first; the last one runs
    Wait wait = Wait::None;
    double until = 0.0;
    const std::function<bool()>* predicate = nullptr;
    std::shared_ptr<RoutineState> awaited;
    bool running = false;
    bool stopped = false;
    bool finished = false;
    bool failed = false;
};

struct InvokeEntry {
    ScriptComponent* target = nullptr;
    std::string name;
    const ClassInfo::Method* method = nullptr;
    double due = 0.0;
    double period = -1.0;  // < 0: once
    std::uint64_t seq = 0;
    bool cancelled = false;
};

struct TimeState {
    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double smoothDeltaTime = 0.0;
    double realtime = 0.0;
    double lastFrameRealtime = 0.0;
    double fixedTime = 0.0;
    double fixedUnscaledTime = 0.0;
    double fixedUnscaledDeltaTime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    long frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

struct PendingLoad {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> operation;  // none for LoadScene
    long requestFrame = 0;
};

struct ResourceEntry {
    std::function<std::unique_ptr<Object>()> factory;
    std::unique_ptr<Object> instance;
};

class World {
public:
    // The booted world; boots one with default options when none is.
    static World& Get();
    static World* current;

    explicit World(const EngineOptions& options);
    ~World();

    // ---- objects and lifecycle (World.cpp) ----
    GameObject* CreateObject(std::string name);
    Component* Attach(GameObject& owner, std::unique_ptr<Component> c, const ClassInfo& cls);
    void ActivationChanged(GameObject& object, bool nowActive);
    void SetEnabled(Behaviour& b, bool value);
    void BeginDefer() { ++deferDepth; }
    // Ends a builder; at the outermost end runs the deferred creation of the new tree.
    void EndDefer();
    void RequestDestroy(Object* obj, float delay);
    void PerformDestruction();
    void DestroyAllIn(SceneData& scene);
    void MoveToScene(std::unique_ptr<GameObject> root, SceneData& scene);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void DispatchPause(bool paused);
    void DispatchQuit();
    static void MarkEmpty(ScriptComponent& m, std::uint8_t bit) { m.state_.empty |= bit; }
    static const ComponentState& StateOf(const Component& c) { return c.state_; }
    static ComponentState& MutableStateOf(Component& c) { return c.state_; }
    static int OrderOf(const Component& c);

    // ---- scenes (SceneManager.cpp) ----
    SceneData* FindScene(int handle);
    void RequestLoad(const std::string& name, LoadSceneMode mode,
                     std::shared_ptr<AsyncOperation> op);
    void PerformLoad(const PendingLoad& load);
    void AdvanceAsyncLoads();
    void PerformPendingLoads();
    std::map<std::string, SceneManager::Builder, std::less<>> sceneBuilders;
    std::vector<std::unique_ptr<SceneData>> scenes;  // loaded, in load order
    std::vector<std::unique_ptr<SceneData>> unloadedScenes;
    std::unique_ptr<SceneData> persistent;
    SceneData* active = nullptr;
    SceneData* building = nullptr;
    int nextSceneHandle = 1;
    std::vector<PendingLoad> asyncLoads;
    std::vector<PendingLoad> pendingSwitches;
    bool performingLoad = false;

    // ---- routines (Coroutine.cpp) ----
    Coroutine StartRoutine(ScriptComponent& host, Routine routine);
    void Resume(const std::shared_ptr<RoutineState>& r);
    void Park(const std::shared_ptr<RoutineState>& r);
    void Stop(const std::shared_ptr<RoutineState>& r);
    void Kill(RoutineState& r);
    void StopRoutinesOf(ScriptComponent& host);
    void RunRoutines(std::vector<std::shared_ptr<RoutineState>>& bucket);
    std::vector<std::shared_ptr<RoutineState>> frameRoutines, fixedRoutines, endRoutines;
    std::vector<std::shared_ptr<RoutineState>> allRoutines;  // every started one, finished pruned
    std::size_t liveRoutineMark = 0;

    // ---- named calls (Invoke.cpp) ----
    void AddInvoke(ScriptComponent& target, std::string_view name, float delay, float period);
    void CancelInvokes(ScriptComponent& target, std::string_view name, bool all);
    bool IsInvoking(const ScriptComponent& target, std::string_view name, bool all) const;
    void RunInvokes();
    std::vector<InvokeEntry> invokes;
    std::uint64_t nextInvokeSeq = 1;

    // ---- frame (Engine.cpp) ----
    void RunFrame();
    void RunStarts();
    void RunPhase(DispatchList& list, void (ScriptComponent::*callback)(), const char* name);
    template <class F>
    void Guard(const Component& c, const char* callback, F&& f);

    EngineOptions options;
    TimeState time;
    std::vector<EngineModule*> modules;
    std::vector<std::pair<int, std::function<void()>>> pumps;
    int nextPumpId = 1;
    bool inFrame = false;
    bool stepping = false;
    bool paused = false;
    bool startupReturnSent = false;
    bool quitRequested = false;
    bool quitting = false;

    // ---- lifecycle state ----
    int deferDepth = 0;
    std::vector<Ref<Component>> deferred;
    std::vector<ScriptComponent*> startQueue;
    DispatchList updateList{kUpdateBit, {}, false};
    DispatchList fixedList{kFixedBit, {}, false};
    DispatchList lateList{kLateBit, {}, false};
    std::uint64_t nextSeq = 1;
    std::vector<Ref<Object>> destroyNow;
    std::vector<std::pair<double, Ref<Object>>> destroyLater;
    bool executionOrderChanged = false;

    // ---- resources (Resources.cpp) ----
    std::map<std::string, ResourceEntry, std::less<>> resources;
    std::vector<std::unique_ptr<DataAsset>> looseAssets;
};

template <class F>
void World::Guard(const Component& c, const char* callback, F&& f) {
    RunGuarded([&] { return CallbackOf(ClassRegistry::ShortName(c), callback, c.name()); },
               std::forward<F>(f));
}

}  // namespace engine::detail
