// The implementation record of the physics world and the records of its shapes and bodies,
// shared by the physics world's source files. Private to engine/physics: the one header that
// includes Bullet. Depends on PhysicsWorld.h and Bullet.
#pragma once

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {

// Conversions between our math types and Bullet's.
inline btVector3 B(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 V(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion B(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion Q(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform B(const Pose& p) {
    return btTransform(B(p.rotation), B(p.position));
}
inline Pose P(const btTransform& t) {
    return {V(t.getOrigin()), Q(t.getRotation())};
}

inline bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool Finite(const Pose& p) {
    return Finite(p.position) && std::isfinite(p.rotation.x) && std::isfinite(p.rotation.y) &&
           std::isfinite(p.rotation.z) && std::isfinite(p.rotation.w);
}

inline float NonNegative(float f) {
    return std::isfinite(f) && f > 0.0f ? f : 0.0f;
}

// A shape's sizes as the geometry uses them: negative or non-finite values count as 0.
inline btVector3 HalfExtents(const ShapeDesc& d) {
    return btVector3(NonNegative(d.halfExtents.x), NonNegative(d.halfExtents.y),
                     NonNegative(d.halfExtents.z));
}
// A capsule's length between the centres of its caps.
inline float CylinderLength(const ShapeDesc& d) {
    return std::max(0.0f, NonNegative(d.height) - 2.0f * NonNegative(d.radius));
}
// A capsule's local axis: X (0), Y (1, also for any unknown value) or Z (2).
inline int CapsuleAxis(const ShapeDesc& d) {
    return d.direction == 0 || d.direction == 2 ? d.direction : 1;
}

// The volume of a shape's geometry (PhysicsShapes.cpp); it weighs the shape in its body's
// centre of mass.
float Volume(const ShapeDesc& d);

struct KinematicMotion : btMotionState {
    btTransform target = btTransform::getIdentity();
    void getWorldTransform(btTransform& t) const override { t = target; }
    void setWorldTransform(const btTransform&) override {}
};

// Common head of the records Bullet objects point to.
struct ObjRec {
    bool isBody = false;
};

class PhysicsShape : public ObjRec {
public:
    PhysicsWorld::Impl* world = nullptr;
    void* user = nullptr;
    int id = 0;
    ShapeDesc desc;
    int layer = 0;
    bool trigger = false;
    PhysicsBody* body = nullptr;
    Pose pose;  // world pose, or relative to the body's object when attached
    std::unique_ptr<btConvexShape> shape;
    // Own Bullet object: for unattached shapes and for triggers (attached or not). Solid
    // shapes of a body are children of the body's compound instead.
    std::unique_ptr<btCollisionObject> object;
    bool OwnObject() const { return body == nullptr || trigger; }
};

class PhysicsBody : public ObjRec {
public:
    void* user = nullptr;
    int id = 0;
    BodySettings settings;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;  // stands in while it has no solid shape
    KinematicMotion motion;
    Vector3 com;                        // centre of mass relative to the object
    std::vector<PhysicsShape*> shapes;  // attached, solid and trigger
    int solidCount = 0;
    int layerBits = 0;    // layers of its solid shapes
    int collideMask = 0;  // layers those collide with
    Vector3 preStepVelocity;
    Vector3 pendingAngularAcceleration;

    btTransform ComTransform(const Pose& objectPose) const {
        return B(objectPose) * btTransform(btQuaternion::getIdentity(), B(com));
    }
    // Puts the body at its centre-of-mass transform at once, with nothing to interpolate.
    void Place(const btTransform& t) {
        motion.target = t;
        rb->setWorldTransform(t);
        rb->setInterpolationWorldTransform(t);
    }
};

struct PhysicsWorld::Impl {
    // Lets the broadphase form only the pairs PairAllowed accepts.
    struct PairFilter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };

    // A touching pair of shapes, `a` having the lower id.
    struct Tracked {
        PhysicsShape* a = nullptr;
        PhysicsShape* b = nullptr;
        bool trigger = false;
        std::vector<ContactPointInfo> points;
    };
    using PairKey = std::pair<int, int>;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    btShapePairCallback previousChildCallback = nullptr;
    btShapePairCallback previousCompoundChildCallback = nullptr;

    unsigned int matrix[32];  // bit j of row i: layers i and j collide
    int nextId = 1;
    std::vector<std::unique_ptr<PhysicsShape>> shapes;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::map<PairKey, Tracked> tracked;
    std::map<PairKey, Tracked> current;
    std::vector<ContactEvent> events;

    Impl();
    ~Impl();

    // --- pairs and contacts (PhysicsContacts.cpp) ---------------------------------------
    bool LayersCollide(int a, int b) const { return (matrix[a & 31] >> (b & 31)) & 1u; }
    static bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1);
    bool PairAllowed(ObjRec* r0, ObjRec* r1) const;
    void ExitPairsOf(const PhysicsShape* s);
    void GatherContacts();

    // --- bodies (PhysicsWorld.cpp) ------------------------------------------------------
    Pose BodyPose(const PhysicsBody* b) const;
    void RemoveBodyFromWorld(PhysicsBody* b);
    void InsertBody(PhysicsBody* b);
    void ApplyFactors(PhysicsBody* b);
    void RebuildBody(PhysicsBody* b);
    btTransform ChildTransform(const PhysicsBody* b, const PhysicsShape* s) const;
    void UpdateAttachedTriggers(PhysicsBody* b);

    // --- shapes (PhysicsShapes.cpp) -----------------------------------------------------
    btTransform ShapeWorldTransform(const PhysicsShape* s) const;
    void InsertOwnObject(PhysicsShape* s);
    void RemoveOwnObject(PhysicsShape* s);
    void Detach(PhysicsShape* s);
    void Place(PhysicsShape* s, PhysicsBody* body);

    // --- queries (PhysicsQueries.cpp) ---------------------------------------------------
    bool Cast(const ShapeDesc* shapeDesc, const Pose& start, const Vector3& direction,
              float maxDistance, const QueryFilter& filter, bool all, std::vector<ShapeHit>* out,
              ShapeHit* closest);
    bool RunOverlap(const ShapeDesc& desc, const Pose& pose, const QueryFilter& filter,
                    std::vector<PhysicsShape*>* out);
};

}  // namespace engine::detail
