// ExecuteEvents: sends an event to the components of an object that implement its handler
// interface (enabled components on active objects only), or to the nearest such object up
// the parents. Depends on the object model and the event interfaces.
#pragma once

#include <vector>

#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/system/Guarded.h"
#include "engine/ui/EventHandlers.h"

class ExecuteEvents {
public:
    template <class H>
    using Function = void (H::*)(PointerEventData&);

    // Whether the object has a component that would receive an H event.
    template <class H>
    static bool CanHandle(const GameObject* object) {
        if (!object || !object->activeInHierarchy()) return false;
        for (int i = 0; i < object->componentCount(); ++i) {
            Component* c = object->GetComponentAt(i);
            if (dynamic_cast<H*>(c) && ShouldSendTo(c)) return true;
        }
        return false;
    }

    // The object, or its nearest parent, that would receive an H event; none if none would.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* g = root; g; g = g->parentObject()) {
            if (CanHandle<H>(g)) return g;
        }
        return nullptr;
    }

    // Calls `fn` on every receiving component of the object. True when any was found.
    template <class H>
    static bool Execute(GameObject* target, PointerEventData& data, Function<H> fn) {
        if (!target) return false;
        std::vector<Ref<Component>> receivers;
        for (int i = 0; i < target->componentCount(); ++i) {
            Component* c = target->GetComponentAt(i);
            if (dynamic_cast<H*>(c) && ShouldSendTo(c)) receivers.emplace_back(c);
        }
        for (const auto& r : receivers) {
            // An earlier receiver may have disabled or destroyed a later one.
            Component* c = r.get();
            if (!c || !ShouldSendTo(c)) continue;
            // A failing handler is reported; the pointer's state and the other receivers
            // go on as if it had returned.
            RunGuarded(
                {"Exception in a pointer event handler on \"", "\"", "unknown exception"},
                [c] { return c->gameObject()->name(); }, [&] { (dynamic_cast<H*>(c)->*fn)(data); });
        }
        return !receivers.empty();
    }

    // Execute on the nearest receiving object from root up; returns that object.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, Function<H> fn) {
        GameObject* target = GetEventHandler<H>(root);
        if (target) Execute<H>(target, data, fn);
        return target;
    }

private:
    static bool ShouldSendTo(const Component* c) {
        if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
        return c->gameObject()->activeInHierarchy();
    }
};
