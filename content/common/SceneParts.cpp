/*
 * Creates the plain objects that scenes and templates are assembled from, with both reference and
 * pointer forms of Child ending in the Transform one.
 */
#include "content/common/SceneParts.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"

namespace content {

GameObject* Child(const char* name, Transform* parent, const Vector3& localPosition) {
    GameObject* g = GameObject::Create(name);
    // Parent first, then place: the position set next is meant in the parent's space.
    g->transform()->SetParent(parent, false);
    g->transform()->localPosition(localPosition);
    return g;
}

GameObject* Child(const char* name, GameObject* parent, const Vector3& localPosition) {
    return Child(name, parent->transform(), localPosition);
}

GameObject* Child(const char* name, GameObject& parent, const Vector3& localPosition) {
    return Child(name, parent.transform(), localPosition);
}

BoxCollider* Box(const char* name, const Vector3& center, const Vector3& size, int layer) {
    GameObject* g = GameObject::Create(name);
    g->layer(layer);
    g->transform()->position(center);
    auto* box = g->AddComponent<BoxCollider>();
    box->size(size);
    return box;
}

void AddCharacterBody(GameObject* g) {
    constexpr float kRadius = 0.4f;
    constexpr float kHeight = 1.8f;
    auto* capsule = g->AddComponent<CapsuleCollider>();
    capsule->radius(kRadius);
    capsule->height(kHeight);
    // Raising the centre by half the height, 0.9, makes the capsule span 0 to 1.8 above the pivot.
    capsule->center({0, kHeight * 0.5f, 0});
    auto* body = g->AddComponent<Rigidbody>();
    body->mass(50.0f);
    // Without this, physics contacts could tip the upright capsule over.
    body->freezeRotation(true);
}

}  // namespace content
