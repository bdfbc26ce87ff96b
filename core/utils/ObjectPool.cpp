/*
 * Moves objects between a waiting list and a handed-out list, creating one only when none waits.
 * New objects enter through the waiting list too, so GetObjInPool has a single way out. Both lists
 * hold references that turn empty when an object is destroyed elsewhere, and the code clears these
 * as it meets them.
 */
#include "core/utils/ObjectPool.h"

#include <algorithm>

#include "engine/system/Debug.h"

namespace VQ_Library::Common {

namespace {

void DropDead(std::vector<Ref<GameObject>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r; }),
               list.end());
}

}  // namespace

GameObject* ObjectPool::GetObjInPool() {
    // Dead references must go first, or the empty test below could pass with nothing usable
    // waiting.
    DropDead(listAvailable_);
    if (listAvailable_.empty()) {
        InitantiateObj();
        if (listAvailable_.empty()) {
            Debug::LogError("ObjectPool: the template made no object");
            return nullptr;
        }
    }
    // Copied before the erase, which destroys the list's own element.
    Ref<GameObject> obj = listAvailable_.front();
    listAvailable_.erase(listAvailable_.begin());
    listCurrent_.push_back(obj);
    return obj.get();
}

void ObjectPool::InitantiateObj() {
    if (!template_) return;
    if (GameObject* obj = Object::Instantiate(template_.get(), spawnerTrans_.get()))
        listAvailable_.push_back(obj);
}

void ObjectPool::RemoveObj(GameObject* obj) {
    if (!obj) return;
    auto it = std::find(listCurrent_.begin(), listCurrent_.end(), obj);
    // An object returned twice is no longer in this list, so it cannot end up waiting twice.
    if (it == listCurrent_.end()) return;
    listCurrent_.erase(it);
    listAvailable_.push_back(obj);
    obj->transform()->SetParent(spawnerTrans_.get());
    // Raised last, so listeners see both lists and the parent already updated.
    OnObjRemoved.Invoke(obj);
}

void ObjectPool::RemoveAllCurrentObj() {
    while (!listCurrent_.empty()) {
        // RemoveObj ignores null, so a destroyed entry must be erased here or the loop would never
        // end.
        if (GameObject* first = listCurrent_.front().get())
            RemoveObj(first);
        else
            listCurrent_.erase(listCurrent_.begin());  // destroyed from outside
    }
}

void ObjectPool::DestroyListAvailable() {
    for (auto& obj : listAvailable_)
        if (obj) Object::Destroy(obj.get());
    listAvailable_.clear();
}

}  // namespace VQ_Library::Common
