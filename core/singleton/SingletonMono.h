// SingletonMono<T>: base of scene-object singletons. `instance` returns the registered T, else
// the first active T of the loaded scenes, else a new object named after T carrying a new T; a
// second T that is created while another is registered logs "<T> is already exists." and
// destroys its object. Depends on the engine runtime (objects, components, ClassRegistry, Debug).
#pragma once

#include <mutex>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/system/Debug.h"

template <class T>
class SingletonMono : public ScriptComponent {
public:
    // The registered instance, found or created when none is live. Holds T's lock throughout;
    // the lock is recursive, so an Init that reads `instance` again gets the new object.
    static T* instance() {
        std::lock_guard<std::recursive_mutex> lock(syncRoot());
        if (!ins()) ins() = Object::FindObjectOfType<T>();
        if (!ins()) {
            GameObject* object = GameObject::Create();
            T* added = object->template AddComponent<T>();
            // The creation step has registered it already, unless a subclass replaced that step.
            if (!ins()) ins() = added;
            object->name(ClassRegistry::ShortName(*ins().get()));
        }
        return ins().get();
    }

    // True while no live instance is registered; never finds or creates one.
    static bool IsNull() { return !ins(); }

    // Editor-set: keep this object across scene loads.
    bool _dontDestroyOnLoad = false;

protected:
    // The creation step: registers this object, or reports and removes it as a duplicate.
    // A subclass that declares its own Awake replaces this step entirely.
    void Awake() override {
        T* self = static_cast<T*>(this);
        {
            std::lock_guard<std::recursive_mutex> lock(syncRoot());
            if (ins() && ins().get() != self) {
                Debug::Log(ClassRegistry::ShortName(*this) + " is already exists.");
                Object::Destroy(gameObject());
            } else {
                ins() = self;
            }
        }
        if (_dontDestroyOnLoad) Object::KeepAcrossScenes(gameObject());
        Init();
    }

    // The subclass's start-up hook, run by the creation step (duplicates run it too).
    virtual void Init() {}

    // For subclasses with their own creation step.
    static std::recursive_mutex& syncRoot() {
        static std::recursive_mutex lock;
        return lock;
    }
    static Ref<T>& ins() {
        static Ref<T> registered;
        return registered;
    }
};
