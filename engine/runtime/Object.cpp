/*
 * Gives every engine object its instance id and liveness token, and passes destruction, scene
 * moves and instantiation on to the engine. The constructor writes the object into a token shared
 * with its Refs and the destructor clears it, so a Ref can test for a dead object without touching
 * freed memory.
 */
#include "engine/runtime/Object.h"

#include <atomic>

#include "engine/runtime/detail/World.h"

using engine::detail::World;

namespace {
// Atomic, so objects constructed on different threads still get different ids; the first one gets
// 1.
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : life_(std::make_shared<engine::detail::Life>()),
      name_(std::move(name)),
      instanceId_(g_nextInstanceId++) {
    life_->object = this;
}

Object::~Object() {
    life_->object = nullptr;
}

void Object::Destroy(Object* obj, float delay) {
    World::Get().RequestDestroy(obj, delay);
}

void Object::KeepAcrossScenes(Object* obj) {
    // A null obj fails both casts and ends at the plain return below, without a warning.
    GameObject* g = dynamic_cast<GameObject*>(obj);
    if (!g) {
        if (auto* c = dynamic_cast<Component*>(obj)) g = c->gameObject();
    }
    if (!g) return;
    if (g->parentObject()) {
        Debug::LogWarning(
            "KeepAcrossScenes only works for root GameObjects or components on root "
            "GameObjects.");
        return;
    }
    World& w = World::Get();
    // An object already in the persistent scene stays put, so repeated calls change nothing.
    if (g->scene() == Scene(w.persistent->handle)) return;
    w.MoveToScene(w.Detach(*g), *w.persistent);
}

GameObject* Object::Instantiate(const ObjectTemplate* original) {
    return engine::detail::InstantiateTemplate(original, nullptr, false, nullptr, nullptr);
}

GameObject* Object::Instantiate(const ObjectTemplate* original, Transform* parent,
                                bool instantiateInWorldSpace) {
    return engine::detail::InstantiateTemplate(original, parent, instantiateInWorldSpace, nullptr,
                                               nullptr);
}

GameObject* Object::Instantiate(const ObjectTemplate* original, const Vector3& position,
                                const Quaternion& rotation) {
    // World space is forced to true here because the position and rotation are given without a
    // parent.
    return engine::detail::InstantiateTemplate(original, nullptr, true, &position, &rotation);
}

GameObject* Object::Instantiate(const ObjectTemplate* original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    return engine::detail::InstantiateTemplate(original, parent, true, &position, &rotation);
}
