/*
 * Loads scenes by running registered builder functions and answers queries about them through
 * integer handles. A request without an operation waits in pendingSwitches, or runs at once before
 * the first frame; one with an operation first moves through asyncLoads as its progress climbs.
 * Both paths end in PerformLoad, which clears the old scenes in Single mode, builds the new one
 * and raises the events. A Scene value holds just a handle, so it can outlive the scene it names.
 */
#include "engine/runtime/SceneManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/runtime/detail/World.h"
#include "engine/system/Guarded.h"
#include "engine/system/Trace.h"

using engine::detail::PendingLoad;
using engine::detail::SceneData;
using engine::detail::World;

Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;
Event<Scene, Scene> SceneManager::activeSceneChanged;

namespace {
const char* ModeName(LoadSceneMode mode) {
    return mode == LoadSceneMode::Single ? "Single" : "Additive";
}
}  // namespace

// ---- Scene ----

bool Scene::IsValid() const {
    // Unloaded scenes are still found by handle, so a scene stays valid after a Single load
    // replaces it, while isLoaded turns false. Testing current first lets a Scene be queried when
    // no world exists.
    return World::current && World::current->FindScene(handle_) != nullptr;
}

bool Scene::isLoaded() const {
    SceneData* s = World::current ? World::current->FindScene(handle_) : nullptr;
    return s && s->loaded;
}

const std::string& Scene::name() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    SceneData* s = World::current ? World::current->FindScene(handle_) : nullptr;
    return s ? s->name : none;
}

int Scene::rootCount() const {
    SceneData* s = World::current ? World::current->FindScene(handle_) : nullptr;
    return s ? static_cast<int>(s->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    SceneData* s = World::current ? World::current->FindScene(handle_) : nullptr;
    if (s)
        for (auto& r : s->roots) out.push_back(r.get());
    return out;
}

// ---- AsyncOperation ----

void AsyncOperation::Advance() {
    if (isDone_) return;
    progress_ = std::min(0.9f, progress_ + 0.3f);
    // Repeated float sums of 0.3 may land slightly under 0.9. Snapping to exactly 0.9f lets the
    // "progress below 0.9f" test in AdvanceAsyncLoads end after three steps.
    if (progress_ > 0.85f) progress_ = 0.9f;
}

void AsyncOperation::Finish() {
    isDone_ = true;
    progress_ = 1.0f;
}

// ---- SceneManager ----

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    World::Get().sceneBuilders[name] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    World& w = World::Get();
    return w.sceneBuilders.find(name) != w.sceneBuilders.end();
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    World::Get().RequestLoad(name, mode, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
    if (!HasScene(name)) {
        // A null operation is enough here, since an unregistered name returns before the operation
        // is looked at.
        World::Get().RequestLoad(name, mode, nullptr);  // logs the error
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>(name, mode);
    World::Get().RequestLoad(name, mode, op);
    return op;
}

Scene SceneManager::GetActiveScene() {
    World& w = World::Get();
    return w.active ? Scene(w.active->handle) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    World& w = World::Get();
    SceneData* s = w.FindScene(scene.handle());
    if (!s || !s->loaded || s->persistent) return false;
    if (s != w.active) {
        // Read before active changes, so that the event carries the old scene.
        Scene before = GetActiveScene();
        w.active = s;
        activeSceneChanged.Invoke(before, scene);
    }
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    // The list is in load order, so of two loaded scenes with the same name the earlier one is
    // returned.
    for (auto& s : World::Get().scenes)
        if (s->name == name) return Scene(s->handle);
    return Scene();
}

int SceneManager::sceneCount() {
    return static_cast<int>(World::Get().scenes.size());
}

Scene SceneManager::GetSceneAt(int index) {
    auto& scenes = World::Get().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene();
    return Scene(scenes[static_cast<std::size_t>(index)]->handle);
}

Scene SceneManager::GetPersistentScene() {
    return Scene(World::Get().persistent->handle);
}

// ---- loading ----

namespace engine::detail {

SceneData* World::FindScene(int handle) {
    // 0 is the handle of a default Scene and never names a scene.
    if (handle == 0) return nullptr;
    for (auto& s : scenes)
        if (s->handle == handle) return s.get();
    if (persistent && persistent->handle == handle) return persistent.get();
    for (auto& s : unloadedScenes)
        if (s->handle == handle) return s.get();
    return nullptr;
}

void World::RequestLoad(const std::string& name, LoadSceneMode mode,
                        std::shared_ptr<AsyncOperation> op) {
    if (sceneBuilders.find(name) == sceneBuilders.end()) {
        Debug::LogError("Scene '{}' couldn't be loaded because it is not registered.", name);
        return;
    }
    // The request frame is stored so that AdvanceAsyncLoads can leave the load alone during the
    // frame that asked for it.
    PendingLoad load{name, mode, std::move(op), time.frameCount};
    if (load.operation) {
        asyncLoads.push_back(std::move(load));
        return;
    }
    // Before the first frame the first scene loads at once.
    if (time.frameCount == 0 && !inFrame && !performingLoad) {
        // performingLoad keeps a builder that calls LoadScene from starting a second load inside
        // its own; that request is queued below instead.
        PerformLoad(load);
        return;
    }
    pendingSwitches.push_back(std::move(load));
}

void World::AdvanceAsyncLoads() {
    if (asyncLoads.empty()) return;
    std::vector<PendingLoad> still;
    std::vector<PendingLoad> done;
    for (auto& load : asyncLoads) {
        AsyncOperation& op = *load.operation;
        if (load.requestFrame >= time.frameCount) {
            still.push_back(std::move(load));
            continue;
        }
        if (op.progress() < 0.9f) {
            op.Advance();
            still.push_back(std::move(load));
        } else if (op.allowSceneActivation()) {
            op.Finish();
            done.push_back(std::move(load));
        } else {
            still.push_back(std::move(load));
        }
    }
    // Written back before the completed handlers run, so a handler that starts another async load
    // adds to the new list rather than having its entry overwritten.
    asyncLoads = std::move(still);
    for (auto& load : done) {
        // Copied, not moved, because the next line still needs the operation. Queuing comes first,
        // so a load the handler queues is performed after this one.
        pendingSwitches.push_back(load);
        load.operation->completed.Invoke(load.operation.get());
    }
}

void World::PerformPendingLoads() {
    if (pendingSwitches.empty()) return;
    // The queue is emptied before the loop, so loads queued by builders or event handlers wait for
    // the next call and don't disturb this iteration.
    std::vector<PendingLoad> loads = std::move(pendingSwitches);
    pendingSwitches.clear();
    for (auto& load : loads) PerformLoad(load);
}

void World::PerformLoad(const PendingLoad& load) {
    auto builder = sceneBuilders.find(load.name);
    if (builder == sceneBuilders.end()) {
        Debug::LogError("Scene '{}' couldn't be loaded because it is not registered.", load.name);
        return;
    }
    // A copy, so a builder that registers its own scene name again doesn't destroy the function
    // that is running.
    SceneManager::Builder build = builder->second;
    performingLoad = true;
    Scene before = active ? Scene(active->handle) : Scene();
    if (load.mode == LoadSceneMode::Single) {
        // The old scenes stay registered (and active) while their objects are destroyed, so
        // objects created in OnDestroy land there and go with them.
        for (std::size_t i = 0; i < scenes.size(); ++i) DestroyAllIn(*scenes[i]);
        std::vector<std::unique_ptr<SceneData>> old = std::move(scenes);
        scenes.clear();
        active = nullptr;
        for (auto& s : old) {
            s->loaded = false;
            Scene gone(s->handle);
            // Moved to unloadedScenes before the event, so a handler can still read the name of
            // the scene that went. No scene is active at this point.
            unloadedScenes.push_back(std::move(s));
            SceneManager::sceneUnloaded.Invoke(gone);
        }
    }
    auto data = std::make_unique<SceneData>();
    data->handle = nextSceneHandle++;
    data->name = load.name;
    SceneData* scene = data.get();
    scenes.push_back(std::move(data));
    // An additive load becomes active only when there is no active scene.
    if (!active || load.mode == LoadSceneMode::Single) active = scene;

    // The previous build target is saved and put back before EndDefer, so callbacks run there no
    // longer see this scene as the one being built.
    SceneData* outer = building;
    building = scene;
    BeginDefer();
    RunGuarded({"Exception while building scene '", "'"}, load.name, build);
    building = outer;
    EndDefer();
    performingLoad = false;

    Trace::Write("scene", {{"name", load.name}, {"mode", ModeName(load.mode)}});
    Scene loaded(scene->handle);
    // An additive load beside an active scene normally leaves the handle equal and raises nothing
    // here. The very first load compares handle 0 with the new one and does raise it, ahead of
    // sceneLoaded.
    if (!(before == Scene(active->handle)))
        SceneManager::activeSceneChanged.Invoke(before, Scene(active->handle));
    SceneManager::sceneLoaded.Invoke(loaded, load.mode);
}

}  // namespace engine::detail
