// PoolingObj<T>: a keyed pool of components (T on the root of each pooled object): per key a
// first-in first-out queue of returned objects, handed out again before new ones are made from
// the caller's template. Also the small demo manager that shows it. Depends on the engine
// runtime (templates, Ref) and SingletonMono.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "core/singleton/SingletonMono.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Resources.h"
#include "engine/system/Debug.h"

namespace WendoLib::Scripts::Common::Pool {

template <class T>
class PoolingObj {
public:
    // The oldest returned T of `key`, under `parent` and active; else a new one made from
    // `objectTemplate` under `parent` and named key + "(Clone)". Entries destroyed while they
    // waited are skipped.
    T* GetObject(const std::string& key, const ObjectTemplate* objectTemplate, Transform* parent) {
        if (T* pooled = TakeWaiting(key)) {
            pooled->transform()->SetParent(parent);
            pooled->gameObject()->SetActive(true);
            return pooled;
        }
        return Named(Object::Instantiate<T>(objectTemplate, parent), key);
    }
    // The same at a world pose: a pooled entry first gets the pose, then its parent.
    T* GetObject(const std::string& key, const ObjectTemplate* objectTemplate,
                 const Vector3& position, const Quaternion& rotation, Transform* parent) {
        if (T* pooled = TakeWaiting(key)) {
            pooled->transform()->SetPositionAndRotation(position, rotation);
            pooled->transform()->SetParent(parent);
            pooled->gameObject()->SetActive(true);
            return pooled;
        }
        return Named(Object::Instantiate<T>(objectTemplate, position, rotation, parent), key);
    }
    // Deactivates the object, puts it under `waitingParent` and queues it under `key`.
    void ReturnObject(const std::string& key, T* obj, Transform* waitingParent) {
        auto& queue = _pools[key];
        if (!obj) {
            Debug::LogError("PoolingObj: no object to return under \"{}\"", key);
            return;
        }
        obj->gameObject()->SetActive(false);
        obj->transform()->SetParent(waitingParent);
        queue.push_back(obj);
    }
    // Entries waiting under `key` (destroyed ones included until they are skipped).
    int WaitingCount(const std::string& key) const {
        auto it = _pools.find(key);
        return it == _pools.end() ? 0 : static_cast<int>(it->second.size());
    }

private:
    T* TakeWaiting(const std::string& key) {
        auto it = _pools.find(key);
        if (it == _pools.end()) return nullptr;
        while (!it->second.empty()) {
            Ref<T> entry = it->second.front();
            it->second.pop_front();
            if (entry) return entry.get();
        }
        return nullptr;
    }
    static T* Named(T* made, const std::string& key) {
        if (made)
            made->gameObject()->name(key + "(Clone)");
        else
            Debug::LogError("PoolingObj: the template of \"{}\" made no such component", key);
        return made;
    }

    std::map<std::string, std::deque<Ref<T>>> _pools;
};

// A pooled demo item; Init does nothing.
class DemoItemPool : public ScriptComponent {
public:
    void Init() {}
};

// The demo scene singleton that spawns and returns DemoItemPool items.
class DemoPoolManager : public SingletonMono<DemoPoolManager> {
public:
    Ref<const ObjectTemplate> template_;  // editor: the item template
    Ref<Transform> waitingParent;         // editor
    PoolingObj<DemoItemPool> pools;

    DemoItemPool* SpawnItem(Transform* parent) {
        return pools.GetObject("DemoItemPool", template_.get(), parent);
    }
    // Returns the item under its object's name without "(Clone)" and surrounding blanks.
    void RemoveItem(DemoItemPool* item);
};

}  // namespace WendoLib::Scripts::Common::Pool
