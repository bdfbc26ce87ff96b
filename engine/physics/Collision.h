// Collision and ContactPoint: what OnCollisionEnter/Stay/Exit receive about the other collider
// of a touching pair. Depends on Vector3; the pointers are engine objects of that fixed step.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    // Points away from the other collider, towards this one.
    Vector3 normal;
    // Distance between the two surfaces there (negative when they overlap).
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    // The other side of the pair.
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The other rigid body's transform when there is one, else the other collider's.
    Transform* transform = nullptr;
    // Velocity of the other side relative to this one, as it was before the step that found
    // the contact.
    Vector3 relativeVelocity;
    // Empty for an exit.
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint GetContact(int index) const {
        return index >= 0 && index < contactCount() ? contacts[index] : ContactPoint{};
    }
};
