// Component: the base of everything attached to a GameObject. Carries the lifecycle hooks that
// the engine dispatches (Awake, OnEnable, OnDisable, OnDestroy) and the component queries.
// Depends on Object; template members are defined in GameObject.h.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Object.h"

class ClassInfo;

enum class MessageReceiver { Required, Optional };

namespace engine::detail {
// Lifecycle bookkeeping of one component; only the engine's world reads and writes it.
struct ComponentState {
    const ClassInfo* cls = nullptr;  // its class's table (execution order, named methods)
    std::uint64_t seq = 0;           // creation order, the tie-break of the execution order
    bool awoken = false;             // Awake has run
    bool enabledActive = false;      // OnEnable delivered and not yet OnDisable
    bool started = false;            // Start has run (ScriptComponent)
    bool startQueued = false;        // waiting in the start list
    bool pendingCreation = false;    // added while creation is deferred
    bool destroyQueued = false;      // Destroy requested, not yet performed
    bool dying = false;              // being destroyed now
    std::uint8_t listed = 0;         // dispatch lists that hold an entry for it
    std::uint8_t empty = 0;          // frame callbacks found not overridden
    int routines = 0;                // live routines hosted
    int invokes = 0;                 // pending named calls
};
}  // namespace engine::detail

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    void name(std::string value) override;
    const std::string& tag() const;
    void tag(std::string value);
    bool CompareTag(std::string_view value) const;

    // Lifecycle hooks, dispatched by the engine in the order described in engine/README.md.
    // Awake runs once, when the component is added to an active object (or its object first
    // becomes active); OnEnable/OnDisable whenever it starts/stops being enabled on an active
    // object; OnDestroy when it is destroyed after having been awoken.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Components of this object found by dynamic type (the first in order, or all of them).
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Calls the named method (see ClassRegistry) on every component of this object.
    void SendMessage(std::string_view methodName,
                     MessageReceiver options = MessageReceiver::Required) const;
    void SendMessage(std::string_view methodName, std::any value,
                     MessageReceiver options = MessageReceiver::Required) const;

    // For Behaviour: the enabled flag. Other components are always enabled.
    virtual bool EnabledFlag() const { return true; }

protected:
    Component() = default;
    // Runs as soon as the component is on its object (gameObject() is set), before any
    // creation callback; for engine components that link themselves to their object.
    virtual void AttachedToObject() {}

private:
    friend class GameObject;
    friend class engine::detail::World;
    GameObject* gameObject_ = nullptr;
    engine::detail::ComponentState state_;
};

#include "engine/runtime/GameObject.h"
