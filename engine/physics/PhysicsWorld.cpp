// The physics world's core: poses, the world record, rigid bodies and the simulation step.
// Shapes, pairs and contacts, and queries have files of their own beside it.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine::detail {

// Places a local pose in its parent's space. With a parent at (10,0,0) turned 180 degrees about y,
// local (1,0,0) ends up at (9,0,0). The order matters: body pose times shape pose gives the
// shape's world pose.
Pose operator*(const Pose& parent, const Pose& local) {
    return {parent.position + parent.rotation * local.position, parent.rotation * local.rotation};
}

// Inverse(p) * p is the identity, so Inverse(body) * world turns a world pose into one relative to
// the body. The position must be rotated by the inverse too, not just negated.
Pose Inverse(const Pose& pose) {
    Quaternion inv = Quaternion::Inverse(pose.rotation);
    return {inv * (-pose.position), inv};
}

// Exact on purpose of detecting any change: q and -q count as different, and a pose holding NaN
// never equals itself.
bool SamePose(const Pose& a, const Pose& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.position.z == b.position.z && a.rotation.x == b.rotation.x &&
           a.rotation.y == b.rotation.y && a.rotation.z == b.rotation.z &&
           a.rotation.w == b.rotation.w;
}

// --- the world record -----------------------------------------------------------------------

PhysicsWorld::Impl::Impl() {
    // Each row is a mask of 32 layers; at the start every layer collides with every other.
    for (unsigned int& row : matrix) row = 0xFFFFFFFFu;
    filter.impl = this;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Bullet then refreshes bounds in a step only for active objects, so code here that moves an
    // object by hand must call updateSingleAabb itself.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // These Bullet hooks are globals shared by the whole process, not settings of one world, so
    // the earlier values are kept for the destructor to put back.
    previousChildCallback = gCompoundChildShapePairCallback;
    previousCompoundChildCallback = gCompoundCompoundChildShapePairCallback;
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
}

PhysicsWorld::Impl::~Impl() {
    // Bullet's world keeps raw pointers, so objects must leave it before the records that own them
    // are cleared. A null broadphase handle means the object is not in the world.
    for (auto& s : shapes) {
        if (s->object && s->object->getBroadphaseHandle()) {
            world.removeCollisionObject(s->object.get());
        }
    }
    for (auto& b : bodies) {
        if (b->rb->getBroadphaseHandle()) world.removeRigidBody(b->rb.get());
    }
    shapes.clear();
    bodies.clear();
    gCompoundChildShapePairCallback = previousChildCallback;
    gCompoundCompoundChildShapePairCallback = previousCompoundChildCallback;
}

// --- bodies ---------------------------------------------------------------------------------

Pose PhysicsWorld::Impl::BodyPose(const PhysicsBody* b) const {
    // A kinematic body reports the target it was told to move to, even before a step has carried
    // it there.
    const btTransform& t = b->settings.kinematic ? b->motion.target : b->rb->getWorldTransform();
    // Bullet keeps a body's transform at its centre of mass, so this steps back to the object's
    // origin: with com (0,1,0) and an unrotated body at (0,5,0), the object is at (0,4,0).
    return P(t * btTransform(btQuaternion::getIdentity(), B(-b->com)));
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(PhysicsBody* b) {
    if (b->rb->getBroadphaseHandle()) world.removeRigidBody(b->rb.get());
}

// Applies the settings and (re)inserts the body, so every pair of it is filtered anew.
void PhysicsWorld::Impl::InsertBody(PhysicsBody* b) {
    RemoveBodyFromWorld(b);
    btRigidBody* rb = b->rb.get();
    const BodySettings& s = b->settings;
    // Bullet needs a shape even for a body without solids, so the placeholder sphere fills in; the
    // no-response flag set below keeps it from pushing anything.
    btCollisionShape* shape = b->solidCount > 0 ? static_cast<btCollisionShape*>(b->compound.get())
                                                : b->placeholder.get();
    rb->setCollisionShape(shape);
    int flags = rb->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (s.kinematic) {
        // Zero mass is Bullet's way to say that forces cannot move the body. Its transform is then
        // read from the motion state.
        rb->setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rb->setMotionState(&b->motion);
    } else {
        // A mass of NaN or infinity becomes 1, and zero or a negative one becomes 1e-7, since
        // Bullet would treat a mass of 0 as static.
        float mass = std::max(std::isfinite(s.mass) ? s.mass : 1.0f, 1e-7f);
        btVector3 inertia(0, 0, 0);
        // A lone shape has an exact inertia; the compound's own is only its box's.
        if (b->solidCount == 1) {
            b->compound->getChildShape(0)->calculateLocalInertia(mass, inertia);
        } else {
            shape->calculateLocalInertia(mass, inertia);
        }
        rb->setMotionState(nullptr);
        rb->setMassProps(mass, inertia);
    }
    if (b->solidCount == 0) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rb->setCollisionFlags(flags);
    rb->setFlags(s.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    ApplyFactors(b);
    rb->updateInertiaTensor();
    world.addRigidBody(rb);
    // Comes after addRigidBody, which may set the world's gravity itself, and after setMassProps,
    // because Bullet turns the acceleration into a force using the current mass.
    rb->setGravity(s.useGravity ? world.getGravity() : btVector3(0, 0, 0));
    if (s.kinematic) {
        // A kinematic body must not fall asleep, or it would stop following its target.
        rb->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Has to be forced: Bullet's plain setActivationState does not leave DISABLE_DEACTIVATION,
        // which a formerly kinematic body still has.
        rb->forceActivationState(ACTIVE_TAG);
        rb->activate(true);
    }
}

// Turns constraint bits into one factor per world axis: kFreezePositionY alone gives (1,0,1), so
// forces along y have no effect.
void PhysicsWorld::Impl::ApplyFactors(PhysicsBody* b) {
    int c = b->settings.constraints;
    b->rb->setLinearFactor(btVector3(c & kFreezePositionX ? 0.0f : 1.0f,
                                     c & kFreezePositionY ? 0.0f : 1.0f,
                                     c & kFreezePositionZ ? 0.0f : 1.0f));
    b->rb->setAngularFactor(btVector3(c & kFreezeRotationX ? 0.0f : 1.0f,
                                      c & kFreezeRotationY ? 0.0f : 1.0f,
                                      c & kFreezeRotationZ ? 0.0f : 1.0f));
}

// Rebuilds the compound of a body's solid shapes around their centre of mass, keeping
// the object's pose, and reinserts the body.
void PhysicsWorld::Impl::RebuildBody(PhysicsBody* b) {
    // Read before com changes, because BodyPose uses the old com to find the object's origin.
    Pose objectPose = BodyPose(b);
    Vector3 weighted;
    float volume = 0.0f;
    Vector3 plain;
    int solids = 0;
    b->layerBits = 0;
    b->collideMask = 0;
    for (PhysicsShape* s : b->shapes) {
        // Triggers have collision objects of their own, so they add neither to the mass centre nor
        // to the compound.
        if (s->trigger) continue;
        float v = Volume(s->desc);
        weighted += s->pose.position * v;
        volume += v;
        plain += s->pose.position;
        ++solids;
        // The body gathers the layers of its solids and the layers those may meet, so it stands
        // for all of them at once. The & 31 keeps the shift in range.
        b->layerBits |= 1 << (s->layer & 31);
        b->collideMask |= static_cast<int>(matrix[s->layer & 31]);
    }
    b->solidCount = solids;
    // Weights by volume: volumes 1 at x = 0 and 3 at x = 4 give x = 3. When the total volume is
    // almost zero, the plain average avoids dividing by it; without solids the centre is the
    // object's origin.
    b->com = solids == 0 ? Vector3{} : (volume > 1e-12f ? weighted / volume : plain / solids);
    auto compound = std::make_unique<btCompoundShape>(false, solids);
    for (PhysicsShape* s : b->shapes) {
        if (s->trigger) continue;
        // The compound only points at the child shape, which the shape record goes on owning.
        compound->addChildShape(ChildTransform(b, s), s->shape.get());
    }
    b->compound = std::move(compound);
    // Placing by the new com keeps the object where it was although Bullet's own origin has
    // shifted.
    b->Place(b->ComTransform(objectPose));
    InsertBody(b);
    UpdateAttachedTriggers(b);
}

btTransform PhysicsWorld::Impl::ChildTransform(const PhysicsBody* b, const PhysicsShape* s) const {
    // The compound's origin is the centre of mass, so child positions are shifted by -com.
    return btTransform(B(s->pose.rotation), B(s->pose.position - b->com));
}

void PhysicsWorld::Impl::UpdateAttachedTriggers(PhysicsBody* b) {
    Pose objectPose = BodyPose(b);
    for (PhysicsShape* s : b->shapes) {
        if (!s->trigger) continue;
        // Trigger objects are not part of the compound, so Bullet does not carry them along with
        // the body; each has to be moved by hand.
        s->object->setWorldTransform(B(objectPose * s->pose));
        if (s->object->getBroadphaseHandle()) world.updateSingleAabb(s->object.get());
    }
}

// --- PhysicsWorld ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const {
    return V(impl_->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    impl_->world.setGravity(B(g));
    // Bullet's setGravity passes over sleeping bodies, so the value is given to each body here,
    // and waking them makes them react to it.
    for (auto& b : impl_->bodies) {
        if (b->settings.useGravity && !b->settings.kinematic) {
            b->rb->setGravity(B(g));
            b->rb->activate();
        }
    }
}

PhysicsBody* PhysicsWorld::CreateBody(void* user, const Pose& pose, const BodySettings& settings) {
    auto body = std::make_unique<PhysicsBody>();
    PhysicsBody* b = body.get();
    b->isBody = true;
    b->user = user;
    b->id = impl_->nextId++;
    b->settings = settings;
    b->placeholder = std::make_unique<btSphereShape>(0.5f);
    b->compound = std::make_unique<btCompoundShape>(false, 0);
    // Mass and shape here only satisfy the constructor; InsertBody replaces them from the
    // settings.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b->placeholder.get());
    b->rb = std::make_unique<btRigidBody>(info);
    // The cast fixes which base pointer is stored in the void*, so it must be read back as
    // ObjRec*; isBody then tells bodies from shapes.
    b->rb->setUserPointer(static_cast<ObjRec*>(b));
    b->Place(B(pose));
    impl_->bodies.push_back(std::move(body));
    impl_->InsertBody(b);
    return b;
}

void PhysicsWorld::DestroyBody(PhysicsBody* body) {
    if (!body) return;
    Pose pose = impl_->BodyPose(body);
    // Works on a copy of the list and reads the pose first, while the body still exists. The
    // shapes outlive it: each gets its world pose and becomes free-standing.
    std::vector<PhysicsShape*> attached = body->shapes;
    for (PhysicsShape* s : attached) {
        Pose world = pose * s->pose;
        impl_->ExitPairsOf(s);
        impl_->RemoveOwnObject(s);
        s->body = nullptr;
        s->pose = world;
    }
    body->shapes.clear();
    impl_->RemoveBodyFromWorld(body);
    // Only after the body has left the world, so the freed shapes cannot pair with the body they
    // came from.
    for (PhysicsShape* s : attached) impl_->InsertOwnObject(s);
    auto& v = impl_->bodies;
    v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.get() == body; }), v.end());
}

void PhysicsWorld::SetBodySettings(PhysicsBody* body, const BodySettings& s) {
    BodySettings old = body->settings;
    // Must precede the new settings, since BodyPose chooses between target and simulated transform
    // by the kinematic flag. A kinematic body turned dynamic thus starts from its target.
    Pose pose = impl_->BodyPose(body);
    body->settings = s;
    // Mass, gravity and the kinematic flag need a reinsertion, while constraints only need new
    // factors. Drag needs nothing here because Step reads it anew each time.
    if (old.kinematic != s.kinematic || old.mass != s.mass || old.useGravity != s.useGravity) {
        body->Place(body->ComTransform(pose));
        if (old.kinematic != s.kinematic) {
            body->rb->setLinearVelocity(btVector3(0, 0, 0));
            body->rb->setAngularVelocity(btVector3(0, 0, 0));
        }
        impl_->InsertBody(body);
    } else if (old.constraints != s.constraints) {
        impl_->ApplyFactors(body);
        body->rb->updateInertiaTensor();
        body->rb->activate();
    }
}

Pose PhysicsWorld::BodyPose(const PhysicsBody* body) const {
    return impl_->BodyPose(body);
}

void PhysicsWorld::SetBodyPose(PhysicsBody* body, const Pose& pose, bool teleport) {
    btTransform t = body->ComTransform(pose);
    // Without teleport, a kinematic body gets only a new target and the next step moves it there,
    // so the motion has a velocity. Dynamic bodies and teleports jump at once.
    body->motion.target = t;
    if (!body->settings.kinematic || teleport) {
        body->rb->setWorldTransform(t);
        body->rb->setInterpolationWorldTransform(t);
        if (body->rb->getBroadphaseHandle()) impl_->world.updateSingleAabb(body->rb.get());
        body->rb->activate();
    }
    impl_->UpdateAttachedTriggers(body);
}

Vector3 PhysicsWorld::BodyCenterOfMass(const PhysicsBody* body) const {
    // Goes through BodyPose, so a kinematic body gives the centre at its target.
    return V(body->ComTransform(impl_->BodyPose(body)).getOrigin());
}

Vector3 PhysicsWorld::BodyVelocity(const PhysicsBody* body) const {
    return V(body->rb->getLinearVelocity());
}

void PhysicsWorld::SetBodyVelocity(PhysicsBody* body, const Vector3& v) {
    if (body->settings.kinematic) return;
    // The factor drops velocity along frozen axes. A zero velocity is stored without waking the
    // body.
    body->rb->setLinearVelocity(B(v) * body->rb->getLinearFactor());
    if (v.sqrMagnitude() > 0.0f) body->rb->activate();
}

Vector3 PhysicsWorld::BodyAngularVelocity(const PhysicsBody* body) const {
    return V(body->rb->getAngularVelocity());
}

void PhysicsWorld::SetBodyAngularVelocity(PhysicsBody* body, const Vector3& w) {
    if (body->settings.kinematic) return;
    body->rb->setAngularVelocity(B(w) * body->rb->getAngularFactor());
    if (w.sqrMagnitude() > 0.0f) body->rb->activate();
}

void PhysicsWorld::AddForce(PhysicsBody* body, const Vector3& force, ForceKind kind) {
    if (body->settings.kinematic) return;
    btRigidBody* rb = body->rb.get();
    // Bullet stores the inverse mass, and 0 there stands for an immovable body, so the division is
    // guarded.
    btScalar mass = rb->getInvMass() > 0.0f ? 1.0f / rb->getInvMass() : 0.0f;
    switch (kind) {
        case ForceKind::Force:
            rb->applyCentralForce(B(force));
            break;
        case ForceKind::Acceleration:
            // Multiplying by the mass cancels Bullet's division by it, so all bodies respond
            // alike. Forces build up until the step, while impulses change the velocity at once:
            // VelocityChange 3 at mass 2 is an impulse of 6, which adds 3.
            rb->applyCentralForce(B(force) * mass);
            break;
        case ForceKind::Impulse:
            rb->applyCentralImpulse(B(force));
            break;
        case ForceKind::VelocityChange:
            rb->applyCentralImpulse(B(force) * mass);
            break;
    }
    rb->activate();
}

void PhysicsWorld::AddForceAtPosition(PhysicsBody* body, const Vector3& force,
                                      const Vector3& position, ForceKind kind) {
    if (body->settings.kinematic) return;
    btRigidBody* rb = body->rb.get();
    btScalar mass = rb->getInvMass() > 0.0f ? 1.0f / rb->getInvMass() : 0.0f;
    // Bullet wants the lever arm from the centre of mass, which is the origin of the body's
    // transform here.
    btVector3 rel = B(position) - rb->getWorldTransform().getOrigin();
    switch (kind) {
        case ForceKind::Force:
            rb->applyForce(B(force), rel);
            break;
        case ForceKind::Acceleration:
            rb->applyForce(B(force) * mass, rel);
            break;
        case ForceKind::Impulse:
            rb->applyImpulse(B(force), rel);
            break;
        case ForceKind::VelocityChange:
            rb->applyImpulse(B(force) * mass, rel);
            break;
    }
    rb->activate();
}

void PhysicsWorld::AddTorque(PhysicsBody* body, const Vector3& torque, ForceKind kind) {
    if (body->settings.kinematic) return;
    btRigidBody* rb = body->rb.get();
    switch (kind) {
        case ForceKind::Force:
            rb->applyTorque(B(torque));
            break;
        case ForceKind::Acceleration:
            // Kept apart from Bullet's torques, so that no inertia is involved; calls add up until
            // Step turns the sum into angular velocity.
            body->pendingAngularAcceleration += torque;
            break;
        case ForceKind::Impulse:
            rb->applyTorqueImpulse(B(torque));
            break;
        case ForceKind::VelocityChange:
            rb->setAngularVelocity(rb->getAngularVelocity() + B(torque) * rb->getAngularFactor());
            break;
    }
    rb->activate();
}

void PhysicsWorld::SleepBody(PhysicsBody* body) {
    if (body->settings.kinematic) return;
    body->rb->setLinearVelocity(btVector3(0, 0, 0));
    body->rb->setAngularVelocity(btVector3(0, 0, 0));
    body->rb->setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeBody(PhysicsBody* body) {
    body->rb->activate(true);
}

bool PhysicsWorld::IsBodySleeping(const PhysicsBody* body) const {
    return body->rb->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::Step(float dt) {
    // Written as !(dt > 0) so that NaN is rejected along with zero and negative steps; the code
    // below divides by dt.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    for (auto& bp : impl_->bodies) {
        PhysicsBody* b = bp.get();
        btRigidBody* rb = b->rb.get();
        if (b->settings.kinematic) {
            // Taken before the simulation, which closes the gap to the target: 0.1 units to go in
            // a step of 0.02 gives a velocity of 5.
            b->preStepVelocity =
                V((b->motion.target.getOrigin() - rb->getWorldTransform().getOrigin()) / dt);
            continue;
        }
        // Drag slows by 1 / (1 + drag * dt) per step, whatever the step.
        auto damping = [dt](float drag) {
            // Bullet multiplies velocity by (1 - damping)^dt, and this undoes that power. Drag 1
            // with dt 0.02 gives a damping of about 0.63, and 0.37^0.02 is about 0.98, which is 1
            // / 1.02.
            return drag > 0.0f ? 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt) : 0.0f;
        };
        rb->setDamping(damping(b->settings.drag), damping(b->settings.angularDrag));
        if (b->pendingAngularAcceleration.sqrMagnitude() > 0.0f) {
            rb->setAngularVelocity(rb->getAngularVelocity() +
                                   B(b->pendingAngularAcceleration) * dt * rb->getAngularFactor());
            b->pendingAngularAcceleration = Vector3{};
        }
        // Recorded before the solver changes it through gravity and contacts.
        b->preStepVelocity = V(rb->getLinearVelocity());
    }
    // Zero substeps makes Bullet simulate exactly dt in one go, without saving up leftover time or
    // interpolating.
    impl_->world.stepSimulation(dt, 0);
    // Triggers are brought to the bodies' new poses before contacts are gathered, or their
    // overlaps would be those of the previous step.
    for (auto& b : impl_->bodies) impl_->UpdateAttachedTriggers(b.get());
    impl_->GatherContacts();
}

}  // namespace engine::detail
