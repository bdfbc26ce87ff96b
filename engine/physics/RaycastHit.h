// RaycastHit: what a ray, sphere, capsule or box cast reports about one collider it hit.
// Depends on Vector3; the collider, body and transform are engine objects of that frame.
#pragma once

#include "engine/math/Vector3.h"

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    // Where the cast touched the collider (zero for a shape that started inside it).
    Vector3 point;
    // Surface normal there (against the cast's direction for a shape that started inside).
    Vector3 normal;
    // How far the ray or the swept shape travelled to the hit.
    float distance = 0.0f;
    // The collider's attached rigid body, or none.
    Rigidbody* rigidbody = nullptr;
    // The rigid body's transform when there is one, else the collider's.
    Transform* transform = nullptr;
};
