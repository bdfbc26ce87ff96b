// Collider: the base of the box, sphere and capsule colliders. A collider belongs to the
// nearest Rigidbody on its object or its parents (then it moves with that body) or, without
// one, is static and follows its transform. A trigger collides with nothing but reports what
// enters, stays in and leaves it. The object's layer and scale apply. Depends on Behaviour,
// Bounds and the physics core.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/runtime/Behaviour.h"

class Rigidbody;

namespace engine::detail {
class PhysicsShape;
class PhysicsSystem;
struct ShapeDesc;
}  // namespace engine::detail

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool value);
    // The rigid body it moves with, or none for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider (empty at the object's position while disabled).
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider() = default;
    // The shape in world units for the object's lossy scale.
    virtual engine::detail::ShapeDesc WorldShape(const Vector3& lossyScale) const = 0;
    // Centre in the object's local space.
    virtual Vector3 LocalCenter() const = 0;
    // Subclasses call this when their geometry changes.
    void GeometryChanged();

private:
    friend class engine::detail::PhysicsSystem;
    engine::detail::PhysicsShape* shape_ = nullptr;
    int shapeId_ = 0;
    int registryIndex_ = -1;
    Rigidbody* attached_ = nullptr;
    bool isTrigger_ = false;
};
