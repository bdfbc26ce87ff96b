#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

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

ShapeDesc ShapeDesc::Capsule(float radius, float height, int direction) {
    ShapeDesc d;
    d.type = ShapeType::Capsule;
    d.radius = radius;
    d.height = height;
    d.direction = direction;
    return d;
}

Pose operator*(const Pose& parent, const Pose& local) {
    return {parent.position + parent.rotation * local.position, parent.rotation * local.rotation};
}

Pose Inverse(const Pose& pose) {
    Quaternion inv = Quaternion::Inverse(pose.rotation);
    return {inv * (-pose.position), inv};
}

bool SamePose(const Pose& a, const Pose& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.position.z == b.position.z && a.rotation.x == b.rotation.x &&
           a.rotation.y == b.rotation.y && a.rotation.z == b.rotation.z &&
           a.rotation.w == b.rotation.w;
}

namespace {

btVector3 B(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 V(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion B(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion Q(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
btTransform B(const Pose& p) {
    return btTransform(B(p.rotation), B(p.position));
}
Pose P(const btTransform& t) {
    return {V(t.getOrigin()), Q(t.getRotation())};
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const Pose& p) {
    return Finite(p.position) && std::isfinite(p.rotation.x) && std::isfinite(p.rotation.y) &&
           std::isfinite(p.rotation.z) && std::isfinite(p.rotation.w);
}

float NonNegative(float f) {
    return std::isfinite(f) && f > 0.0f ? f : 0.0f;
}

// A shape's sizes as the geometry uses them: negative or non-finite values count as 0.
btVector3 HalfExtents(const ShapeDesc& d) {
    return btVector3(NonNegative(d.halfExtents.x), NonNegative(d.halfExtents.y),
                     NonNegative(d.halfExtents.z));
}
// A capsule's length between the centres of its caps.
float CylinderLength(const ShapeDesc& d) {
    return std::max(0.0f, NonNegative(d.height) - 2.0f * NonNegative(d.radius));
}
// A capsule's local axis: X (0), Y (1, also for any unknown value) or Z (2).
int CapsuleAxis(const ShapeDesc& d) {
    return d.direction == 0 || d.direction == 2 ? d.direction : 1;
}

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
    return std::make_unique<btSphereShape>(0.0f);
}

float Volume(const ShapeDesc& d) {
    const float pi = 3.14159265f;
    switch (d.type) {
        case ShapeType::Box: {
            const btVector3 he = HalfExtents(d);
            return 8.0f * he.x() * he.y() * he.z();
        }
        case ShapeType::Sphere: {
            float r = NonNegative(d.radius);
            return 4.0f / 3.0f * pi * r * r * r;
        }
        case ShapeType::Capsule: {
            const float r = NonNegative(d.radius);
            return pi * r * r * CylinderLength(d) + 4.0f / 3.0f * pi * r * r * r;
        }
    }
    return 0.0f;
}

// Signed distance between two convex shapes (negative when they overlap).
float ConvexDistance(const btConvexShape* a, const btTransform& ta, const btConvexShape* b,
                     const btTransform& tb) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver epa;
    btGjkPairDetector gjk(a, b, &simplex, &epa);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ta;
    input.m_transformB = tb;
    btPointCollector out;
    gjk.getClosestPoints(input, out, nullptr);
    // Without a result GJK could not separate them: treat as overlapping.
    return out.m_hasResult ? out.m_distance : -1.0f;
}

bool AabbOverlap(const btVector3& amin, const btVector3& amax, const btVector3& bmin,
                 const btVector3& bmax) {
    return amin.x() <= bmax.x() && amax.x() >= bmin.x() && amin.y() <= bmax.y() &&
           amax.y() >= bmin.y() && amin.z() <= bmax.z() && amax.z() >= bmin.z();
}

// Stack-held geometry for the swept and overlap-tested query shapes (no heap per query).
struct QueryShape {
    std::optional<btBoxShape> box;
    std::optional<btSphereShape> sphere;
    std::optional<btCapsuleShape> capsuleY;
    std::optional<btCapsuleShapeX> capsuleX;
    std::optional<btCapsuleShapeZ> capsuleZ;
    btConvexShape* shape = nullptr;

    explicit QueryShape(const ShapeDesc& d) {
        switch (d.type) {
            case ShapeType::Box:
                box.emplace(HalfExtents(d));
                box->setMargin(0.0f);
                shape = &*box;
                break;
            case ShapeType::Sphere:
                sphere.emplace(NonNegative(d.radius));
                shape = &*sphere;
                break;
            case ShapeType::Capsule: {
                const float r = NonNegative(d.radius), cylinder = CylinderLength(d);
                switch (CapsuleAxis(d)) {
                    case 0:
                        shape = &capsuleX.emplace(r, cylinder);
                        break;
                    case 2:
                        shape = &capsuleZ.emplace(r, cylinder);
                        break;
                    default:
                        shape = &capsuleY.emplace(r, cylinder);
                        break;
                }
                break;
            }
        }
    }
};

// Exact ray tests against the collider shapes, in the shape's own frame: where a unit ray from
// `o` along `d` enters the shape within `reach`, with the outward normal there. A ray starting
// inside the shape does not hit it.
bool RayBox(const btVector3& he, const btVector3& o, const btVector3& d, float reach, float& at,
            btVector3& normal) {
    float enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -he[i] || o[i] > he[i]) return false;
            continue;
        }
        float t0 = (-he[i] - o[i]) / d[i], t1 = (he[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    if (axis < 0 || enter < 0.0f || enter > reach) return false;
    normal = btVector3(0, 0, 0);
    normal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    at = enter;
    return true;
}

// Entry of a ray into a sphere of radius r around c; false from inside.
bool RaySphere(const btVector3& c, float r, const btVector3& o, const btVector3& d, float reach,
               float& at, btVector3& normal) {
    btVector3 m = o - c;
    float b = m.dot(d), k = m.length2() - r * r;
    if (k < 0.0f) return false;
    float disc = b * b - k;
    if (disc < 0.0f || b > 0.0f) return false;
    float t = -b - std::sqrt(disc);
    if (t < 0.0f) t = 0.0f;
    if (t > reach || r <= 0.0f) return false;
    at = t;
    normal = (m + d * t) / r;
    return true;
}

bool RayCapsule(float r, float halfCylinder, int axis, const btVector3& o, const btVector3& d,
                float reach, float& at, btVector3& normal) {
    // Inside when nearer than r to the axis segment.
    float along = std::clamp(o[axis], -halfCylinder, halfCylinder);
    btVector3 onAxis(0, 0, 0);
    onAxis[axis] = along;
    if ((o - onAxis).length2() < r * r) return false;
    bool found = false;
    float best = reach;
    // The side: the ray's part across the axis meets the circle of radius r.
    btVector3 oc = o, dc = d;
    oc[axis] = 0.0f;
    dc[axis] = 0.0f;
    float a = dc.length2();
    if (a > 1e-12f) {
        float b = oc.dot(dc), k = oc.length2() - r * r;
        float disc = b * b - a * k;
        if (disc >= 0.0f) {
            float t = (-b - std::sqrt(disc)) / a;
            float h = o[axis] + d[axis] * t;
            if (t >= 0.0f && t <= best && h >= -halfCylinder && h <= halfCylinder) {
                best = t;
                normal = (oc + dc * t) / r;
                found = true;
            }
        }
    }
    for (float cap : {-halfCylinder, halfCylinder}) {
        btVector3 c(0, 0, 0);
        c[axis] = cap;
        float t = 0.0f;
        btVector3 n;
        if (RaySphere(c, r, o, d, best, t, n) && (!found || t < best)) {
            best = t;
            normal = n;
            found = true;
        }
    }
    if (found) at = best;
    return found;
}

bool RayShape(const ShapeDesc& desc, const btTransform& t, const btVector3& origin,
              const btVector3& direction, float reach, float& at, btVector3& normal) {
    const btMatrix3x3& basis = t.getBasis();
    btVector3 o = (origin - t.getOrigin()) * basis;  // into the shape's frame
    btVector3 d = direction * basis;
    btVector3 n;
    bool hit = false;
    switch (desc.type) {
        case ShapeType::Box:
            hit = RayBox(HalfExtents(desc), o, d, reach, at, n);
            break;
        case ShapeType::Sphere:
            hit = RaySphere(btVector3(0, 0, 0), NonNegative(desc.radius), o, d, reach, at, n);
            break;
        case ShapeType::Capsule: {
            hit = RayCapsule(NonNegative(desc.radius), CylinderLength(desc) * 0.5f,
                             CapsuleAxis(desc), o, d, reach, at, n);
            break;
        }
    }
    if (hit) normal = (basis * n).normalized();
    return hit;
}

// A sphere of radius r swept from `o` along unit `d` against a box: the ray against the box
// grown by r, as its six faces pushed out and its twelve edges as capsules (whose caps are the
// corners). The caller has made sure the sphere does not start inside.
bool SphereBox(const btVector3& he, float r, const btVector3& o, const btVector3& d, float reach,
               float& at, btVector3& normal) {
    bool found = false;
    float best = reach;
    for (int i = 0; i < 3; ++i) {
        int j = (i + 1) % 3, k = (i + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            if (d[i] * side >= 0.0f) continue;  // moving away from that face
            float t = (side * (he[i] + r) - o[i]) / d[i];
            if (t < 0.0f || t > best) continue;
            btVector3 p = o + d * t;
            if (std::fabs(p[j]) > he[j] || std::fabs(p[k]) > he[k]) continue;
            best = t;
            normal = btVector3(0, 0, 0);
            normal[i] = side;
            found = true;
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        int j = (axis + 1) % 3, k = (axis + 2) % 3;
        for (float sj : {-1.0f, 1.0f}) {
            for (float sk : {-1.0f, 1.0f}) {
                btVector3 c(0, 0, 0);
                c[j] = sj * he[j];
                c[k] = sk * he[k];
                float t = 0.0f;
                btVector3 n;
                if (RayCapsule(r, he[axis], axis, o - c, d, best, t, n) && (!found || t < best)) {
                    best = t;
                    normal = n;
                    found = true;
                }
            }
        }
    }
    if (found) at = best;
    return found;
}

// A sphere of radius r swept against a collider shape in its world transform. 1 when it hits
// (`at`, and the target's outward normal), 0 when it misses, -1 when it starts inside or
// touching.
int SphereSweep(const ShapeDesc& desc, const btTransform& t, const btVector3& origin,
                const btVector3& direction, float reach, float r, float& at, btVector3& normal) {
    const btMatrix3x3& basis = t.getBasis();
    btVector3 o = (origin - t.getOrigin()) * basis;
    btVector3 d = direction * basis;
    btVector3 n;
    bool hit = false;
    switch (desc.type) {
        case ShapeType::Box: {
            const btVector3 he = HalfExtents(desc);
            btVector3 q(std::clamp(o.x(), -he.x(), he.x()), std::clamp(o.y(), -he.y(), he.y()),
                        std::clamp(o.z(), -he.z(), he.z()));
            if ((o - q).length2() <= r * r) return -1;
            hit = SphereBox(he, r, o, d, reach, at, n);
            break;
        }
        case ShapeType::Sphere: {
            float reachOf = NonNegative(desc.radius) + r;
            if (o.length2() <= reachOf * reachOf) return -1;
            hit = RaySphere(btVector3(0, 0, 0), reachOf, o, d, reach, at, n);
            break;
        }
        case ShapeType::Capsule: {
            float cr = NonNegative(desc.radius);
            const float half = CylinderLength(desc) * 0.5f;
            const int axis = CapsuleAxis(desc);
            btVector3 onAxis(0, 0, 0);
            onAxis[axis] = std::clamp(o[axis], -half, half);
            if ((o - onAxis).length2() <= (cr + r) * (cr + r)) return -1;
            hit = RayCapsule(cr + r, half, axis, o, d, reach, at, n);
            break;
        }
    }
    if (!hit) return 0;
    normal = (basis * n).normalized();
    return 1;
}

struct KinematicMotion : btMotionState {
    btTransform target = btTransform::getIdentity();
    void getWorldTransform(btTransform& t) const override { t = target; }
    void setWorldTransform(const btTransform&) override {}
};

}  // namespace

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
    struct PairFilter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
            auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
            return impl->PairAllowed(static_cast<ObjRec*>(o0->getUserPointer()),
                                     static_cast<ObjRec*>(o1->getUserPointer()));
        }
    };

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

    Impl() {
        for (unsigned int& row : matrix) row = 0xFFFFFFFFu;
        filter.impl = this;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        previousChildCallback = gCompoundChildShapePairCallback;
        previousCompoundChildCallback = gCompoundCompoundChildShapePairCallback;
        gCompoundChildShapePairCallback = &ChildPairAllowed;
        gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
    }

    ~Impl() {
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

    bool LayersCollide(int a, int b) const { return (matrix[a & 31] >> (b & 31)) & 1u; }

    static bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
        auto* a = static_cast<PhysicsShape*>(s0->getUserPointer());
        auto* b = static_cast<PhysicsShape*>(s1->getUserPointer());
        if (!a || !b || a->world != b->world) return true;
        return a->world->LayersCollide(a->layer, b->layer);
    }

    struct PairInfo {
        PhysicsBody* body = nullptr;
        bool dynamic = false;
        bool trigger = false;
        int layerBits = 0;
        int collideMask = 0;
    };

    PairInfo Info(ObjRec* rec) const {
        PairInfo info;
        if (rec->isBody) {
            auto* b = static_cast<PhysicsBody*>(rec);
            info.body = b;
            info.dynamic = !b->settings.kinematic;
            info.layerBits = b->layerBits;
            info.collideMask = b->collideMask;
        } else {
            auto* s = static_cast<PhysicsShape*>(rec);
            info.body = s->body;
            info.trigger = s->trigger;
            info.layerBits = 1 << (s->layer & 31);
            info.collideMask = static_cast<int>(matrix[s->layer & 31]);
        }
        return info;
    }

    // Which pairs of Bullet objects are worth testing: at least one side belongs to a rigid
    // body; two solids need a dynamic body between them; the layer matrix allows them.
    bool PairAllowed(ObjRec* r0, ObjRec* r1) const {
        if (!r0 || !r1) return false;
        PairInfo a = Info(r0), b = Info(r1);
        if (a.body && a.body == b.body) return false;
        if (!a.body && !b.body) return false;
        if (!(a.collideMask & b.layerBits)) return false;
        if (!a.trigger && !b.trigger) return a.dynamic || b.dynamic;
        return true;
    }

    // --- bodies -------------------------------------------------------------------------

    Pose BodyPose(const PhysicsBody* b) const {
        const btTransform& t =
            b->settings.kinematic ? b->motion.target : b->rb->getWorldTransform();
        return P(t * btTransform(btQuaternion::getIdentity(), B(-b->com)));
    }

    void RemoveBodyFromWorld(PhysicsBody* b) {
        if (b->rb->getBroadphaseHandle()) world.removeRigidBody(b->rb.get());
    }

    // Applies the settings and (re)inserts the body, so every pair of it is filtered anew.
    void InsertBody(PhysicsBody* b) {
        RemoveBodyFromWorld(b);
        btRigidBody* rb = b->rb.get();
        const BodySettings& s = b->settings;
        btCollisionShape* shape = b->solidCount > 0
                                      ? static_cast<btCollisionShape*>(b->compound.get())
                                      : b->placeholder.get();
        rb->setCollisionShape(shape);
        int flags = rb->getCollisionFlags() &
                    ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (s.kinematic) {
            rb->setMassProps(0.0f, btVector3(0, 0, 0));
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            rb->setMotionState(&b->motion);
        } else {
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
        rb->setGravity(s.useGravity ? world.getGravity() : btVector3(0, 0, 0));
        if (s.kinematic) {
            rb->forceActivationState(DISABLE_DEACTIVATION);
        } else {
            rb->forceActivationState(ACTIVE_TAG);
            rb->activate(true);
        }
    }

    void ApplyFactors(PhysicsBody* b) {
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
    void RebuildBody(PhysicsBody* b) {
        Pose objectPose = BodyPose(b);
        Vector3 weighted;
        float volume = 0.0f;
        Vector3 plain;
        int solids = 0;
        b->layerBits = 0;
        b->collideMask = 0;
        for (PhysicsShape* s : b->shapes) {
            if (s->trigger) continue;
            float v = Volume(s->desc);
            weighted += s->pose.position * v;
            volume += v;
            plain += s->pose.position;
            ++solids;
            b->layerBits |= 1 << (s->layer & 31);
            b->collideMask |= static_cast<int>(matrix[s->layer & 31]);
        }
        b->solidCount = solids;
        b->com = solids == 0 ? Vector3{} : (volume > 1e-12f ? weighted / volume : plain / solids);
        auto compound = std::make_unique<btCompoundShape>(false, solids);
        for (PhysicsShape* s : b->shapes) {
            if (s->trigger) continue;
            compound->addChildShape(ChildTransform(b, s), s->shape.get());
        }
        b->compound = std::move(compound);
        b->Place(b->ComTransform(objectPose));
        InsertBody(b);
        UpdateAttachedTriggers(b);
    }

    btTransform ChildTransform(const PhysicsBody* b, const PhysicsShape* s) const {
        return btTransform(B(s->pose.rotation), B(s->pose.position - b->com));
    }

    void UpdateAttachedTriggers(PhysicsBody* b) {
        Pose objectPose = BodyPose(b);
        for (PhysicsShape* s : b->shapes) {
            if (!s->trigger) continue;
            s->object->setWorldTransform(B(objectPose * s->pose));
            if (s->object->getBroadphaseHandle()) world.updateSingleAabb(s->object.get());
        }
    }

    // --- shapes -------------------------------------------------------------------------

    btTransform ShapeWorldTransform(const PhysicsShape* s) const {
        if (s->body) return B(BodyPose(s->body) * s->pose);
        return B(s->pose);
    }

    void InsertOwnObject(PhysicsShape* s) {
        if (!s->object) {
            s->object = std::make_unique<btCollisionObject>();
            s->object->setUserPointer(static_cast<ObjRec*>(s));
        }
        btCollisionObject* o = s->object.get();
        if (o->getBroadphaseHandle()) world.removeCollisionObject(o);
        o->setCollisionShape(s->shape.get());
        o->setWorldTransform(ShapeWorldTransform(s));
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (s->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        o->setCollisionFlags(flags);
        world.addCollisionObject(o);
    }

    void RemoveOwnObject(PhysicsShape* s) {
        if (s->object && s->object->getBroadphaseHandle())
            world.removeCollisionObject(s->object.get());
    }

    // Takes the shape out of wherever it is (own object or a body's compound).
    void Detach(PhysicsShape* s) {
        RemoveOwnObject(s);
        if (PhysicsBody* b = s->body) {
            b->shapes.erase(std::remove(b->shapes.begin(), b->shapes.end(), s), b->shapes.end());
            s->body = nullptr;
            if (!s->trigger) RebuildBody(b);
        }
    }

    void Place(PhysicsShape* s, PhysicsBody* body) {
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

    void ExitPairsOf(const PhysicsShape* s) {
        for (auto it = tracked.begin(); it != tracked.end();) {
            if (it->second.a == s || it->second.b == s) {
                ContactEvent e;
                e.phase = ContactPhase::Exit;
                Name(e, it->second);
                events.push_back(std::move(e));
                it = tracked.erase(it);
            } else {
                ++it;
            }
        }
    }

    // --- contacts -----------------------------------------------------------------------

    static void Name(ContactEvent& e, const Tracked& t) {
        e.trigger = t.trigger;
        e.a = t.a->user;
        e.b = t.b->user;
        e.idA = t.a->id;
        e.idB = t.b->id;
        e.bodyA = t.a->body ? t.a->body->user : nullptr;
        e.bodyB = t.b->body ? t.b->body->user : nullptr;
    }

    PhysicsShape* ShapeOf(const btCollisionObject* o, int index) const {
        auto* rec = static_cast<ObjRec*>(o->getUserPointer());
        if (!rec) return nullptr;
        if (!rec->isBody) return static_cast<PhysicsShape*>(rec);
        auto* b = static_cast<PhysicsBody*>(rec);
        if (b->solidCount == 0 || o->getCollisionShape() != b->compound.get()) return nullptr;
        if (index < 0 || index >= b->compound->getNumChildShapes()) return nullptr;
        return static_cast<PhysicsShape*>(b->compound->getChildShape(index)->getUserPointer());
    }

    Vector3 VelocityOf(const PhysicsShape* s) const {
        return s->body ? s->body->preStepVelocity : Vector3{};
    }

    void GatherContacts() {
        current.clear();
        int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            int np = m->getNumContacts();
            for (int k = 0; k < np; ++k) {
                const btManifoldPoint& p = m->getContactPoint(k);
                PhysicsShape* s0 = ShapeOf(m->getBody0(), p.m_index0);
                PhysicsShape* s1 = ShapeOf(m->getBody1(), p.m_index1);
                if (!s0 || !s1 || s0 == s1) continue;
                bool swap = s0->id > s1->id;
                PhysicsShape* a = swap ? s1 : s0;
                PhysicsShape* b = swap ? s0 : s1;
                Tracked& t = current[{a->id, b->id}];
                t.a = a;
                t.b = b;
                t.trigger = a->trigger || b->trigger;
                if (t.trigger) continue;
                // Bullet's normal points from body 1 towards body 0.
                Vector3 normal = V(p.m_normalWorldOnB);
                if (swap) normal = -normal;
                Vector3 point = V((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f);
                t.points.push_back({point, normal, p.getDistance()});
            }
        }
        auto cur = current.begin();
        auto old = tracked.begin();
        while (cur != current.end() || old != tracked.end()) {
            ContactEvent e;
            const Tracked* t = nullptr;
            if (old == tracked.end() || (cur != current.end() && cur->first < old->first)) {
                e.phase = ContactPhase::Enter;
                t = &cur->second;
                ++cur;
            } else if (cur == current.end() || old->first < cur->first) {
                e.phase = ContactPhase::Exit;
                t = &old->second;
                ++old;
            } else {
                e.phase = ContactPhase::Stay;
                t = &cur->second;
                ++cur;
                ++old;
            }
            Name(e, *t);
            if (e.phase != ContactPhase::Exit) e.points = t->points;
            e.relativeVelocity = VelocityOf(t->b) - VelocityOf(t->a);
            events.push_back(std::move(e));
        }
        tracked.swap(current);
    }

    // --- queries ------------------------------------------------------------------------

    bool Accept(const PhysicsShape* s, const QueryFilter& f) const {
        return s && ((f.layerMask >> (s->layer & 31)) & 1) && (f.hitTriggers || !s->trigger);
    }

    // Calls fn(object, shape, bullet shape, world transform) for each shape of a broadphase
    // candidate that passes the filter.
    template <class Fn>
    void ForEachShape(const btBroadphaseProxy* proxy, const QueryFilter& f, Fn&& fn) const {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* rec = static_cast<ObjRec*>(o->getUserPointer());
        if (!rec) return;
        if (!rec->isBody) {
            auto* s = static_cast<PhysicsShape*>(rec);
            if (Accept(s, f))
                fn(o, s, static_cast<const btConvexShape*>(s->shape.get()), o->getWorldTransform());
            return;
        }
        auto* b = static_cast<PhysicsBody*>(rec);
        if (b->solidCount == 0 || !(b->layerBits & f.layerMask)) return;
        const btCompoundShape* c = b->compound.get();
        const btTransform& t = o->getWorldTransform();
        for (int i = 0; i < c->getNumChildShapes(); ++i) {
            auto* s = static_cast<PhysicsShape*>(c->getChildShape(i)->getUserPointer());
            if (!Accept(s, f)) continue;
            fn(o, s, static_cast<const btConvexShape*>(c->getChildShape(i)),
               t * c->getChildTransform(i));
        }
    }

    // Finite reach of a query: infinite or huge distances stop past the farthest object.
    float Reach(const btVector3& origin, float maxDistance) {
        if (!(maxDistance > 0.0f)) return 0.0f;
        btVector3 mn, mx;
        broadphase.getBroadphaseAabb(mn, mx);
        if (mn.x() > mx.x()) return 0.0f;
        btVector3 far(std::max(std::fabs(origin.x() - mn.x()), std::fabs(origin.x() - mx.x())),
                      std::max(std::fabs(origin.y() - mn.y()), std::fabs(origin.y() - mx.y())),
                      std::max(std::fabs(origin.z() - mn.z()), std::fabs(origin.z() - mx.z())));
        return std::min(maxDistance, far.length() + 1.0f);
    }

    static void SetupRay(btBroadphaseRayCallback& cb, const btVector3& from, const btVector3& to) {
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            cb.m_rayDirectionInverse[i] = dir[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / dir[i];
        }
        cb.m_signs[0] = cb.m_rayDirectionInverse[0] < 0.0f;
        cb.m_signs[1] = cb.m_rayDirectionInverse[1] < 0.0f;
        cb.m_signs[2] = cb.m_rayDirectionInverse[2] < 0.0f;
        cb.m_lambda_max = dir.dot(to - from);
    }

    struct OneSweep : btCollisionWorld::ConvexResultCallback {
        btVector3 normal, point;
        btTransform objectTransform;
        bool hit = false;
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                                 bool normalInWorldSpace) override {
            m_closestHitFraction = r.m_hitFraction;
            normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : objectTransform.getBasis() * r.m_hitNormalLocal;
            point = r.m_hitPointLocal;
            hit = true;
            return r.m_hitFraction;
        }
    };

    // Collects hits of one ray or sweep: the closest only, or all into `out`.
    struct CastCollector : btBroadphaseRayCallback {
        const Impl* impl = nullptr;
        QueryFilter filter;
        btTransform from, to;
        const btConvexShape* cast = nullptr;  // none for a ray
        bool castIsBox = false;
        float castRadius = -1.0f;    // the radius of a swept sphere
        btVector3 castMin, castMax;  // swept shape's box at its start
        btVector3 direction;
        float length = 0.0f;
        bool all = false;
        std::vector<ShapeHit>* out = nullptr;
        btScalar best = 1.0f;
        ShapeHit bestHit;
        bool found = false;

        void Add(PhysicsShape* s, btScalar fraction, const Vector3& point, const Vector3& normal) {
            ShapeHit h{s, point, normal, fraction * length};
            if (all) {
                out->push_back(h);
            } else if (!found || fraction < best ||
                       (fraction == best && s->id < bestHit.shape->id)) {
                best = fraction;
                bestHit = h;
                found = true;
            }
        }

        bool process(const btBroadphaseProxy* proxy) override {
            if (!all && found && best == 0.0f) return false;
            impl->ForEachShape(proxy, filter,
                               [&](btCollisionObject* o, PhysicsShape* s,
                                   const btConvexShape* shape, const btTransform& t) {
                                   if (cast) {
                                       Sweep(o, s, shape, t);
                                   } else {
                                       Ray(o, s, shape, t);
                                   }
                               });
            return true;
        }

        void Ray(btCollisionObject*, PhysicsShape* s, const btConvexShape*, const btTransform& t) {
            float reach = all ? length : best * length;
            float at = 0.0f;
            btVector3 normal;
            if (!RayShape(s->desc, t, from.getOrigin(), direction, reach, at, normal)) return;
            Add(s, length > 0.0f ? at / length : 0.0f, V(from.getOrigin() + direction * at),
                V(normal));
        }

        void Sweep(btCollisionObject* o, PhysicsShape* s, const btConvexShape* shape,
                   const btTransform& t) {
            if (castRadius >= 0.0f) {
                // A sphere: solved exactly.
                float at = 0.0f;
                btVector3 n;
                int r = SphereSweep(s->desc, t, from.getOrigin(), direction,
                                    all ? length : best * length, castRadius, at, n);
                if (r < 0) {
                    if (all) Add(s, 0.0f, Vector3{}, V(-direction));
                } else if (r > 0) {
                    btVector3 centre = from.getOrigin() + direction * at;
                    Add(s, length > 0.0f ? at / length : 0.0f, V(centre - n * castRadius), V(n));
                }
                return;
            }
            btVector3 mn, mx;
            shape->getAabb(t, mn, mx);
            if (AabbOverlap(castMin, castMax, mn, mx) &&
                ConvexDistance(cast, from, shape, t) <= 0.0f) {
                // Starts inside: the all form reports it at distance 0, the closest skips it.
                if (all) Add(s, 0.0f, Vector3{}, V(-direction));
                return;
            }
            OneSweep r;
            r.m_closestHitFraction = all ? 1.0f : best;
            r.objectTransform = t;
            btCollisionWorld::objectQuerySingle(cast, from, to, o, shape, t, r, 0.0f);
            if (!r.hit) return;
            if (castIsBox) Refine(shape, t, r);
            Add(s, r.m_closestHitFraction, V(r.point), V(r.normal.normalized()));
        }

        // A box meeting a face with an edge or a corner gets an arbitrary normal from the
        // sweep; the closest points just before the touch give the target's true surface
        // normal and point.
        void Refine(const btConvexShape* shape, const btTransform& t, OneSweep& r) const {
            const float backoff = 1e-2f;
            float at = r.m_closestHitFraction * length - backoff;
            btTransform before = from;
            before.setOrigin(from.getOrigin() + direction * std::max(at, 0.0f));
            btVoronoiSimplexSolver simplex;
            btGjkEpaPenetrationDepthSolver epa;
            btGjkPairDetector gjk(cast, shape, &simplex, &epa);
            btGjkPairDetector::ClosestPointInput input;
            input.m_transformA = before;
            input.m_transformB = t;
            btPointCollector out;
            gjk.getClosestPoints(input, out, nullptr);
            if (!out.m_hasResult || out.m_distance <= 0.0f) return;
            r.normal = out.m_normalOnBInWorld;
            r.point = out.m_pointInWorld;
        }
    };

    bool Cast(const ShapeDesc* shapeDesc, const Pose& start, const Vector3& direction,
              float maxDistance, const QueryFilter& filter, bool all, std::vector<ShapeHit>* out,
              ShapeHit* closest) {
        Vector3 dir = direction.normalized();
        if (!(dir.sqrMagnitude() > 0.0f) || !Finite(dir) || !Finite(start)) return false;
        btVector3 origin = B(start.position);
        float length = Reach(origin, maxDistance);
        if (length <= 0.0f) return false;
        CastCollector c;
        c.impl = this;
        c.filter = filter;
        c.direction = B(dir);
        c.length = length;
        c.all = all;
        c.out = out;
        btQuaternion rot = B(start.rotation);
        c.from = btTransform(rot, origin);
        c.to = btTransform(rot, origin + c.direction * length);
        std::optional<QueryShape> qs;
        btVector3 localMin(0, 0, 0), localMax(0, 0, 0);
        if (shapeDesc) {
            qs.emplace(*shapeDesc);
            c.cast = qs->shape;
            c.castIsBox = shapeDesc->type == ShapeType::Box;
            if (shapeDesc->type == ShapeType::Sphere) c.castRadius = NonNegative(shapeDesc->radius);
            c.cast->getAabb(btTransform(rot), localMin, localMax);
            c.castMin = localMin + origin;
            c.castMax = localMax + origin;
        }
        SetupRay(c, c.from.getOrigin(), c.to.getOrigin());
        broadphase.rayTest(c.from.getOrigin(), c.to.getOrigin(), c, localMin, localMax);
        if (!all) {
            if (c.found && closest) *closest = c.bestHit;
            return c.found;
        }
        return true;
    }

    static void SortHits(std::vector<ShapeHit>& hits, size_t from) {
        std::sort(hits.begin() + static_cast<std::ptrdiff_t>(from), hits.end(),
                  [](const ShapeHit& a, const ShapeHit& b) {
                      if (a.distance != b.distance) return a.distance < b.distance;
                      return a.shape->id < b.shape->id;
                  });
    }

    struct OverlapCollector : btBroadphaseAabbCallback {
        const Impl* impl = nullptr;
        QueryFilter filter;
        const btConvexShape* query = nullptr;
        btTransform pose;
        btVector3 qmin, qmax;
        bool stopAtFirst = false;
        std::vector<PhysicsShape*>* out = nullptr;
        bool found = false;

        bool process(const btBroadphaseProxy* proxy) override {
            if (stopAtFirst && found) return false;
            impl->ForEachShape(proxy, filter,
                               [&](btCollisionObject*, PhysicsShape* s, const btConvexShape* shape,
                                   const btTransform& t) {
                                   if (stopAtFirst && found) return;
                                   btVector3 mn, mx;
                                   shape->getAabb(t, mn, mx);
                                   if (!AabbOverlap(qmin, qmax, mn, mx)) return;
                                   if (ConvexDistance(query, pose, shape, t) > 0.0f) return;
                                   found = true;
                                   if (out) out->push_back(s);
                               });
            return true;
        }
    };

    bool RunOverlap(const ShapeDesc& desc, const Pose& pose, const QueryFilter& filter,
                    std::vector<PhysicsShape*>* out) {
        if (!Finite(pose)) return false;
        QueryShape qs(desc);
        OverlapCollector c;
        c.impl = this;
        c.filter = filter;
        c.query = qs.shape;
        c.pose = B(pose);
        c.stopAtFirst = out == nullptr;
        c.out = out;
        qs.shape->getAabb(c.pose, c.qmin, c.qmax);
        broadphase.aabbTest(c.qmin, c.qmax, c);
        return c.found;
    }
};

// --- PhysicsWorld ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const {
    return V(impl_->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    impl_->world.setGravity(B(g));
    for (auto& b : impl_->bodies) {
        if (b->settings.useGravity && !b->settings.kinematic) {
            b->rb->setGravity(B(g));
            b->rb->activate();
        }
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return;
    bool was = GetIgnoreLayerCollision(layer1, layer2);
    if (was == ignore) return;
    unsigned int& r1 = impl_->matrix[layer1];
    unsigned int& r2 = impl_->matrix[layer2];
    if (ignore) {
        r1 &= ~(1u << layer2);
        r2 &= ~(1u << layer1);
    } else {
        r1 |= 1u << layer2;
        r2 |= 1u << layer1;
    }
    // Pairs are filtered when they form: put every object back so all pairs form again.
    for (auto& b : impl_->bodies) impl_->RebuildBody(b.get());
    for (auto& s : impl_->shapes) {
        if (s->OwnObject()) impl_->InsertOwnObject(s.get());
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !impl_->LayersCollide(layer1, layer2);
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
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b->placeholder.get());
    b->rb = std::make_unique<btRigidBody>(info);
    b->rb->setUserPointer(static_cast<ObjRec*>(b));
    b->Place(B(pose));
    impl_->bodies.push_back(std::move(body));
    impl_->InsertBody(b);
    return b;
}

void PhysicsWorld::DestroyBody(PhysicsBody* body) {
    if (!body) return;
    Pose pose = impl_->BodyPose(body);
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
    for (PhysicsShape* s : attached) impl_->InsertOwnObject(s);
    auto& v = impl_->bodies;
    v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.get() == body; }), v.end());
}

void PhysicsWorld::SetBodySettings(PhysicsBody* body, const BodySettings& s) {
    BodySettings old = body->settings;
    Pose pose = impl_->BodyPose(body);
    body->settings = s;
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
    return V(body->ComTransform(impl_->BodyPose(body)).getOrigin());
}

Vector3 PhysicsWorld::BodyVelocity(const PhysicsBody* body) const {
    return V(body->rb->getLinearVelocity());
}

void PhysicsWorld::SetBodyVelocity(PhysicsBody* body, const Vector3& v) {
    if (body->settings.kinematic) return;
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
    btScalar mass = rb->getInvMass() > 0.0f ? 1.0f / rb->getInvMass() : 0.0f;
    switch (kind) {
        case ForceKind::Force:
            rb->applyCentralForce(B(force));
            break;
        case ForceKind::Acceleration:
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

PhysicsShape* PhysicsWorld::CreateShape(void* user, const ShapeDesc& desc, int layer, bool trigger,
                                        PhysicsBody* body, const Pose& pose) {
    auto shape = std::make_unique<PhysicsShape>();
    PhysicsShape* s = shape.get();
    s->world = impl_.get();
    s->user = user;
    s->id = impl_->nextId++;
    s->desc = desc;
    s->layer = layer & 31;
    s->trigger = trigger;
    s->pose = pose;
    s->shape = MakeShape(desc);
    s->shape->setUserPointer(s);
    impl_->shapes.push_back(std::move(shape));
    impl_->Place(s, body);
    return s;
}

void PhysicsWorld::DestroyShape(PhysicsShape* shape) {
    if (!shape) return;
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
        if (s->object->getBroadphaseHandle()) impl_->world.updateSingleAabb(s->object.get());
        return;
    }
    // A solid shape of a body: move the child; the centre of mass stays where it was.
    PhysicsBody* b = s->body;
    btCompoundShape* c = b->compound.get();
    for (int i = 0; i < c->getNumChildShapes(); ++i) {
        if (c->getChildShape(i) == s->shape.get()) {
            c->updateChildTransform(i, impl_->ChildTransform(b, s), true);
            break;
        }
    }
    if (b->rb->getBroadphaseHandle()) impl_->world.updateSingleAabb(b->rb.get());
    b->rb->activate();
}

void PhysicsWorld::SetShapeGeometry(PhysicsShape* s, const ShapeDesc& desc) {
    PhysicsBody* body = s->body;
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
    impl_->ExitPairsOf(s);
    PhysicsBody* body = s->body;
    impl_->Detach(s);
    s->trigger = trigger;
    impl_->Place(s, body);
}

void PhysicsWorld::AttachShape(PhysicsShape* s, PhysicsBody* body, const Pose& pose) {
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
    s->shape->getAabb(impl_->ShapeWorldTransform(s), mn, mx);
    min = V(mn);
    max = V(mx);
}

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    for (auto& bp : impl_->bodies) {
        PhysicsBody* b = bp.get();
        btRigidBody* rb = b->rb.get();
        if (b->settings.kinematic) {
            b->preStepVelocity =
                V((b->motion.target.getOrigin() - rb->getWorldTransform().getOrigin()) / dt);
            continue;
        }
        // Drag slows by 1 / (1 + drag * dt) per step, whatever the step.
        auto damping = [dt](float drag) {
            return drag > 0.0f ? 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt) : 0.0f;
        };
        rb->setDamping(damping(b->settings.drag), damping(b->settings.angularDrag));
        if (b->pendingAngularAcceleration.sqrMagnitude() > 0.0f) {
            rb->setAngularVelocity(rb->getAngularVelocity() +
                                   B(b->pendingAngularAcceleration) * dt * rb->getAngularFactor());
            b->pendingAngularAcceleration = Vector3{};
        }
        b->preStepVelocity = V(rb->getLinearVelocity());
    }
    impl_->world.stepSimulation(dt, 0);
    for (auto& b : impl_->bodies) impl_->UpdateAttachedTriggers(b.get());
    impl_->GatherContacts();
}

void PhysicsWorld::TakeEvents(std::vector<ContactEvent>& out) {
    out.clear();
    out.swap(impl_->events);
}

void PhysicsWorld::DropEventsOf(const void* user) {
    std::erase_if(impl_->events, [user](const ContactEvent& e) {
        return e.a == user || e.b == user || e.bodyA == user || e.bodyB == user;
    });
}

bool PhysicsWorld::RaycastClosest(const Vector3& origin, const Vector3& direction,
                                  float maxDistance, const QueryFilter& filter, ShapeHit& hit) {
    return impl_->Cast(nullptr, {origin, Quaternion::identity}, direction, maxDistance, filter,
                       false, nullptr, &hit);
}

int PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                             const QueryFilter& filter, std::vector<ShapeHit>& out) {
    size_t start = out.size();
    impl_->Cast(nullptr, {origin, Quaternion::identity}, direction, maxDistance, filter, true, &out,
                nullptr);
    Impl::SortHits(out, start);
    return static_cast<int>(out.size() - start);
}

bool PhysicsWorld::SweepClosest(const ShapeDesc& shape, const Pose& start, const Vector3& direction,
                                float maxDistance, const QueryFilter& filter, ShapeHit& hit) {
    return impl_->Cast(&shape, start, direction, maxDistance, filter, false, nullptr, &hit);
}

int PhysicsWorld::SweepAll(const ShapeDesc& shape, const Pose& start, const Vector3& direction,
                           float maxDistance, const QueryFilter& filter,
                           std::vector<ShapeHit>& out) {
    size_t first = out.size();
    impl_->Cast(&shape, start, direction, maxDistance, filter, true, &out, nullptr);
    Impl::SortHits(out, first);
    return static_cast<int>(out.size() - first);
}

int PhysicsWorld::Overlap(const ShapeDesc& shape, const Pose& pose, const QueryFilter& filter,
                          std::vector<PhysicsShape*>& out) {
    size_t first = out.size();
    impl_->RunOverlap(shape, pose, filter, &out);
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const PhysicsShape* a, const PhysicsShape* b) { return a->id < b->id; });
    return static_cast<int>(out.size() - first);
}

bool PhysicsWorld::CheckOverlap(const ShapeDesc& shape, const Pose& pose,
                                const QueryFilter& filter) {
    return impl_->RunOverlap(shape, pose, filter, nullptr);
}

}  // namespace engine::detail
