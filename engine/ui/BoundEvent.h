// BoundEvent<Args...>: the event lists that layouts and templates wire (a button's click, a
// toggle's change, a trigger's entries). Bound listeners name a target object and one of its
// class's named methods (ClassRegistry), optionally with a fixed argument; they run first, in
// order, then the code listeners added with AddListener. Depends on the object model.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"

// A fixed argument of a bound listener: none (pass the event's own argument), or a value.
using BoundArgument = std::variant<std::monostate, int, float, std::string, bool, Ref<Object>>;

class BoundEventBase {
public:
    // Wires target's named method. With no fixed argument the method gets the event's first
    // argument (when the event has one and the method takes one).
    void AddPersistentListener(Object* target, std::string methodName, BoundArgument argument = {});
    void RemovePersistentListener(int index);
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    // None (or empty) for an index out of range or a target that is gone.
    Object* GetPersistentTarget(int index) const;
    std::string GetPersistentMethodName(int index) const;

protected:
    BoundEventBase() = default;
    ~BoundEventBase() = default;
    // Calls the bound listeners in order; eventArgument is the event's first argument.
    void InvokePersistent(const std::any* eventArgument) const;

private:
    struct Call {
        Ref<Object> target;
        std::string methodName;
        BoundArgument argument;
    };
    std::vector<Call> persistent_;
};

template <class... Args>
class BoundEvent : public BoundEventBase {
public:
    using Listener = std::function<void(Args...)>;

    BoundEvent() = default;
    BoundEvent(const BoundEvent&) = delete;
    BoundEvent& operator=(const BoundEvent&) = delete;

    // Code listeners, called after the bound ones in the order they were added. Returns an
    // id for RemoveListener.
    int AddListener(Listener listener) { return listeners_.Add(std::move(listener)); }
    template <class C>
    int AddListener(C* object, void (C::*method)(Args...)) {
        return listeners_.Add(object, method);
    }
    void RemoveListener(int id) { listeners_.Remove(id); }
    template <class C>
    void RemoveListener(C* object, void (C::*method)(Args...)) {
        listeners_.Remove(object, method);
    }
    // Drops the code listeners; the bound ones stay.
    void RemoveAllListeners() { listeners_.Clear(); }
    int listenerCount() const { return listeners_.subscriberCount(); }

    void Invoke(Args... args) {
        if constexpr (sizeof...(Args) == 0) {
            InvokePersistent(nullptr);
        } else {
            std::any first = std::get<0>(std::forward_as_tuple(args...));
            InvokePersistent(&first);
        }
        listeners_.Invoke(args...);
    }

private:
    Event<Args...> listeners_;
};
