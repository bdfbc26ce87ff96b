// The lifecycle dispatcher: creation, enable, disable, activation, deferred creation of built
// trees and deferred destruction. Every lifecycle callback of a component starts here.
#include "engine/runtime/detail/World.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/system/Preferences.h"

namespace engine::detail {

World* World::current = nullptr;

World& World::Get() {
    // The first access boots the engine; Boot must have set current by the time it returns.
    if (!current) Engine::Boot();
    return *current;
}

// Starts with one ordinary scene, made active, so new objects have somewhere to go. The persistent
// scene is held apart from the scenes list, which is why walks over all objects, such as
// ForEachObject, have to visit it separately.
World::World(const EngineOptions& opts) : options(opts) {
    time.fixedDeltaTime = opts.fixedDeltaTime;
    time.maximumDeltaTime = opts.maximumDeltaTime;
    auto initial = std::make_unique<SceneData>();
    initial->handle = nextSceneHandle++;
    active = initial.get();
    scenes.push_back(std::move(initial));
    persistent = std::make_unique<SceneData>();
    persistent->handle = nextSceneHandle++;
    persistent->name = "KeepAcrossScenes";
    persistent->persistent = true;
}

World::~World() = default;

int World::OrderOf(const Component& c) {
    return c.state_.cls ? c.state_.cls->executionOrder() : 0;
}

namespace {
// Lower execution order first, then the order of attachment. A component with order -5 and seq 9
// comes before one with order 0 and seq 2.
bool Before(const ScriptComponent* a, const ScriptComponent* b) {
    int oa = World::OrderOf(*a), ob = World::OrderOf(*b);
    if (oa != ob) return oa < ob;
    return World::StateOf(*a).seq < World::StateOf(*b).seq;
}

// Pre-order list of an object and its descendants.
void CollectTree(GameObject& g, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(&g);
    for (const auto& child : g.children()) CollectTree(*child, out);
}

// A snapshot, so callbacks may add or remove components while the caller loops. Callers test each
// Ref before use where callbacks have run in between.
std::vector<Ref<Component>> ComponentsOf(const GameObject& g) {
    std::vector<Ref<Component>> out;
    out.reserve(g.componentCount());
    for (int i = 0; i < g.componentCount(); ++i) out.emplace_back(g.GetComponentAt(i));
    return out;
}
}  // namespace

// ---- dispatch lists ----

void DispatchList::Add(ScriptComponent* m) {
    auto& s = World::MutableStateOf(*m);
    // The listed bit keeps a component from being entered twice, for instance when it is disabled
    // and enabled again before the next Prepare.
    if ((s.listed & bit) || (s.empty & bit)) return;
    s.listed |= bit;
    // Sorting is put off until Prepare, and is needed only if a newcomer belongs before the last
    // item; appending in order costs nothing extra.
    if (!items.empty() && !unsorted && Before(m, items.back())) unsorted = true;
    items.push_back(m);
}

void DispatchList::Prepare() {
    // Disable does not touch the lists; components that were switched off are dropped here.
    // Clearing the listed bit lets a later Enable add them again.
    std::erase_if(items, [this](ScriptComponent* m) {
        auto& s = World::MutableStateOf(*m);
        bool keep = s.enabledActive && !s.dying && !(s.empty & bit);
        if (!keep) s.listed &= static_cast<std::uint8_t>(~bit);
        return !keep;
    });
    if (unsorted) {
        std::stable_sort(items.begin(), items.end(), Before);
        unsorted = false;
    }
}

void DispatchList::Purge() {
    // Removes only dying components. The list holds raw pointers, so this must run before their
    // memory is released.
    std::erase_if(items, [this](ScriptComponent* m) {
        auto& s = World::MutableStateOf(*m);
        if (!s.dying) return false;
        s.listed &= static_cast<std::uint8_t>(~bit);
        return true;
    });
}

namespace {
// Sends OnEnable and lists the component for its frame callbacks.
void Enable(World& w, Component& c) {
    auto& s = World::MutableStateOf(c);
    if (s.enabledActive || s.dying) return;
    // Set before the callback, so that a script which disables itself inside OnEnable gets its
    // OnDisable. The check after the call then stops it from being listed.
    s.enabledActive = true;
    Ref<Component> ref(&c);
    w.Guard(c, "OnEnable", [&] { c.OnEnable(); });
    if (!ref || !s.enabledActive) return;
    if (auto* m = dynamic_cast<ScriptComponent*>(&c)) {
        w.updateList.Add(m);
        w.fixedList.Add(m);
        w.lateList.Add(m);
        // Queued at most once: startQueued covers the wait and started the time after, so enabling
        // again does not queue a second start.
        if (!s.started && !s.startQueued) {
            s.startQueued = true;
            w.startQueue.push_back(m);
        }
    }
}

void Disable(World& w, Component& c) {
    auto& s = World::MutableStateOf(c);
    if (!s.enabledActive) return;
    // Cleared first, so a nested disable from within OnDisable does nothing.
    s.enabledActive = false;
    w.Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

// Awake, then OnEnable when the component is enabled and its object still active.
void Awaken(World& w, Component& c) {
    auto& s = World::MutableStateOf(c);
    if (s.awoken || s.dying) return;
    // Set before the callback, so Awake is sent only once even if it causes another activation of
    // the object.
    s.awoken = true;
    Ref<Component> ref(&c);
    w.Guard(c, "Awake", [&] { c.Awake(); });
    // Awake may have destroyed the component, disabled it or deactivated its object, so all three
    // are checked again.
    if (ref && c.EnabledFlag() && c.gameObject()->activeInHierarchy()) Enable(w, c);
}
}  // namespace

// ---- creation ----

GameObject* World::CreateObject(std::string name) {
    std::unique_ptr<GameObject> g(new GameObject(std::move(name)));
    GameObject* raw = g.get();
    // The Transform constructor is private and World is a friend; std::make_unique could not reach
    // it.
    auto transform = std::unique_ptr<Transform>(new Transform());
    Attach(*raw, std::move(transform), ClassRegistry::Of<Transform>());
    // While a scene is being built, new objects go there instead of into the active scene.
    SceneData* target = building ? building : active;
    if (!target) target = scenes.front().get();
    raw->scene_ = target;
    target->roots.push_back(std::move(g));
    return raw;
}

Component* World::Attach(GameObject& owner, std::unique_ptr<Component> c, const ClassInfo& cls) {
    Component* raw = c.get();
    raw->gameObject_ = &owner;
    raw->state_.cls = &cls;
    raw->state_.seq = nextSeq++;
    if (auto* t = dynamic_cast<Transform*>(raw)) owner.transform_ = t;
    owner.components_.push_back(std::move(c));
    owner.ComponentsChanged();
    raw->AttachedToObject();
    // A Transform takes no part in Awake and OnEnable. It is attached first, in CreateObject, so
    // later components find transform_ already set.
    if (dynamic_cast<Transform*>(raw)) return raw;
    if (owner.dying_) return raw;
    // While a tree is being built, Awake waits for EndDefer, so that it can run with the whole
    // tree in place.
    if (deferDepth > 0) {
        raw->state_.pendingCreation = true;
        deferred.emplace_back(raw);
        return raw;
    }
    // Awake and OnEnable inside AddComponent.
    if (owner.activeInHierarchy()) Awaken(*this, *raw);
    return raw;
}

// Called after the active state has changed. The tree is copied first, because callbacks may move
// or destroy objects during the walk.
void World::ActivationChanged(GameObject& object, bool nowActive) {
    std::vector<Ref<GameObject>> tree;
    CollectTree(object, tree);
    for (auto& g : tree) {
        if (!g) continue;
        for (auto& c : ComponentsOf(*g)) {
            if (!c || !g) continue;
            auto& s = c->state_;
            if (s.dying) continue;
            if (nowActive) {
                // Tested again for each component: an earlier callback may have switched the
                // object back, and that nested change has already been handled by its own call.
                if (!g->activeInHierarchy()) continue;
                if (!s.awoken) {
                    // Components waiting for EndDefer are left to it, so their Awake does not run
                    // ahead of the tree's order.
                    if (!s.pendingCreation && dynamic_cast<Transform*>(c.get()) == nullptr)
                        Awaken(*this, *c);
                } else if (c->EnabledFlag()) {
                    Enable(*this, *c);
                }
            } else {
                if (g->activeInHierarchy()) continue;
                Disable(*this, *c);
                // Done even for a component that was already disabled. SetEnabled, by contrast,
                // leaves routines running.
                if (auto* m = dynamic_cast<ScriptComponent*>(c.get())) StopRoutinesOf(*m);
            }
        }
    }
}

void World::SetEnabled(Behaviour& b, bool value) {
    auto& s = b.state_;
    // Before Awake no callback is due; Awaken reads the enabled flag itself when the time comes.
    if (!s.awoken || s.dying || s.pendingCreation) return;
    if (!b.gameObject()->activeInHierarchy()) return;
    if (value) {
        Enable(*this, b);
    } else {
        Disable(*this, b);
    }
}

void World::EndDefer() {
    if (deferDepth > 0) --deferDepth;
    // Nested deferrals only count down; the outermost one does the work.
    if (deferDepth > 0 || deferred.empty()) return;
    // Taken out of the member, so components deferred by the callbacks below collect in a fresh
    // list.
    std::vector<Ref<Component>> pending = std::move(deferred);
    deferred.clear();
    // Roots of the new trees, in scene then hierarchy order.
    std::vector<GameObject*> roots;
    for (auto& c : pending) {
        if (!c) continue;
        GameObject* r = c->gameObject();
        while (r->parentObject()) r = r->parentObject();
        if (std::find(roots.begin(), roots.end(), r) == roots.end()) roots.push_back(r);
    }
    auto rank = [this](GameObject* r) {
        // The key is scene index, then root index. With two scenes, their roots get 0 and 1,
        // persistent roots 2 and roots of no known scene 3.
        std::pair<std::size_t, std::size_t> key{scenes.size() + 1, 0};
        SceneData* s = r->scene_;
        if (s == persistent.get()) key.first = scenes.size();
        for (std::size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i].get() == s) key.first = i;
        if (s) {
            for (std::size_t i = 0; i < s->roots.size(); ++i)
                if (s->roots[i].get() == r) key.second = i;
        }
        return key;
    };
    std::stable_sort(roots.begin(), roots.end(),
                     [&](GameObject* a, GameObject* b) { return rank(a) < rank(b); });
    std::vector<Ref<Component>> ordered;
    for (GameObject* r : roots) {
        std::vector<Ref<GameObject>> tree;
        CollectTree(*r, tree);
        // The order is fixed in full before the first callback, parents before children, so
        // nothing an Awake does can reorder the rest.
        for (auto& g : tree)
            for (auto& c : ComponentsOf(*g))
                if (c->state_.pendingCreation) ordered.push_back(c);
    }
    for (auto& c : ordered) {
        if (!c || !c->state_.pendingCreation) continue;
        // Cleared even when the object is inactive; otherwise ActivationChanged would skip the
        // component for good.
        c->state_.pendingCreation = false;
        if (c->gameObject()->activeInHierarchy()) Awaken(*this, *c);
    }
}

// ---- destruction ----

void World::RequestDestroy(Object* obj, float delay) {
    if (!obj) return;
    if (dynamic_cast<Transform*>(obj)) {
        Debug::LogError(
            "Destroying the transform component is not permitted. Destroy the game object "
            "instead.");
        return;
    }
    if (delay > 0.0f) {
        // The delay runs on scaled time, so it stands still at time scale 0. The Ref lets the
        // object go earlier by another way.
        destroyLater.emplace_back(time.time + delay, Ref<Object>(obj));
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(obj)) {
        // A second request for the same object or component is dropped, so it enters the queue
        // once.
        if (g->destroyQueued_) return;
        g->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c->state_.destroyQueued) return;
        c->state_.destroyQueued = true;
    }
    destroyNow.emplace_back(obj);
}

namespace {
// OnDisable for all, routines and named calls stopped, then OnDestroy for the awoken ones.
void BeginDestroyComponents(World& w, const std::vector<Ref<Component>>& comps) {
    for (auto& c : comps) {
        if (!c) continue;
        auto& s = World::MutableStateOf(*c);
        if (s.dying) continue;
        // Set before OnDisable, so that the callback cannot enable the component again or add new
        // named calls to it.
        s.dying = true;
        Disable(w, *c);
        if (auto* m = dynamic_cast<ScriptComponent*>(c.get())) {
            w.StopRoutinesOf(*m);
            w.CancelInvokes(*m, {}, true);
        }
    }
    for (auto& c : comps) {
        if (!c) continue;
        if (World::StateOf(*c).awoken) w.Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
}

// The whole tree is flattened into one list, so every OnDisable in it comes before the first
// OnDestroy.
void BeginDestroyTree(World& w, GameObject& g) {
    std::vector<Ref<GameObject>> tree;
    CollectTree(g, tree);
    std::vector<Ref<Component>> comps;
    for (auto& o : tree)
        for (auto& c : ComponentsOf(*o)) comps.push_back(c);
    BeginDestroyComponents(w, comps);
}
}  // namespace

// Hands the owning pointer to the caller, who must store it or the object is freed. Null when the
// object is in no list. The scene pointer is left for the caller to set.
std::unique_ptr<GameObject> World::Detach(GameObject& object) {
    std::vector<std::unique_ptr<GameObject>>* owner = nullptr;
    if (object.parent_) {
        owner = &object.parent_->children_;
    } else if (object.scene_) {
        owner = &object.scene_->roots;
    }
    if (!owner) return nullptr;
    for (auto it = owner->begin(); it != owner->end(); ++it) {
        if (it->get() == &object) {
            std::unique_ptr<GameObject> out = std::move(*it);
            owner->erase(it);
            out->parent_ = nullptr;
            return out;
        }
    }
    return nullptr;
}

// Works in three stages: due timers join the queue, callbacks run until no new requests arrive,
// and only then is memory released. Callbacks can thus still reach other objects that are being
// destroyed in the same pass.
void World::PerformDestruction() {
    for (auto it = destroyLater.begin(); it != destroyLater.end();) {
        if (!it->second) {
            it = destroyLater.erase(it);
        } else if (it->first <= time.time + kTimeEpsilon) {
            // The pointer is read before erase, which invalidates the iterator.
            Object* o = it->second.get();
            it = destroyLater.erase(it);
            RequestDestroy(o, 0.0f);
        } else {
            ++it;
        }
    }
    if (destroyNow.empty()) return;
    std::vector<Ref<Object>> dead;
    while (!destroyNow.empty()) {
        // OnDestroy may request more destruction; that goes into the emptied queue and is handled
        // in the next round of this loop.
        std::vector<Ref<Object>> batch = std::move(destroyNow);
        destroyNow.clear();
        for (auto& ref : batch) {
            if (!ref) continue;
            if (auto* g = dynamic_cast<GameObject*>(ref.get())) {
                // Already covered by the destruction of an ancestor, which will free it too.
                if (g->dying_) continue;
                std::vector<Ref<GameObject>> tree;
                CollectTree(*g, tree);
                // The whole tree is marked before any callback, so a component added to any part
                // of it meanwhile gets no Awake.
                for (auto& o : tree) o->dying_ = true;
                BeginDestroyTree(*this, *g);
            } else if (auto* c = dynamic_cast<Component*>(ref.get())) {
                BeginDestroyComponents(*this, {Ref<Component>(c)});
            }
            dead.push_back(ref);
        }
    }
    // The frame lists and the start queue hold raw pointers and must let go of the dying before
    // the release below.
    updateList.Purge();
    fixedList.Purge();
    lateList.Purge();
    std::erase_if(startQueue, [](ScriptComponent* m) { return m->state_.dying; });
    for (auto& ref : dead) {
        // An object freed along with an earlier entry, such as its parent, leaves an empty Ref.
        if (!ref) continue;
        if (auto* g = dynamic_cast<GameObject*>(ref.get())) {
            std::unique_ptr<GameObject> owned = Detach(*g);
            owned.reset();
        } else if (auto* c = dynamic_cast<Component*>(ref.get())) {
            auto& list = c->gameObject_->components_;
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->get() == c) {
                    // Kept alive past the erase, because c is still used to reach its owner on the
                    // next line. By then the component is out of the list.
                    std::unique_ptr<Component> owned = std::move(*it);
                    list.erase(it);
                    c->gameObject_->ComponentsChanged();
                    break;
                }
            }
        } else if (auto* a = dynamic_cast<DataAsset*>(ref.get())) {
            std::erase_if(looseAssets, [a](const auto& p) { return p.get() == a; });
            for (auto& [path, entry] : resources)
                if (entry.instance.get() == a) entry.instance.reset();
        }
    }
}

void World::DestroyAllIn(SceneData& scene) {
    // Objects created during the callbacks go as well, in a later round.
    while (!scene.roots.empty()) {
        std::vector<Ref<GameObject>> roots;
        for (auto& r : scene.roots) roots.emplace_back(r.get());
        for (auto& r : roots) {
            // Roots of the scene are all marked before the first callback, so none of them looks
            // alive to another's OnDestroy.
            if (!r || r->dying_) continue;
            std::vector<Ref<GameObject>> tree;
            CollectTree(*r, tree);
            for (auto& o : tree) o->dying_ = true;
        }
        for (auto& r : roots)
            if (r) BeginDestroyTree(*this, *r);
        updateList.Purge();
        fixedList.Purge();
        lateList.Purge();
        std::erase_if(startQueue, [](ScriptComponent* m) { return m->state_.dying; });
        std::vector<std::unique_ptr<GameObject>> doomed;
        // Takes only the marked roots. One created during the callbacks stays in the list and
        // keeps the outer loop going.
        for (auto& r : scene.roots)
            if (r->dying_) doomed.push_back(std::move(r));
        // Empty slots go before the objects are freed, so the root list is in order while
        // destructors run.
        std::erase_if(scene.roots, [](const auto& p) { return !p; });
        doomed.clear();
    }
}

void World::MoveToScene(std::unique_ptr<GameObject> root, SceneData& scene) {
    // Only the root gets the scene pointer; descendants are placed through their parent.
    root->scene_ = &scene;
    root->parent_ = nullptr;
    scene.roots.push_back(std::move(root));
}

// ---- application pause and quit ----

namespace {
std::vector<Ref<ScriptComponent>> LiveBehaviours(World& w) {
    std::vector<ScriptComponent*> all;
    ForEachObject(false, [&](GameObject& g) {
        for (int i = 0; i < g.componentCount(); ++i) {
            auto* m = dynamic_cast<ScriptComponent*>(g.GetComponentAt(i));
            // Disabled components on active objects are included: the test is for awoken, not for
            // enabled.
            if (m && World::StateOf(*m).awoken && !World::StateOf(*m).dying) all.push_back(m);
        }
        return true;
    });
    std::stable_sort(all.begin(), all.end(), Before);
    // Turned into Refs, since one callback may destroy components further down the list.
    return {all.begin(), all.end()};
}
}  // namespace

void World::DispatchPause(bool pausedNow) {
    for (auto& m : LiveBehaviours(*this))
        if (m) Guard(*m, "OnApplicationPause", [&] { m->OnApplicationPause(pausedNow); });
    // Copied, so a module may change the list during its callback.
    auto mods = modules;
    for (EngineModule* mod : mods) mod->OnApplicationPause(pausedNow);
    // Preferences reach the disk whenever the app may be killed in the background.
    if (pausedNow) Preferences::Flush();
}

void World::DispatchQuit() {
    for (auto& m : LiveBehaviours(*this))
        if (m) Guard(*m, "OnApplicationQuit", [&] { m->OnApplicationQuit(); });
    auto mods = modules;
    for (EngineModule* mod : mods) mod->OnApplicationQuit();
    // Comes last, so that preferences written in the quit callbacks are saved too.
    Preferences::Flush();
}

void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    World& w = World::Get();
    std::function<bool(GameObject&)> walk = [&](GameObject& g) {
        if (g.beingDestroyed()) return true;
        // The whole subtree is skipped. Checking activeSelf is enough, because the walk reaches an
        // object only through active parents.
        if (!includeInactive && !g.activeSelf()) return true;
        // A visitor that returns false ends the entire walk, not just this branch.
        if (!visit(g)) return false;
        for (const auto& child : g.children())
            if (!walk(*child)) return false;
        return true;
    };
    for (auto& scene : w.scenes)
        for (std::size_t i = 0; i < scene->roots.size(); ++i)
            if (!walk(*scene->roots[i])) return;
    for (std::size_t i = 0; i < w.persistent->roots.size(); ++i)
        if (!walk(*w.persistent->roots[i])) return;
}

}  // namespace engine::detail
