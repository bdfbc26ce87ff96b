// ObjectPool: a two-list pool of scene objects made from one template under a spawner
// transform: objects handed out (listCurrent) and objects waiting (listAvailable). Activation
// is left to the caller. Depends on the engine runtime (templates, Ref, Event).
#pragma once

#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Resources.h"

namespace VQ_Library::Common {

class ObjectPool {
public:
    ObjectPool(const ObjectTemplate* objectTemplate, Transform* spawnerTrans)
        : template_(objectTemplate), spawnerTrans_(spawnerTrans) {}

    // Raised with an object that RemoveObj took back.
    Event<GameObject*> OnObjRemoved;

    const std::vector<Ref<GameObject>>& ListCurrent() const { return listCurrent_; }
    const std::vector<Ref<GameObject>>& ListAvailable() const { return listAvailable_; }

    // The first waiting object (made when none waits), moved to the end of listCurrent.
    // Waiting objects destroyed from outside are dropped. None (and an error line) when the
    // template builds nothing.
    GameObject* GetObjInPool();
    // Makes a new object from the template under the spawner and appends it to listAvailable.
    void InitantiateObj();
    // Takes back an object of listCurrent: it moves to the end of listAvailable, goes back
    // under the spawner and OnObjRemoved is raised. Anything else is left alone.
    void RemoveObj(GameObject* obj);
    void RemoveAllCurrentObj();
    // Destroys the waiting objects from the front and empties the list.
    void DestroyListAvailable();

private:
    std::vector<Ref<GameObject>> listCurrent_;
    std::vector<Ref<GameObject>> listAvailable_;
    Ref<const ObjectTemplate> template_;
    Ref<Transform> spawnerTrans_;
};

}  // namespace VQ_Library::Common
