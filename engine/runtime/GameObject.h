// GameObject: a scene object with a name, tag, layer, active flag, a Transform, its components
// in the order they were added, and its children (it owns both). Root objects belong to a
// scene. Also the template members of Object and Component. Depends on Component, Transform,
// Scene and ClassRegistry.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Transform.h"

namespace engine::detail {
struct SceneData;
}

class GameObject final : public Object {
public:
    // A new active root object in the scene being built, else in the active scene. Objects
    // are owned by the engine: destroy them with Object::Destroy.
    static GameObject* Create(std::string name = "New Game Object");
    // The first active object with that name (or '/'-separated path from a root), or none.
    static GameObject* Find(std::string_view name);
    // Every active object carrying the tag, in scene order (the persistent scene last, each
    // tree depth first), and the first of them (none when no active object carries it).
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static GameObject* FindWithTag(std::string_view tag);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    const std::string& tag() const { return tag_; }
    void tag(std::string value) { tag_ = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag_ == value; }
    int layer() const { return layer_; }
    void layer(int value) { layer_ = value; }
    bool activeSelf() const { return activeSelf_; }
    // Active itself and all its parents.
    bool activeInHierarchy() const;
    // Activating runs creation (first time) and enable for the components that become active;
    // deactivating runs disable and stops the routines of its and its children's components.
    void SetActive(bool value);
    // The scene of its root object.
    Scene scene() const;

    // Adds a T. On an active object (outside a builder) T's Awake and OnEnable run inside this
    // call; on an inactive one they run when it first becomes active.
    template <class T>
    T* AddComponent();

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAt(int index) const;

    // Internal: the component as a T, or none; what the lookups above test each component
    // with. A dynamic cast runs only the first time a class is asked about T: its class
    // remembers the answer.
    template <class T>
    static T* As(Component* component);
    template <class T>
    static T* As(Component* component, int slot);

    void SendMessage(std::string_view methodName,
                     MessageReceiver options = MessageReceiver::Required) const;
    void SendMessage(std::string_view methodName, std::any value,
                     MessageReceiver options = MessageReceiver::Required) const;

    // Internal: hierarchy access for the engine.
    GameObject* parentObject() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    bool beingDestroyed() const { return dying_; }

private:
    friend class Transform;
    friend class engine::detail::World;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component, const ClassInfo& cls);
    void SendMessageImpl(std::string_view methodName, const std::any* value,
                         MessageReceiver options) const;
    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& out, bool firstOnly) const;
    // Every change to the component list goes through here: it forgets the cached lookups.
    void ComponentsChanged() { lookups_ = {}; }

    // The last answers of GetComponent, by the type's lookup slot (a few, direct-mapped).
    struct CachedLookup {
        int slot = -1;
        void* found = nullptr;
    };
    static constexpr int kCachedLookups = 4;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::array<CachedLookup, kCachedLookups> lookups_{};
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    engine::detail::SceneData* scene_ = nullptr;  // for root objects
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    bool dying_ = false;
};

namespace engine::detail {
// Visits every object of the loaded scenes (the persistent scene last) depth first; inactive
// objects and their children only when asked. Stops when visit returns false.
void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit);
// Instantiate's common part: builds the template, places the copy and runs its creation.
GameObject* InstantiateTemplate(const ObjectTemplate* original, Transform* parent, bool worldSpace,
                                const Vector3* position, const Quaternion* rotation);
}  // namespace engine::detail

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component class");
    static_assert(!std::is_same_v<T, Transform>, "every object has exactly one Transform");
    const ClassInfo& cls = ClassRegistry::Of<T>();
    auto component = std::make_unique<T>();
    T* raw = component.get();
    Attach(std::move(component), cls);
    return raw;
}

template <class T>
T* GameObject::As(Component* component, int slot) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;  // Component itself or Object: every component is one
    } else {
        const ClassInfo* cls = component->state_.cls;
        const std::int8_t known = cls ? cls->KnownIsA(slot) : std::int8_t{0};
        if (known < 0) return nullptr;
        if (known == 0) {
            T* t = dynamic_cast<T*>(component);
            if (cls) cls->LearnIsA(slot, t != nullptr);
            return t;
        }
        if constexpr (requires(Component * c) { static_cast<T*>(c); }) {
            return static_cast<T*>(component);
        } else {
            return dynamic_cast<T*>(
                component);  // an interface beside Component: adjust the pointer
        }
    }
}

template <class T>
T* GameObject::As(Component* component) {
    return As<T>(component, engine::detail::LookupSlot<std::remove_cv_t<T>>());
}

template <class T>
T* GameObject::GetComponent() const {
    const int slot = engine::detail::LookupSlot<std::remove_cv_t<T>>();
    CachedLookup& cached = lookups_[static_cast<std::size_t>(slot % kCachedLookups)];
    if (cached.slot == slot) return static_cast<T*>(cached.found);
    T* found = nullptr;
    for (const auto& c : components_)
        if ((found = As<T>(c.get(), slot))) break;
    cached = {slot, const_cast<std::remove_cv_t<T>*>(found)};
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    const int slot = engine::detail::LookupSlot<std::remove_cv_t<T>>();
    std::vector<T*> out;
    for (const auto& c : components_)
        if (T* t = As<T>(c.get(), slot)) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(bool includeInactive, std::vector<T*>& out,
                                   bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
        if (T* t = As<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(includeInactive, out, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* g = this; g; g = g->parent_) {
        if (!includeInactive && !g->activeInHierarchy()) continue;
        if (T* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
bool Component::TryGetComponent(T*& out) const {
    return gameObject_->TryGetComponent<T>(out);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    engine::detail::ForEachObject(includeInactive, [&](GameObject& g) {
        found = g.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    engine::detail::ForEachObject(includeInactive, [&](GameObject& g) {
        for (int i = 0; i < g.componentCount(); ++i)
            if (T* t = GameObject::As<T>(g.GetComponentAt(i))) out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* Object::Instantiate(const ObjectTemplate* original) {
    GameObject* g = Instantiate(original);
    return g ? g->GetComponent<T>() : nullptr;
}
template <class T>
T* Object::Instantiate(const ObjectTemplate* original, Transform* parent) {
    GameObject* g = Instantiate(original, parent);
    return g ? g->GetComponent<T>() : nullptr;
}
template <class T>
T* Object::Instantiate(const ObjectTemplate* original, const Vector3& position,
                       const Quaternion& rotation, Transform* parent) {
    GameObject* g = Instantiate(original, position, rotation, parent);
    return g ? g->GetComponent<T>() : nullptr;
}

template <class T>
const ClassInfo& ClassRegistry::Of() {
    if (ClassInfo* existing = Lookup(std::type_index(typeid(T)))) return *existing;
    ClassInfo& info = Insert(std::type_index(typeid(T)), typeid(T));
    info.isInstance_ = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>) {
        info.adder_ = [](GameObject& g) -> Component* { return g.AddComponent<T>(); };
    }
    if constexpr (requires(ClassDefinition<T> & d) { T::DefineClass(d); }) {
        ClassDefinition<T> definition(info);
        T::DefineClass(definition);
    }
    Index(info);
    return info;
}
