/*
 * Keeps a collider's registration with PhysicsSystem in step with its life and settings: enabling
 * adds it, disabling and destroying remove it. Trigger and geometry changes are passed on only
 * while shape_ is set; without a shape they just stay in the object.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

using engine::detail::PhysicsSystem;

Collider::~Collider() {
    if (shape_) {
        if (auto* s = PhysicsSystem::Existing()) s->Forget(this);
    }
}

void Collider::isTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    if (!shape_) return;
    if (auto* s = PhysicsSystem::Existing()) {
        s->world().SetShapeTrigger(shape_, value);
        s->Sync(this);
        s->Dispatch();
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    // attached_ is used only while there is a shape; otherwise the body is looked up from the
    // transform on each call.
    if (shape_) return attached_;
    return PhysicsSystem::BodyFor(transform());
}

Bounds Collider::bounds() const {
    Bounds b;
    if (shape_) {
        if (auto* s = PhysicsSystem::Existing()) {
            Vector3 min, max;
            s->world().ShapeAabb(shape_, min, max);
            b.SetMinMax(min, max);
            return b;
        }
    }
    // Only the centre is set here, so the size stays as Bounds starts out.
    b.center = transform()->position();
    return b;
}

void Collider::OnEnable() {
    PhysicsSystem::Get().Add(this);
}

void Collider::OnDisable() {
    if (auto* s = PhysicsSystem::Existing()) s->Remove(this);
}

void Collider::OnDestroy() {
    if (auto* s = PhysicsSystem::Existing()) s->Remove(this);
}

void Collider::GeometryChanged() {
    if (!shape_) return;
    if (auto* s = PhysicsSystem::Existing()) s->Sync(this);
}
