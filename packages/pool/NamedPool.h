// NamedPool: a scene component holding a named pool of object templates (its items). Spawn takes
// a waiting copy of an item (or makes one) and places it at a pose, optionally under a parent;
// Despawn deactivates it and puts it back under the pool's object. ObjectPools finds a live pool
// by its name. Depends on the engine runtime (objects, templates, Ref, Debug).
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/ScriptComponent.h"

class NamedPool : public ScriptComponent {
public:
    struct Item {
        std::string name;            // the item name callers spawn by
        Ref<ObjectTemplate> prefab;  // the template each copy is made from
        int preloadAmount = 0;       // copies made (inactive) when the pool wakes
    };

    // Editor data: the pool's name (the object's name when empty) and its items.
    std::string poolName;
    std::vector<Item> items;

    // The pool's registered name.
    const std::string& PoolName() const { return registeredName_; }

    // A copy of the item at the world pose, under `parent` (none: under the pool's object),
    // active. The oldest waiting copy is reused; otherwise a new one is made, named after the
    // item. None (and an error line) for an unknown item or an item without a template.
    Transform* Spawn(std::string_view itemName, const Vector3& position, const Quaternion& rotation,
                     Transform* parent = nullptr);
    // Puts a spawned copy back: deactivated, under the pool's object, waiting for reuse.
    // Anything this pool has not handed out (or already took back) is refused with a warning.
    bool Despawn(Transform* instance);
    // True while `instance` is a copy this pool handed out and has not taken back.
    bool IsSpawned(const Transform* instance) const;
    // Copies of the item handed out now, and copies waiting.
    int SpawnedCount(std::string_view itemName) const;
    int WaitingCount(std::string_view itemName) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Copy {
        Ref<GameObject> object;
        int item = 0;
        bool spawned = false;
    };
    int ItemIndex(std::string_view itemName) const;
    GameObject* MakeCopy(int item, const Vector3* position, const Quaternion* rotation,
                         Transform* parent);
    // Drops the records of copies destroyed from outside.
    void Prune();

    std::string registeredName_;
    std::map<int, Copy> copies_;            // by the copy's instance id
    std::vector<std::deque<int>> waiting_;  // per item: ids of waiting copies, oldest first
};

// The live pools by name.
class ObjectPools {
public:
    // The pool of that name, or none.
    static NamedPool* Get(std::string_view poolName);
    static bool Exists(std::string_view poolName) { return Get(poolName) != nullptr; }

private:
    friend class NamedPool;
    static bool Add(NamedPool* pool, const std::string& name);
    static void Remove(NamedPool* pool, const std::string& name);
};
