// Collider shapes of the physics world: their descriptions, the Bullet geometry built from
// them, and where a shape lives (its own object, or a child of its body's compound).
#include <algorithm>
#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine::detail {

ShapeDesc ShapeDesc::Box(const Vector3& halfExtents) {
    ShapeDesc d;
    d.type = ShapeType::Box;
    d.halfExtents = halfExtents;
    return d;
}

ShapeDesc ShapeDesc::Sphere(float radius) {
    ShapeDesc d;
    d.type = ShapeType::Sphere;
    d.radius = radius;
    return d;
}

// The axis is 0 for X and 2 for Z; the geometry and the volume read the height through
// CylinderLength, which gives the straight part without the caps.
ShapeDesc ShapeDesc::Capsule(float radius, float height, int direction) {
    ShapeDesc d;
    d.type = ShapeType::Capsule;
    d.radius = radius;
    d.height = height;
    d.direction = direction;
    return d;
}

namespace {

// Builds Bullet geometry for a shape. Boxes get no collision margin so that their corners
// and edges stay sharp for queries; spheres and capsules are their own margin.
std::unique_ptr<btConvexShape> MakeShape(const ShapeDesc& d) {
    switch (d.type) {
        case ShapeType::Box: {
            auto box = std::make_unique<btBoxShape>(HalfExtents(d));
            box->setMargin(0.0f);
            return box;
        }
        case ShapeType::Sphere:
            return std::make_unique<btSphereShape>(NonNegative(d.radius));
        case ShapeType::Capsule: {
            const float r = NonNegative(d.radius), cylinder = CylinderLength(d);
            switch (CapsuleAxis(d)) {
                case 0:
                    return std::make_unique<btCapsuleShapeX>(r, cylinder);
                case 2:
                    return std::make_unique<btCapsuleShapeZ>(r, cylinder);
                default:
                    return std::make_unique<btCapsuleShape>(r, cylinder);
            }
        }
    }
    // Reached when the type is none of those above; a sphere of radius 0 means the caller still
    // gets a shape to work with.
    return std::make_unique<btSphereShape>(0.0f);
}

}  // namespace

float Volume(const ShapeDesc& d) {
    const float pi = 3.14159265f;
    switch (d.type) {
        case ShapeType::Box: {
            const btVector3 he = HalfExtents(d);
            // Each side is twice its half extent, hence the 8: half extents 1, 2 and 3 give 48.
            return 8.0f * he.x() * he.y() * he.z();
        }
        case ShapeType::Sphere: {
            float r = NonNegative(d.radius);
            return 4.0f / 3.0f * pi * r * r * r;
        }
        case ShapeType::Capsule: {
            const float r = NonNegative(d.radius);
            // The cylinder plus two half balls that make one whole ball. Radius 1 with a cylinder
            // of 2 gives about 6.28 + 4.19 = 10.47.
            return pi * r * r * CylinderLength(d) + 4.0f / 3.0f * pi * r * r * r;
        }
    }
    return 0.0f;
}

// --- where a shape lives --------------------------------------------------------------------

btTransform PhysicsWorld::Impl::ShapeWorldTransform(const PhysicsShape* s) const {
    // The pose of an attached shape is relative to its body, while that of a free shape is already
    // in world space.
    if (s->body) return B(BodyPose(s->body) * s->pose);
    return B(s->pose);
}

void PhysicsWorld::Impl::InsertOwnObject(PhysicsShape* s) {
    if (!s->object) {
        s->object = std::make_unique<btCollisionObject>();
        // The pointer is stored as ObjRec* because ForEachShape reads it back as that type;
        // passing through void* allows no other conversion.
        s->object->setUserPointer(static_cast<ObjRec*>(s));
    }
    btCollisionObject* o = s->object.get();
    // An object already in the world is taken out first, so calling this again re-adds it with the
    // current geometry, transform and flags.
    if (o->getBroadphaseHandle()) world.removeCollisionObject(o);
    o->setCollisionShape(s->shape.get());
    o->setWorldTransform(ShapeWorldTransform(s));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Triggers are still found by the broadphase but push nothing away.
    if (s->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    world.addCollisionObject(o);
}

void PhysicsWorld::Impl::RemoveOwnObject(PhysicsShape* s) {
    // The broadphase handle tells whether the object is in the world, so a repeated call does
    // nothing. The object itself is kept for the next insert.
    if (s->object && s->object->getBroadphaseHandle()) world.removeCollisionObject(s->object.get());
}

// Takes the shape out of wherever it is (own object or a body's compound).
void PhysicsWorld::Impl::Detach(PhysicsShape* s) {
    RemoveOwnObject(s);
    if (PhysicsBody* b = s->body) {
        b->shapes.erase(std::remove(b->shapes.begin(), b->shapes.end(), s), b->shapes.end());
        s->body = nullptr;
        // The shape has left the list and lost its body by now, so the rebuild works without it. A
        // trigger has its own object, not a place in the compound, and needs no rebuild.
        if (!s->trigger) RebuildBody(b);
    }
}

// Expects a shape that is new or has been through Detach; otherwise the body would list it twice.
// A solid shape of a body lives in the compound, while triggers and free shapes get their own
// object.
void PhysicsWorld::Impl::Place(PhysicsShape* s, PhysicsBody* body) {
    s->body = body;
    if (body) {
        body->shapes.push_back(s);
        if (s->trigger) {
            InsertOwnObject(s);
        } else {
            RemoveOwnObject(s);
            RebuildBody(body);
        }
    } else {
        InsertOwnObject(s);
    }
}

// --- PhysicsWorld ---------------------------------------------------------------------------

PhysicsShape* PhysicsWorld::CreateShape(void* user, const ShapeDesc& desc, int layer, bool trigger,
                                        PhysicsBody* body, const Pose& pose) {
    auto shape = std::make_unique<PhysicsShape>();
    // The raw pointer stays valid when the unique_ptr moves into the list below, which owns the
    // shape from then on.
    PhysicsShape* s = shape.get();
    s->world = impl_.get();
    s->user = user;
    s->id = impl_->nextId++;
    s->desc = desc;
    s->layer = layer & 31;
    s->trigger = trigger;
    s->pose = pose;
    s->shape = MakeShape(desc);
    // Queries use this to get from a compound's child back to the shape.
    s->shape->setUserPointer(s);
    impl_->shapes.push_back(std::move(shape));
    impl_->Place(s, body);
    return s;
}

void PhysicsWorld::DestroyShape(PhysicsShape* shape) {
    if (!shape) return;
    // The order matters: pairs end while the shape is still in place, then it leaves the world or
    // its body, and the erase frees it last. The caller's pointer is dead afterwards.
    impl_->ExitPairsOf(shape);
    impl_->Detach(shape);
    auto& v = impl_->shapes;
    v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.get() == shape; }), v.end());
}

void PhysicsWorld::SetShapePose(PhysicsShape* s, const Pose& pose) {
    if (SamePose(s->pose, pose)) return;
    s->pose = pose;
    if (s->OwnObject()) {
        s->object->setWorldTransform(impl_->ShapeWorldTransform(s));
        // Bullet's broadphase keeps its own bounds, so a moved object needs them refreshed for
        // queries to find it in the new place.
        if (s->object->getBroadphaseHandle()) impl_->world.updateSingleAabb(s->object.get());
        return;
    }
    // A solid shape of a body: move the child; the centre of mass stays where it was.
    PhysicsBody* b = s->body;
    btCompoundShape* c = b->compound.get();
    for (int i = 0; i < c->getNumChildShapes(); ++i) {
        if (c->getChildShape(i) == s->shape.get()) {
            // The last argument makes the compound recompute its local bounds, which the update
            // below then passes to the broadphase.
            c->updateChildTransform(i, impl_->ChildTransform(b, s), true);
            break;
        }
    }
    if (b->rb->getBroadphaseHandle()) impl_->world.updateSingleAabb(b->rb.get());
    // Wakes a sleeping body so that it reacts to its changed form.
    b->rb->activate();
}

void PhysicsWorld::SetShapeGeometry(PhysicsShape* s, const ShapeDesc& desc) {
    PhysicsBody* body = s->body;
    // The old geometry is still referenced by the object or the compound, so the shape must leave
    // both before the assignment below frees it. The body is saved first because Detach clears it.
    impl_->Detach(s);
    s->desc = desc;
    s->shape = MakeShape(desc);
    s->shape->setUserPointer(s);
    impl_->Place(s, body);
}

void PhysicsWorld::SetShapeLayer(PhysicsShape* s, int layer) {
    layer &= 31;
    if (s->layer == layer) return;
    PhysicsBody* body = s->body;
    impl_->Detach(s);
    s->layer = layer;
    impl_->Place(s, body);
}

void PhysicsWorld::SetShapeTrigger(PhysicsShape* s, bool trigger) {
    if (s->trigger == trigger) return;
    // Changing the trigger flag can move a shape between its own object and the compound, so its
    // pairs are ended under the old flag. Detach also has to see the old flag to know whether the
    // body needs a rebuild.
    impl_->ExitPairsOf(s);
    PhysicsBody* body = s->body;
    impl_->Detach(s);
    s->trigger = trigger;
    impl_->Place(s, body);
}

void PhysicsWorld::AttachShape(PhysicsShape* s, PhysicsBody* body, const Pose& pose) {
    // With the same body, or none before and after, just the pose changes and the costlier detach
    // and place are skipped. A null body frees the shape, and the pose is then a world pose.
    if (s->body == body) {
        SetShapePose(s, pose);
        return;
    }
    impl_->Detach(s);
    s->pose = pose;
    impl_->Place(s, body);
}

void* PhysicsWorld::ShapeUser(const PhysicsShape* s) const {
    return s->user;
}
PhysicsBody* PhysicsWorld::ShapeBody(const PhysicsShape* s) const {
    return s->body;
}
int PhysicsWorld::ShapeId(const PhysicsShape* s) const {
    return s->id;
}
int PhysicsWorld::ShapeLayer(const PhysicsShape* s) const {
    return s->layer;
}
const ShapeDesc& PhysicsWorld::ShapeGeometry(const PhysicsShape* s) const {
    return s->desc;
}
const Pose& PhysicsWorld::ShapePose(const PhysicsShape* s) const {
    return s->pose;
}

void PhysicsWorld::ShapeAabb(const PhysicsShape* s, Vector3& min, Vector3& max) const {
    btVector3 mn, mx;
    // Computed from the current pose on each call, so it doesn't depend on the broadphase being up
    // to date.
    s->shape->getAabb(impl_->ShapeWorldTransform(s), mn, mx);
    min = V(mn);
    max = V(mx);
}

}  // namespace engine::detail
