/*
 * Bridges collider and rigid body components to a PhysicsWorld, which does the simulation. A fixed
 * step pushes changed transforms into the world, steps it, copies the moved bodies' poses back to
 * their transforms and then delivers the queued contact events to scripts. The two registries hold
 * raw component pointers, and each component stores its own index there, so adding and removing
 * must keep both in step. A body's syncedPose_ is the pose on which transform and world last
 * agreed; a difference from it tells which side has moved. Callbacks may add or remove components,
 * so delivery is a loop that nested calls leave early.
 */
#include "engine/physics/PhysicsSystem.h"

#include <cmath>
#include <exception>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/runtime/Transform.h"
#include "engine/system/Debug.h"
#include "engine/system/Guarded.h"

namespace engine::detail {

namespace {

std::unique_ptr<PhysicsSystem> g_system;

Pose PoseOf(const Transform* t) {
    return {t->position(), t->rotation()};
}

// Compares only the fields that the shape type uses, so a leftover radius on a box does not count
// as a change. Equality is exact because both sides come from the same computation.
bool SameDesc(const ShapeDesc& a, const ShapeDesc& b) {
    if (a.type != b.type) return false;
    switch (a.type) {
        case ShapeType::Box:
            return a.halfExtents.x == b.halfExtents.x && a.halfExtents.y == b.halfExtents.y &&
                   a.halfExtents.z == b.halfExtents.z;
        case ShapeType::Sphere:
            return a.radius == b.radius;
        case ShapeType::Capsule:
            return a.radius == b.radius && a.height == b.height && a.direction == b.direction;
    }
    return false;
}

// Relative poses of shapes on a body's child objects carry rounding noise from one step to the
// next; changes below this are not worth rebuilding for.
bool NearPose(const Pose& a, const Pose& b) {
    // The limit is on the squared distance, so 1e-12 means 1e-6 units. The absolute value is
    // needed because q and -q are the same rotation but give a dot product of -1.
    return (a.position - b.position).sqrMagnitude() < 1e-12f &&
           std::fabs(Quaternion::Dot(a.rotation, b.rotation)) > 1.0f - 1e-7f;
}

// Root motion of an animator whose object has an enabled, non-kinematic body moves the body,
// so the step's contacts still act on it; otherwise (no body, or a kinematic one that follows
// its transform) the animator moves the transform.
bool MoveBodyByRootMotion(GameObject& object, const Vector3& deltaPosition,
                          const Quaternion& deltaRotation, float /*deltaTime*/,
                          bool /*physicsStep*/) {
    // BodyFor also climbs to the parents, so the next test rejects a body found on another object:
    // an animator on a child must not push its parent's body.
    Rigidbody* body = PhysicsSystem::BodyFor(object.transform());
    if (!body || body->gameObject() != &object || body->isKinematic()) return false;
    // The position delta is added in world axes, while the rotation delta is multiplied on the
    // right and so turns the body about its own axes.
    body->MovePosition(body->position() + deltaPosition);
    body->MoveRotation(body->rotation() * deltaRotation);
    return true;
}

}  // namespace

// May run before the engine has booted. The system is then created but not registered, and later
// calls try again until Engine::IsBooted() holds. After a shutdown, the next call makes a new
// system with empty registries.
PhysicsSystem& PhysicsSystem::Get() {
    if (!g_system || g_system->shutDown_) g_system = std::make_unique<PhysicsSystem>();
    if (!g_system->registered_ && Engine::IsBooted()) {
        Engine::RegisterModule(g_system.get());
        g_system->registered_ = true;
        SetRootMotionBodyMover(&MoveBodyByRootMotion);
    }
    return *g_system;
}

PhysicsSystem* PhysicsSystem::Existing() {
    return g_system && !g_system->shutDown_ ? g_system.get() : nullptr;
}

// An explicit choice by the caller wins; any other value of q falls back to queriesHitTriggers.
QueryFilter PhysicsSystem::Filter(int layerMask, TriggerHits q) const {
    bool triggers =
        q == TriggerHits::Collide ? true : (q == TriggerHits::Ignore ? false : queriesHitTriggers);
    return {layerMask, triggers};
}

RaycastHit PhysicsSystem::ToHit(const ShapeHit& hit) const {
    RaycastHit h;
    // The user pointer is the collider that Add passed to CreateShape.
    auto* c = static_cast<Collider*>(world_.ShapeUser(hit.shape));
    h.collider = c;
    h.point = hit.point;
    h.normal = hit.normal;
    h.distance = hit.distance;
    h.rigidbody = c->attached_;
    // For a collider on a child of a body this is the body's transform, not the collider's own;
    // h.collider still names the exact collider hit.
    h.transform = h.rigidbody ? h.rigidbody->transform() : c->transform();
    return h;
}

Rigidbody* PhysicsSystem::BodyFor(const Transform* t) {
    for (; t; t = t->parent()) {
        auto* r = t->gameObject()->GetComponent<Rigidbody>();
        // A Rigidbody that is not in the world has no body_ and is passed over, so the search goes
        // on to the parents.
        if (r && r->body_) return r;
    }
    return nullptr;
}

void PhysicsSystem::Add(Collider* c) {
    if (c->shape_) return;
    Transform* t = c->transform();
    Rigidbody* rb = BodyFor(t);
    Vector3 scale = t->lossyScale();
    // The centre is in local units, so it is scaled before it is rotated: centre (1,0,0) under
    // scale (2,1,1) gives offset (2,0,0).
    Vector3 offset = Vector3::Scale(c->LocalCenter(), scale);
    Pose pose{t->position() + t->rotation() * offset, t->rotation()};
    if (rb) {
        // A shape on a body is placed relative to that body. On the body's own object the offset
        // alone is that pose, which avoids the rounding of going through world space and back.
        pose = rb->gameObject() == c->gameObject() ? Pose{offset, Quaternion::identity}
                                                   : Inverse(PoseOf(rb->transform())) * pose;
    }
    c->shape_ = world_.CreateShape(c, c->WorldShape(scale), c->gameObject()->layer(), c->isTrigger_,
                                   rb ? rb->body_ : nullptr, pose);
    c->shapeId_ = world_.ShapeId(c->shape_);
    c->attached_ = rb;
    c->registryIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(c);
}

// Swap-and-pop removal from a registry; the moved entry learns its new index.
template <class T>
void PhysicsSystem::Unlist(std::vector<T*>& list, T* item) {
    // The item must be listed. Removing B from [A,B,C,D] gives [A,D,C] with D's index now 1. When
    // the item is itself the last entry, the -1 must be written after the index update, or it
    // would be overwritten.
    const int i = item->registryIndex_;
    list[i] = list.back();
    list[i]->registryIndex_ = i;
    list.pop_back();
    item->registryIndex_ = -1;
}

void PhysicsSystem::Remove(Collider* c) {
    if (!c->shape_) return;
    world_.DestroyShape(c->shape_);
    c->shape_ = nullptr;
    // Enter and stay events still queued carry the old id, so Deliver drops them once this is
    // cleared. The fields are reset before Dispatch so that callbacks already see the collider as
    // gone.
    c->shapeId_ = 0;
    c->attached_ = nullptr;
    Unlist(colliders_, c);
    Dispatch();
}

void PhysicsSystem::Forget(Collider* c) {
    if (!c->shape_) return;
    world_.DestroyShape(c->shape_);
    // Queued events hold raw pointers to the component. They are dropped after DestroyShape so
    // that exits queued by the destruction go too.
    world_.DropEventsOf(c);
    c->shape_ = nullptr;
    Unlist(colliders_, c);
}

void PhysicsSystem::Add(Rigidbody* r) {
    if (r->body_) return;
    Pose pose = PoseOf(r->transform());
    r->body_ = world_.CreateBody(r, pose, r->settings_);
    // Restores the velocities that Remove saved, so a body taken out and added again keeps its
    // motion.
    world_.SetBodyVelocity(r->body_, r->velocity_);
    world_.SetBodyAngularVelocity(r->body_, r->angularVelocity_);
    r->syncedPose_ = pose;
    r->registryIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(r);
    // Must come last: the colliders find this body through body_, and child shapes are placed
    // against syncedPose_.
    Reattach(r);
}

void PhysicsSystem::Remove(Rigidbody* r) {
    if (!r->body_) return;
    r->velocity_ = world_.BodyVelocity(r->body_);
    r->angularVelocity_ = world_.BodyAngularVelocity(r->body_);
    world_.DestroyBody(r->body_);
    r->body_ = nullptr;
    Unlist(bodies_, r);
    std::vector<Collider*> orphans;
    for (Collider* c : colliders_) {
        if (c->attached_ == r) {
            // DestroyBody has already freed the shape from the body. If no other body takes it,
            // Sync sees nothing to reattach and would leave attached_ pointing at r.
            c->attached_ = nullptr;
            orphans.push_back(c);
        }
    }
    for (Collider* c : orphans) Sync(c);
    Dispatch();
}

void PhysicsSystem::Forget(Rigidbody* r) {
    if (!r->body_) return;
    world_.DestroyBody(r->body_);
    world_.DropEventsOf(r);
    r->body_ = nullptr;
    Unlist(bodies_, r);
    // The shapes stay in the world as free ones; a later Sync binds them to another body if a
    // parent has one.
    for (Collider* c : colliders_) {
        if (c->attached_ == r) c->attached_ = nullptr;
    }
}

void PhysicsSystem::Reattach(Rigidbody* r) {
    for (Collider* c : r->gameObject()->GetComponentsInChildren<Collider>()) {
        if (c->shape_) Sync(c);
    }
    Dispatch();
}

void PhysicsSystem::Sync(Collider* c) {
    if (!c->shape_) return;
    PhysicsShape* shape = c->shape_;
    Transform* t = c->transform();
    Rigidbody* rb = BodyFor(t);
    Vector3 scale = t->lossyScale();
    ShapeDesc desc = c->WorldShape(scale);
    if (!SameDesc(desc, world_.ShapeGeometry(shape))) world_.SetShapeGeometry(shape, desc);
    int layer = c->gameObject()->layer();
    if (layer != world_.ShapeLayer(shape)) world_.SetShapeLayer(shape, layer);
    Vector3 offset = Vector3::Scale(c->LocalCenter(), scale);
    PhysicsBody* body = rb ? rb->body_ : nullptr;
    bool sameObject = rb && rb->gameObject() == c->gameObject();
    Pose pose;
    if (sameObject) {
        pose = {offset, Quaternion::identity};
    } else {
        pose = {t->position() + t->rotation() * offset, t->rotation()};
        // Uses the pose last agreed with the world rather than the body's current transform, so
        // the shape lands in the right place even if the body's transform has moved since.
        if (rb) pose = Inverse(rb->syncedPose_) * pose;
    }
    // A change of body comes first, since the old relative pose means nothing to the new body.
    // Otherwise only shapes on a body's child objects get the tolerance of NearPose.
    if (world_.ShapeBody(shape) != body) {
        world_.AttachShape(shape, body, pose);
        c->attached_ = rb;
    } else if (rb && !sameObject) {
        if (!NearPose(pose, world_.ShapePose(shape))) world_.SetShapePose(shape, pose);
    } else {
        world_.SetShapePose(shape, pose);
    }
}

void PhysicsSystem::SyncBody(Rigidbody* r) {
    Pose pose = PoseOf(r->transform());
    if (!SamePose(pose, r->syncedPose_)) {
        world_.SetBodyPose(r->body_, pose);
        r->syncedPose_ = pose;
    }
}

void PhysicsSystem::SyncTransforms() {
    // Bodies go first because Sync measures child shapes against syncedPose_.
    for (Rigidbody* r : bodies_) SyncBody(r);
    for (size_t i = 0; i < colliders_.size(); ++i) Sync(colliders_[i]);
    Dispatch();
}

void PhysicsSystem::WriteBack() {
    for (Rigidbody* r : bodies_) {
        if (r->settings_.kinematic || world_.IsBodySleeping(r->body_)) continue;
        Pose pose = world_.BodyPose(r->body_);
        if (SamePose(pose, r->syncedPose_)) continue;
        Transform* t = r->transform();
        t->SetPositionAndRotation(pose.position, pose.rotation);
        // Reads the pose back from the transform instead of keeping the simulated one. If the
        // transform rounds what it stores, the exact test in SyncBody would otherwise take the
        // step's own write for a move by the user.
        r->syncedPose_ = PoseOf(t);
    }
}

void PhysicsSystem::FixedStep(float fixedDt) {
    SyncTransforms();
    world_.Step(fixedDt);
    // Poses are written back before the callbacks, so scripts see the transforms as the step left
    // them.
    WriteBack();
    Dispatch();
}

void PhysicsSystem::OnShutdown() {
    shutDown_ = true;
    world_.TakeEvents(batch_);
    batch_.clear();
}

void PhysicsSystem::Dispatch() {
    // A callback that disables a collider gets here again through Remove. The nested call returns
    // at once, and the outer loop picks up the new exits on its next TakeEvents, after finishing
    // the current batch.
    if (dispatching_) return;
    if (shutDown_) {
        world_.TakeEvents(batch_);
        batch_.clear();
        return;
    }
    dispatching_ = true;
    std::vector<ContactEvent> batch;
    for (;;) {
        world_.TakeEvents(batch);
        if (batch.empty()) break;
        for (const ContactEvent& e : batch) Deliver(e);
    }
    dispatching_ = false;
}

namespace {

// Sends one side of a pair its callbacks: the components of the collider's own object and,
// when its body sits on another object, those of the body's object too.
void DeliverSide(const ContactEvent& e, Collider* self, Collider* other, void* selfBody,
                 void* otherBody, bool flip) {
    GameObject* own = self->gameObject();
    std::vector<GameObject*> targets;
    if (!own->beingDestroyed()) targets.push_back(own);
    // The body comes from the event, not from attached_, which Remove has already cleared by the
    // time an exit is sent.
    if (auto* body = static_cast<Rigidbody*>(selfBody)) {
        GameObject* bodyObject = body->gameObject();
        if (bodyObject != own && !bodyObject->beingDestroyed()) targets.push_back(bodyObject);
    }
    if (targets.empty()) return;
    Collision collision;
    if (!e.trigger) {
        collision.collider = other;
        collision.gameObject = other->gameObject();
        collision.rigidbody = static_cast<Rigidbody*>(otherBody);
        collision.transform =
            collision.rigidbody ? collision.rigidbody->transform() : other->transform();
        // Velocity and normals are stored as seen from the first collider. The second gets them
        // negated: a normal (0,1,0) becomes (0,-1,0).
        collision.relativeVelocity = flip ? -e.relativeVelocity : e.relativeVelocity;
        collision.contacts.reserve(e.points.size());
        for (const ContactPointInfo& p : e.points) {
            collision.contacts.push_back(
                {p.point, flip ? -p.normal : p.normal, p.separation, self, other});
        }
    }
    for (GameObject* g : targets) {
        for (ScriptComponent* m : g->GetComponents<ScriptComponent>()) {
            switch (e.phase) {
                case ContactPhase::Enter:
                    if (e.trigger) {
                        RunGuarded("OnTriggerEnter", [&] { m->OnTriggerEnter(other); });
                    } else {
                        RunGuarded("OnCollisionEnter", [&] { m->OnCollisionEnter(collision); });
                    }
                    break;
                case ContactPhase::Stay:
                    if (e.trigger) {
                        RunGuarded("OnTriggerStay", [&] { m->OnTriggerStay(other); });
                    } else {
                        RunGuarded("OnCollisionStay", [&] { m->OnCollisionStay(collision); });
                    }
                    break;
                case ContactPhase::Exit:
                    if (e.trigger) {
                        RunGuarded("OnTriggerExit", [&] { m->OnTriggerExit(other); });
                    } else {
                        RunGuarded("OnCollisionExit", [&] { m->OnCollisionExit(collision); });
                    }
                    break;
            }
        }
    }
}

}  // namespace

// The id test also catches a collider that was removed and added again, since its new shape has
// another id. Exits skip the test because the shape they tell of may be gone.
void PhysicsSystem::Deliver(const ContactEvent& e) {
    auto* a = static_cast<Collider*>(e.a);
    auto* b = static_cast<Collider*>(e.b);
    // A pair whose collider left while earlier callbacks ran gets only its exit.
    if (e.phase != ContactPhase::Exit && (a->shapeId_ != e.idA || b->shapeId_ != e.idB)) return;
    DeliverSide(e, a, b, e.bodyA, e.bodyB, false);
    DeliverSide(e, b, a, e.bodyB, e.bodyA, true);
}

}  // namespace engine::detail
