// Small building blocks of the content's scenes and templates: a child object, a static box and
// the upright character body (capsule with its feet at the pivot, a rotation-locked rigid body).
// Depends on engine/physics.
#pragma once

#include "engine/math/Vector3.h"

class BoxCollider;
class GameObject;
class Transform;

namespace content {

// A new object `name` under `parent` at `localPosition` in the parent's space.
GameObject* Child(const char* name, Transform* parent, const Vector3& localPosition = {});
GameObject* Child(const char* name, GameObject* parent, const Vector3& localPosition = {});
GameObject* Child(const char* name, GameObject& parent, const Vector3& localPosition = {});

// A new root object `name` at `center` holding a box collider of `size` on `layer`.
BoxCollider* Box(const char* name, const Vector3& center, const Vector3& size, int layer = 0);

// Gives `g` the character capsule (radius 0.4, height 1.8, feet at the pivot) and a rigid body
// of mass 50 that does not rotate.
void AddCharacterBody(GameObject* g);

}  // namespace content
