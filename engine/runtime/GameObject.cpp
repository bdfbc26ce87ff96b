/*
 * Implements object lookup, activation, messaging and template instantiation on top of the World,
 * which creates the objects and runs their callbacks. The searches walk the active objects through
 * ForEachObject and stop by returning false from the visitor. Activation and scene membership are
 * worked out by following parent_ up to the root. Since callbacks may destroy objects or
 * components, code that goes on after one holds Ref handles and tests them again.
 */
#include "engine/runtime/GameObject.h"

#include "engine/runtime/detail/World.h"

using engine::detail::World;

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then the components (last added first, the Transform last).
    children_.clear();
    // Each leaves the list before it is destroyed: lookups from its destructor (and the ones
    // after) see only the components still alive.
    while (!components_.empty()) {
        std::unique_ptr<Component> last = std::move(components_.back());
        components_.pop_back();
        // Clears the cached GetComponent answers, which could otherwise still point to the
        // component about to be destroyed.
        ComponentsChanged();
        last.reset();
    }
}

GameObject* GameObject::Create(std::string name) {
    return World::Get().CreateObject(std::move(name));
}

GameObject* GameObject::Find(std::string_view name) {
    // A name containing a slash is treated as a path. For "/Root/Arm/Hand" the leading slash is
    // dropped, a root named "Root" is sought, and its Transform looks up "Arm/Hand".
    if (name.find('/') != std::string_view::npos) {
        std::string_view path = name;
        if (!path.empty() && path.front() == '/') path.remove_prefix(1);
        auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        GameObject* found = nullptr;
        engine::detail::ForEachObject(false, [&](GameObject& g) {
            if (!g.parent_ && g.name() == first) {
                Transform* t = slash == std::string_view::npos
                                   ? g.transform()
                                   : g.transform()->Find(path.substr(slash + 1));
                // The walk visits only active objects, but the Transform lookup may end at an
                // inactive child. In that case the search goes on with the next root of the same
                // name.
                if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
            }
            return found == nullptr;
        });
        return found;
    }
    GameObject* found = nullptr;
    engine::detail::ForEachObject(false, [&](GameObject& g) {
        if (g.name() == name) found = &g;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    engine::detail::ForEachObject(false, [&](GameObject& g) {
        if (g.tag_ == tag) found.push_back(&g);
        return true;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    engine::detail::ForEachObject(false, [&](GameObject& g) {
        if (g.tag_ == tag) found = &g;
        return found == nullptr;
    });
    return found;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

// Compares the effective state before and after the change. Under an inactive parent only the flag
// changes and no callbacks run; they follow once the parent is activated.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    const bool before = activeInHierarchy();
    activeSelf_ = value;
    const bool after = activeInHierarchy();
    if (before != after && !dying_) World::Get().ActivationChanged(*this, after);
}

Scene GameObject::scene() const {
    const GameObject* r = this;
    while (r->parent_) r = r->parent_;
    // Only the root's scene_ is consulted; a root without one gives a default Scene.
    return r->scene_ ? Scene(r->scene_->handle) : Scene();
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<std::size_t>(index)].get();
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const ClassInfo& cls) {
    return World::Get().Attach(*this, std::move(component), cls);
}

void GameObject::SendMessage(std::string_view methodName, MessageReceiver options) const {
    // A null pointer means no argument was given, which differs from passing an empty std::any.
    SendMessageImpl(methodName, nullptr, options);
}

void GameObject::SendMessage(std::string_view methodName, std::any value,
                             MessageReceiver options) const {
    SendMessageImpl(methodName, &value, options);
}

void GameObject::SendMessageImpl(std::string_view methodName, const std::any* value,
                                 MessageReceiver options) const {
    // An inactive object drops the message silently, even when a receiver is required.
    if (!activeInHierarchy()) return;
    bool received = false;
    // A receiver may add or destroy components, so the loop runs over its own list of Refs.
    // Destroyed ones test false and are skipped; components added meanwhile do not get this
    // message.
    std::vector<Ref<Component>> targets;
    for (const auto& c : components_) targets.emplace_back(c.get());
    for (auto& c : targets) {
        if (!c) continue;
        const ClassInfo::Method* m = ClassRegistry::FindMethod(*c, methodName);
        if (!m) continue;
        received = true;
        World::Get().Guard(*c, m->name.c_str(), [&] { m->call(*c, value); });
    }
    if (!received && options == MessageReceiver::Required)
        Debug::LogError("SendMessage {} has no receiver!", methodName);
}

namespace engine::detail {

GameObject* InstantiateTemplate(const ObjectTemplate* original, Transform* parent, bool worldSpace,
                                const Vector3* position, const Quaternion* rotation) {
    if (!original) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    World& w = World::Get();
    GameObject* root = nullptr;
    // Holds creation back until EndDefer, so callbacks find the copy already named, parented and
    // placed.
    w.BeginDefer();
    // A failing builder is logged here rather than passed on, so EndDefer is still reached and
    // root stays null.
    try {
        root = original->BuildTree();
    } catch (const std::exception& e) {
        Debug::LogError("Exception while building template '{}': {}", original->name(), e.what());
    }
    if (root) {
        root->name(root->name() + "(Clone)");
        if (parent) root->transform()->SetParent(parent, worldSpace);
        // Set after the parent, so that SetParent cannot alter the requested position and
        // rotation.
        if (position) root->transform()->position(*position);
        if (rotation) root->transform()->rotation(*rotation);
    }
    // Creation runs inside EndDefer and may destroy the new object; the Ref then yields null
    // instead of a dangling pointer.
    Ref<GameObject> ref(root);
    w.EndDefer();
    return ref.get();
}

}  // namespace engine::detail
