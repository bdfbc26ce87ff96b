// Base of every engine object (scene objects, components, data assets, templates): name,
// instance id, deferred destruction and the liveness token that Ref<T> reads.
// Depends on nothing but the standard library; scene work is done by the engine's world.
#pragma once

#include <memory>
#include <string>
#include <vector>

class Object;
class GameObject;
class Transform;
class ObjectTemplate;
struct Vector3;
struct Quaternion;

namespace engine::detail {
// Shared by an object and every Ref to it; cleared when the object is freed.
struct Life {
    Object* object = nullptr;
};
class World;
}  // namespace engine::detail

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A component's name is its game object's name.
    virtual const std::string& name() const { return name_; }
    virtual void name(std::string value) { name_ = std::move(value); }
    int GetInstanceID() const { return instanceId_; }

    // Destroys a game object (with its children) or a component at the end of the frame, or
    // `delay` seconds of scaled time later. Until then the object stays usable; afterwards every
    // Ref to it reads as none. Destroying a Transform is refused with an error line.
    static void Destroy(Object* obj, float delay = 0.0f);
    // Moves the root object of a game object (or of a component's object) to the persistent
    // scene, so scene loads keep it. Non-root objects are refused with a warning.
    static void KeepAcrossScenes(Object* obj);

    // Builds a fresh copy of a registered object template (see Resources). Creation and enable
    // of the whole new tree run before the call returns.
    static GameObject* Instantiate(const ObjectTemplate* original);
    static GameObject* Instantiate(const ObjectTemplate* original, Transform* parent,
                                   bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(const ObjectTemplate* original, const Vector3& position,
                                   const Quaternion& rotation);
    static GameObject* Instantiate(const ObjectTemplate* original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent);
    // The same, returning the first T on the new root object (none when it has none).
    template <class T>
    static T* Instantiate(const ObjectTemplate* original);
    template <class T>
    static T* Instantiate(const ObjectTemplate* original, Transform* parent);
    template <class T>
    static T* Instantiate(const ObjectTemplate* original, const Vector3& position,
                          const Quaternion& rotation, Transform* parent = nullptr);

    // First T on an active object of the loaded scenes, in scene then hierarchy order (objects
    // of a scene whose creation has not run yet included); none when there is none.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Internal: the liveness token shared with Ref<T>.
    const std::shared_ptr<engine::detail::Life>& life() const { return life_; }

private:
    std::shared_ptr<engine::detail::Life> life_;
    std::string name_;
    int instanceId_;
};
