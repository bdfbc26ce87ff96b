/*
 * Hands out copies of named items and takes them back for reuse. One map records each copy by
 * instance id with its item and spawned flag, and a queue per item holds the ids that wait; the
 * two must agree. Awake registers the pool and fills the queues, Spawn takes the front of a queue
 * or builds a new copy, and Despawn puts a copy at the back. Copies destroyed elsewhere leave both
 * at the next spawn.
 */
#include "packages/pool/NamedPool.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"

namespace {

// The transparent comparison lets Get search with a string_view without building a string.
std::map<std::string, Ref<NamedPool>, std::less<>>& Registry() {
    static std::map<std::string, Ref<NamedPool>, std::less<>> pools;
    return pools;
}

}  // namespace

NamedPool* ObjectPools::Get(std::string_view poolName) {
    auto& pools = Registry();
    auto it = pools.find(poolName);
    if (it == pools.end()) return nullptr;
    // An entry whose pool is gone counts as no pool and is dropped, which frees the name.
    if (!it->second) {
        pools.erase(it);
        return nullptr;
    }
    return it->second.get();
}

bool ObjectPools::Add(NamedPool* pool, const std::string& name) {
    // Only a different live pool blocks the name; adding the same pool again succeeds.
    if (NamedPool* existing = Get(name); existing && existing != pool) return false;
    Registry()[name] = pool;
    return true;
}

void ObjectPools::Remove(NamedPool* pool, const std::string& name) {
    auto& pools = Registry();
    auto it = pools.find(name);
    // A pool that was refused in Awake also comes here when destroyed; the owner test keeps it
    // from removing the pool that holds the name.
    if (it != pools.end() && (it->second.get() == pool || !it->second)) pools.erase(it);
}

void NamedPool::Awake() {
    // Stored once, so a later rename does not keep OnDestroy from finding the entry.
    registeredName_ = poolName.empty() ? gameObject()->name() : poolName;
    // A refused pool still preloads and can be used through a direct pointer; it just cannot be
    // found by name.
    if (!ObjectPools::Add(this, registeredName_)) {
        Debug::LogError("[Pool] a pool named \"{}\" already exists; {} is not registered",
                        registeredName_, gameObject()->name());
    }
    // One queue per item in the same order, so an item's index serves both lists.
    waiting_.assign(items.size(), {});
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        for (int n = 0; n < items[i].preloadAmount; ++n) {
            GameObject* copy = MakeCopy(i, nullptr, nullptr, transform());
            // Gives up this item only, so a missing template logs one line instead of one per
            // copy.
            if (!copy) break;
            copy->SetActive(false);
            // MakeCopy marks its copy as spawned, so a preloaded one has to be set back to
            // waiting.
            copies_[copy->GetInstanceID()].spawned = false;
            waiting_[i].push_back(copy->GetInstanceID());
        }
    }
}

void NamedPool::OnDestroy() {
    ObjectPools::Remove(this, registeredName_);
}

int NamedPool::ItemIndex(std::string_view itemName) const {
    // With duplicate item names the first one wins.
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i].name == itemName) return i;
    return -1;
}

GameObject* NamedPool::MakeCopy(int item, const Vector3* position, const Quaternion* rotation,
                                Transform* parent) {
    const ObjectTemplate* prefab = items[item].prefab.get();
    if (!prefab) {
        Debug::LogError("[Pool] item \"{}\" of pool \"{}\" has no template", items[item].name,
                        registeredName_);
        return nullptr;
    }
    // Position and rotation go together: rotation is read whenever position is given, so it must
    // not be null then.
    GameObject* copy = position ? Object::Instantiate(prefab, *position, *rotation, parent)
                                : Object::Instantiate(prefab, parent);
    if (!copy) {
        Debug::LogError("[Pool] template of item \"{}\" built nothing", items[item].name);
        return nullptr;
    }
    copy->name(items[item].name);
    copies_[copy->GetInstanceID()] = Copy{copy, item, true};
    return copy;
}

void NamedPool::Prune() {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->second.object) {
            ++it;
            continue;
        }
        // The id has to leave the queue as well, or Spawn could pick a copy whose object is gone.
        auto& queue = waiting_[it->second.item];
        queue.erase(std::remove(queue.begin(), queue.end(), it->first), queue.end());
        it = copies_.erase(it);
    }
}

Transform* NamedPool::Spawn(std::string_view itemName, const Vector3& position,
                            const Quaternion& rotation, Transform* parent) {
    const int item = ItemIndex(itemName);
    if (item < 0) {
        Debug::LogError("[Pool] pool \"{}\" has no item \"{}\"", registeredName_, itemName);
        return nullptr;
    }
    // Gives items added after Awake a queue, before the queues are indexed by item below.
    if (waiting_.size() < items.size()) waiting_.resize(items.size());
    // Has to run before the queue is read, since the front copy's object is used below without a
    // test.
    Prune();
    Transform* under = parent ? parent : transform();
    auto& queue = waiting_[item];
    if (!queue.empty()) {
        // The copy that has waited longest goes first: with 7 and then 9 queued, 7 is used and 9
        // is next.
        Copy& copy = copies_[queue.front()];
        queue.pop_front();
        copy.spawned = true;
        GameObject* object = copy.object.get();
        // The parent comes before the pose, so that changing it cannot disturb the pose, and
        // activation comes last, when the object is already in place.
        object->transform()->SetParent(under, false);
        object->transform()->SetPositionAndRotation(position, rotation);
        object->SetActive(true);
        return object->transform();
    }
    GameObject* object = MakeCopy(item, &position, &rotation, under);
    return object ? object->transform() : nullptr;
}

bool NamedPool::Despawn(Transform* instance) {
    auto it = instance ? copies_.find(instance->gameObject()->GetInstanceID()) : copies_.end();
    // Refuses none, foreign copies and copies already returned. Without the spawned test a second
    // despawn would queue the id twice, and two spawns would share one object.
    if (it == copies_.end() || !it->second.object || !it->second.spawned) {
        Debug::LogWarning("[Pool] {} was not spawned by pool \"{}\"",
                          instance ? instance->gameObject()->name() : "none", registeredName_);
        return false;
    }
    it->second.spawned = false;
    GameObject* object = it->second.object.get();
    object->SetActive(false);
    object->transform()->SetParent(transform(), true);
    waiting_[it->second.item].push_back(it->first);
    return true;
}

bool NamedPool::IsSpawned(const Transform* instance) const {
    if (!instance) return false;
    auto it = copies_.find(instance->gameObject()->GetInstanceID());
    return it != copies_.end() && it->second.object && it->second.spawned;
}

int NamedPool::SpawnedCount(std::string_view itemName) const {
    // An unknown name gives -1, which no copy carries, so the count is 0.
    const int item = ItemIndex(itemName);
    return static_cast<int>(std::count_if(copies_.begin(), copies_.end(), [&](const auto& c) {
        // The object test leaves out destroyed copies that have not been pruned yet.
        return c.second.item == item && c.second.spawned && c.second.object;
    }));
}

int NamedPool::WaitingCount(std::string_view itemName) const {
    const int item = ItemIndex(itemName);
    return static_cast<int>(std::count_if(copies_.begin(), copies_.end(), [&](const auto& c) {
        return c.second.item == item && !c.second.spawned && c.second.object;
    }));
}

namespace {
const ProcessReset::Entry kProcessReset{"NamedPool", [] { Registry().clear(); }};
}  // namespace
