// Queries of the physics world: rays, sweeps and overlaps against the collider shapes, each
// from the broadphase candidates through the exact test of a shape to the reported hit.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine::detail {

namespace {

// Signed distance between two convex shapes (negative when they overlap).
float ConvexDistance(const btConvexShape* a, const btTransform& ta, const btConvexShape* b,
                     const btTransform& tb) {
    // The solvers live on the stack and start empty for each call, so no state carries over from
    // one pair to the next.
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

// Touching counts as overlap: a box ending at x = 1 meets one starting at x = 1. This matches the
// exact tests, which also accept a distance of 0.
bool AabbOverlap(const btVector3& amin, const btVector3& amax, const btVector3& bmin,
                 const btVector3& bmax) {
    return amin.x() <= bmax.x() && amax.x() >= bmin.x() && amin.y() <= bmax.y() &&
           amax.y() >= bmin.y() && amin.z() <= bmax.z() && amax.z() >= bmin.z();
}

// Stack-held geometry for the swept and overlap-tested query shapes (no heap per query).
struct QueryShape {
    // The constructor fills the one optional that fits the description; the others stay empty.
    std::optional<btBoxShape> box;
    std::optional<btSphereShape> sphere;
    std::optional<btCapsuleShape> capsuleY;
    std::optional<btCapsuleShapeX> capsuleX;
    std::optional<btCapsuleShapeZ> capsuleZ;
    // Points into one of the optionals above, so a copied or moved QueryShape would still point
    // into the old object. Build it in place, as Cast does with emplace, and keep it alive while
    // the query runs.
    btConvexShape* shape = nullptr;

    explicit QueryShape(const ShapeDesc& d) {
        switch (d.type) {
            case ShapeType::Box:
                box.emplace(HalfExtents(d));
                // Colliders made by MakeShape have no box margin either, so a query box and a
                // collider box of equal size have the same surface.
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
    // Slab test: for each axis the ray is between the two faces from t0 to t1, and it is in the
    // box where all three intervals overlap. With half extents 1, o = (-3, 0, 0) and d = (1, 0,
    // 0), x gives 2 to 4, y and z set no limit, so the entry is at 2 with normal (-1, 0, 0).
    float enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces can't cross them: it either misses outright or is
        // between them all along. Leaving here also avoids dividing by zero.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -he[i] || o[i] > he[i]) return false;
            continue;
        }
        float t0 = (-he[i] - o[i]) / d[i], t1 = (he[i] - o[i]) / d[i];
        // A ray going down the axis meets the positive face first, so the two are put in order.
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    // A negative entry means the ray starts inside the box or the box is behind it. No axis is set
    // when all components of the direction are near zero.
    if (axis < 0 || enter < 0.0f || enter > reach) return false;
    normal = btVector3(0, 0, 0);
    // The entry face is the one crossed last, and its outward normal points against the ray on
    // that axis.
    normal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    at = enter;
    return true;
}

// Entry of a ray into a sphere of radius r around c; false from inside.
bool RaySphere(const btVector3& c, float r, const btVector3& o, const btVector3& d, float reach,
               float& at, btVector3& normal) {
    btVector3 m = o - c;
    // Since d is a unit vector, the hit solves t*t + 2*b*t + k = 0. For r = 1 and a start 3 away
    // heading for the centre, b = -3 and k = 8, so disc = 1 and t = 3 - 1 = 2.
    float b = m.dot(d), k = m.length2() - r * r;
    if (k < 0.0f) return false;
    float disc = b * b - k;
    // A negative disc means the line passes by the sphere; a positive b means the ray, already
    // outside, is moving away.
    if (disc < 0.0f || b > 0.0f) return false;
    float t = -b - std::sqrt(disc);
    // From a start on the surface, rounding can bring t just under zero.
    if (t < 0.0f) t = 0.0f;
    // A sphere without radius is refused before the division by r below.
    if (t > reach || r <= 0.0f) return false;
    at = t;
    normal = (m + d * t) / r;
    return true;
}

// Tests the side as an endless cylinder cut to the segment, then a sphere at each end, and keeps
// the nearest entry. For r = 1, halfCylinder = 1 along y and d = (1, 0, 0), a start at (-3, 0, 0)
// meets the side at t = 2. A start at (-3, 1.5, 0) passes above the side and meets the upper cap
// at about 2.13.
bool RayCapsule(float r, float halfCylinder, int axis, const btVector3& o, const btVector3& d,
                float reach, float& at, btVector3& normal) {
    // Inside when nearer than r to the axis segment.
    float along = std::clamp(o[axis], -halfCylinder, halfCylinder);
    btVector3 onAxis(0, 0, 0);
    onAxis[axis] = along;
    // This must cover the whole capsule at once. From the middle of a long capsule a ray would
    // otherwise report the surface of an end sphere, which lies inside the capsule there.
    if ((o - onAxis).length2() < r * r) return false;
    bool found = false;
    float best = reach;
    // The side: the ray's part across the axis meets the circle of radius r.
    btVector3 oc = o, dc = d;
    oc[axis] = 0.0f;
    dc[axis] = 0.0f;
    float a = dc.length2();
    // A ray running along the axis has no part across it and can't enter through the side, so the
    // caps alone decide.
    if (a > 1e-12f) {
        float b = oc.dot(dc), k = oc.length2() - r * r;
        // dc is a part of the unit direction and can be shorter than 1, so the factor a stays in
        // the quadratic.
        float disc = b * b - a * k;
        if (disc >= 0.0f) {
            float t = (-b - std::sqrt(disc)) / a;
            // The position along the axis at the hit; past either end of the segment the cylinder
            // isn't there and the caps take over.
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
        // best is passed as the reach, so a cap farther than the hit so far is refused inside
        // RaySphere. On a tie the earlier hit stays.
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
    // In Bullet, a vector times a matrix multiplies by the transpose, which for a rotation is the
    // inverse. Lengths don't change, so a distance found in the shape's frame is also the world
    // distance.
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
    // The normal needs the rotation back to world space; `at` is a plain distance and needs
    // nothing.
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
            // Also keeps the division below from meeting a zero component.
            if (d[i] * side >= 0.0f) continue;  // moving away from that face
            // The centre stops r short of the face. With half extent 1, r = 0.5, a start at x = -4
            // and d along +x, t = (-1.5 + 4) / 1 = 2.5, which leaves the centre at x = -1.5.
            float t = (side * (he[i] + r) - o[i]) / d[i];
            if (t < 0.0f || t > best) continue;
            btVector3 p = o + d * t;
            // The pushed-out face is no larger than the original one; the rounded rim beyond it
            // belongs to the edge capsules.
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
                // The middle of one of the four edges that run along this axis. Subtracting it
                // from o puts the edge capsule at the origin, where RayCapsule expects it.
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
            // The point of the box closest to the sphere's centre. A centre inside the box is its
            // own closest point, so the distance is 0 and the sweep counts as starting inside.
            // With half extent 1 and o = (3, 0, 0), q is (1, 0, 0), so r = 2 is already touching.
            btVector3 q(std::clamp(o.x(), -he.x(), he.x()), std::clamp(o.y(), -he.y(), he.y()),
                        std::clamp(o.z(), -he.z(), he.z()));
            if ((o - q).length2() <= r * r) return -1;
            hit = SphereBox(he, r, o, d, reach, at, n);
            break;
        }
        case ShapeType::Sphere: {
            // Two spheres touch when their centres are the sum of the radii apart, so the sweep
            // becomes a ray against one larger sphere. The capsule below grows in the same way.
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

// Masking the layer with 31 keeps the shift within 32 bits. A layer 2 shape passes a mask of 4,
// since 4 >> 2 leaves the low bit set. Triggers need hitTriggers as well, and a null shape is
// refused.
bool Accept(const PhysicsShape* s, const QueryFilter& f) {
    return s && ((f.layerMask >> (s->layer & 31)) & 1) && (f.hitTriggers || !s->trigger);
}

// Calls fn(object, shape, bullet shape, world transform) for each shape of a broadphase
// candidate that passes the filter.
template <class Fn>
void ForEachShape(const btBroadphaseProxy* proxy, const QueryFilter& f, Fn&& fn) {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    auto* rec = static_cast<ObjRec*>(o->getUserPointer());
    // An object without a record has no shape to report.
    if (!rec) return;
    // A record that isn't a body is the shape itself, living in its own collision object.
    if (!rec->isBody) {
        auto* s = static_cast<PhysicsShape*>(rec);
        if (Accept(s, f))
            fn(o, s, static_cast<const btConvexShape*>(s->shape.get()), o->getWorldTransform());
        return;
    }
    auto* b = static_cast<PhysicsBody*>(rec);
    // A quick way out before the children are walked; each child still goes through Accept,
    // because the body's bits can match while a single child's layer doesn't.
    if (b->solidCount == 0 || !(b->layerBits & f.layerMask)) return;
    const btCompoundShape* c = b->compound.get();
    const btTransform& t = o->getWorldTransform();
    for (int i = 0; i < c->getNumChildShapes(); ++i) {
        // The user pointer set when the geometry was made leads from the Bullet child back to its
        // PhysicsShape.
        auto* s = static_cast<PhysicsShape*>(c->getChildShape(i)->getUserPointer());
        if (!Accept(s, f)) continue;
        fn(o, s, static_cast<const btConvexShape*>(c->getChildShape(i)),
           t * c->getChildTransform(i));
    }
}

// Finite reach of a query: infinite or huge distances stop past the farthest object.
float Reach(btDbvtBroadphase& broadphase, const btVector3& origin, float maxDistance) {
    // Written as a negation so that NaN is refused along with zero and negative distances.
    if (!(maxDistance > 0.0f)) return 0.0f;
    btVector3 mn, mx;
    broadphase.getBroadphaseAabb(mn, mx);
    if (mn.x() > mx.x()) return 0.0f;
    // On each axis this takes the farther side of the world's box, so the length is the distance
    // to its farthest corner. From the centre of a box reaching 10 each way that is about 17.32,
    // and the extra 1 makes 18.32 the reach of an infinite query. A maxDistance of 5 stays 5.
    btVector3 far(std::max(std::fabs(origin.x() - mn.x()), std::fabs(origin.x() - mx.x())),
                  std::max(std::fabs(origin.y() - mn.y()), std::fabs(origin.y() - mx.y())),
                  std::max(std::fabs(origin.z() - mn.z()), std::fabs(origin.z() - mx.z())));
    return std::min(maxDistance, far.length() + 1.0f);
}

// Fills the fields that Bullet's tree walk reads from the callback, so it must run before rayTest.
// The two points must differ, or there is no direction to normalize.
void SetupRay(btBroadphaseRayCallback& cb, const btVector3& from, const btVector3& to) {
    btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
        cb.m_rayDirectionInverse[i] = dir[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / dir[i];
    }
    cb.m_signs[0] = cb.m_rayDirectionInverse[0] < 0.0f;
    cb.m_signs[1] = cb.m_rayDirectionInverse[1] < 0.0f;
    cb.m_signs[2] = cb.m_rayDirectionInverse[2] < 0.0f;
    // The direction is a unit vector, so this is the length of the ray.
    cb.m_lambda_max = dir.dot(to - from);
}

struct OneSweep : btCollisionWorld::ConvexResultCallback {
    btVector3 normal, point;
    btTransform objectTransform;
    bool hit = false;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normalInWorldSpace) override {
        m_closestHitFraction = r.m_hitFraction;
        // Bullet says in which space the normal comes. A local one is turned by objectTransform,
        // which must therefore be set before the query.
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : objectTransform.getBasis() * r.m_hitNormalLocal;
        point = r.m_hitPointLocal;
        hit = true;
        return r.m_hitFraction;
    }
};

// Collects hits of one ray or sweep: the closest only, or all into `out`.
struct CastCollector : btBroadphaseRayCallback {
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
    // A fraction of length: 1 is the far end, so at the start the whole ray is open.
    btScalar best = 1.0f;
    // Holds a hit once found is set; until then its shape must not be read.
    ShapeHit bestHit;
    bool found = false;

    // Turns the fraction into a distance: 0.25 of a length of 8 is 2. The all form appends each
    // hit unsorted, while the closest form keeps the smallest fraction and gives an equal one to
    // the lower id. The check of found comes first because bestHit has no shape before the first
    // hit.
    void Add(PhysicsShape* s, btScalar fraction, const Vector3& point, const Vector3& normal) {
        ShapeHit h{s, point, normal, fraction * length};
        if (all) {
            out->push_back(h);
        } else if (!found || fraction < best || (fraction == best && s->id < bestHit.shape->id)) {
            best = fraction;
            bestHit = h;
            found = true;
        }
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // No later candidate can be nearer than distance 0.
        if (!all && found && best == 0.0f) return false;
        ForEachShape(proxy, filter,
                     [&](btCollisionObject* o, PhysicsShape* s, const btConvexShape* shape,
                         const btTransform& t) {
                         if (cast) {
                             Sweep(o, s, shape, t);
                         } else {
                             Ray(o, s, shape, t);
                         }
                     });
        return true;
    }

    void Ray(btCollisionObject*, PhysicsShape* s, const btConvexShape*, const btTransform& t) {
        // In the closest form the reach shrinks with each nearer hit, so shapes beyond it drop out
        // in the exact test.
        float reach = all ? length : best * length;
        float at = 0.0f;
        btVector3 normal;
        if (!RayShape(s->desc, t, from.getOrigin(), direction, reach, at, normal)) return;
        Add(s, length > 0.0f ? at / length : 0.0f, V(from.getOrigin() + direction * at), V(normal));
    }

    void Sweep(btCollisionObject* o, PhysicsShape* s, const btConvexShape* shape,
               const btTransform& t) {
        // A negative radius marks a cast that isn't a sphere; a radius of 0 still takes this path.
        if (castRadius >= 0.0f) {
            // A sphere: solved exactly.
            float at = 0.0f;
            btVector3 n;
            int r = SphereSweep(s->desc, t, from.getOrigin(), direction,
                                all ? length : best * length, castRadius, at, n);
            if (r < 0) {
                // There is no single contact point when the sweep starts in contact, so the point
                // is left at its default and the normal faces back along the sweep. The closest
                // form skips such shapes.
                if (all) Add(s, 0.0f, Vector3{}, V(-direction));
            } else if (r > 0) {
                btVector3 centre = from.getOrigin() + direction * at;
                // The contact lies one radius from the centre, against the normal. A ball of
                // radius 0.5 stopped at x = -1.5 by a face with normal (-1, 0, 0) touches it at x
                // = -1.
                Add(s, length > 0.0f ? at / length : 0.0f, V(centre - n * castRadius), V(n));
            }
            return;
        }
        btVector3 mn, mx;
        shape->getAabb(t, mn, mx);
        // The box test is cheap and spares the distance solver for shapes away from the start.
        if (AabbOverlap(castMin, castMax, mn, mx) && ConvexDistance(cast, from, shape, t) <= 0.0f) {
            // Starts inside: the all form reports it at distance 0, the closest skips it.
            if (all) Add(s, 0.0f, Vector3{}, V(-direction));
            return;
        }
        OneSweep r;
        // In the closest form, a hit beyond the best so far isn't wanted, so the sweep starts with
        // that limit.
        r.m_closestHitFraction = all ? 1.0f : best;
        r.objectTransform = t;
        btCollisionWorld::objectQuerySingle(cast, from, to, o, shape, t, r, 0.0f);
        if (!r.hit) return;
        // Changes the normal and the point but leaves the fraction, so the reported distance is
        // still that of the sweep.
        if (castIsBox) Refine(shape, t, r);
        Add(s, r.m_closestHitFraction, V(r.point), V(r.normal.normalized()));
    }

    // A box meeting a face with an edge or a corner gets an arbitrary normal from the
    // sweep; the closest points just before the touch give the target's true surface
    // normal and point.
    void Refine(const btConvexShape* shape, const btTransform& t, OneSweep& r) const {
        const float backoff = 1e-2f;
        // Steps back 0.01 from the touch, as the solver needs a gap to measure a clear direction.
        // A hit at 0.5 of a length of 10 is examined at 4.99; the clamp below stops it from going
        // behind the start.
        float at = r.m_closestHitFraction * length - backoff;
        btTransform before = from;
        before.setOrigin(from.getOrigin() + direction * std::max(at, 0.0f));
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver epa;
        // The target is passed second, so the normal on B points from the target towards the cast
        // shape.
        btGjkPairDetector gjk(cast, shape, &simplex, &epa);
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = before;
        input.m_transformB = t;
        btPointCollector out;
        gjk.getClosestPoints(input, out, nullptr);
        // Without a gap the closest points say nothing reliable, and the sweep's own normal and
        // point stay.
        if (!out.m_hasResult || out.m_distance <= 0.0f) return;
        r.normal = out.m_normalOnBInWorld;
        r.point = out.m_pointInWorld;
    }
};

// Sorts from index `from` on, so that hits the caller already had in the vector keep their places.
// Equal distances are ordered by id.
void SortHits(std::vector<ShapeHit>& hits, size_t from) {
    std::sort(hits.begin() + static_cast<std::ptrdiff_t>(from), hits.end(),
              [](const ShapeHit& a, const ShapeHit& b) {
                  if (a.distance != b.distance) return a.distance < b.distance;
                  return a.shape->id < b.shape->id;
              });
}

struct OverlapCollector : btBroadphaseAabbCallback {
    QueryFilter filter;
    const btConvexShape* query = nullptr;
    btTransform pose;
    btVector3 qmin, qmax;
    bool stopAtFirst = false;
    std::vector<PhysicsShape*>* out = nullptr;
    bool found = false;

    bool process(const btBroadphaseProxy* proxy) override {
        if (stopAtFirst && found) return false;
        ForEachShape(proxy, filter,
                     [&](btCollisionObject*, PhysicsShape* s, const btConvexShape* shape,
                         const btTransform& t) {
                         // One body can bring several children in a single candidate, so the check
                         // in process alone would not stop the work after the first hit.
                         if (stopAtFirst && found) return;
                         btVector3 mn, mx;
                         shape->getAabb(t, mn, mx);
                         if (!AabbOverlap(qmin, qmax, mn, mx)) return;
                         // Touching shapes, at distance 0, count as overlapping.
                         if (ConvexDistance(query, pose, shape, t) > 0.0f) return;
                         found = true;
                         // CheckOverlap passes no vector and needs just the found flag.
                         if (out) out->push_back(s);
                     });
        return true;
    }
};

}  // namespace

// Runs both rays (null shapeDesc) and sweeps. The closest form returns whether it hit and writes
// `closest` on a hit. The all form returns true once the query has run, even with no hits, so its
// callers count what was added to `out`.
bool PhysicsWorld::Impl::Cast(const ShapeDesc* shapeDesc, const Pose& start,
                              const Vector3& direction, float maxDistance,
                              const QueryFilter& filter, bool all, std::vector<ShapeHit>* out,
                              ShapeHit* closest) {
    Vector3 dir = direction.normalized();
    // The negated comparison also stops a direction that became NaN.
    if (!(dir.sqrMagnitude() > 0.0f) || !Finite(dir) || !Finite(start)) return false;
    btVector3 origin = B(start.position);
    float length = Reach(broadphase, origin, maxDistance);
    if (length <= 0.0f) return false;
    CastCollector c;
    c.filter = filter;
    c.direction = B(dir);
    c.length = length;
    c.all = all;
    c.out = out;
    btQuaternion rot = B(start.rotation);
    // Both ends share one rotation: the shape slides without turning.
    c.from = btTransform(rot, origin);
    c.to = btTransform(rot, origin + c.direction * length);
    // Declared out here because c.cast points into it and it must last until rayTest returns.
    std::optional<QueryShape> qs;
    btVector3 localMin(0, 0, 0), localMax(0, 0, 0);
    if (shapeDesc) {
        qs.emplace(*shapeDesc);
        c.cast = qs->shape;
        c.castIsBox = shapeDesc->type == ShapeType::Box;
        if (shapeDesc->type == ShapeType::Sphere) c.castRadius = NonNegative(shapeDesc->radius);
        // Taken with the rotation but no position, which gives the extents around the origin that
        // rayTest widens its search by. For a ray they stay zero. The two lines below move them to
        // the start for the overlap check in Sweep.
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

bool PhysicsWorld::Impl::RunOverlap(const ShapeDesc& desc, const Pose& pose,
                                    const QueryFilter& filter, std::vector<PhysicsShape*>* out) {
    if (!Finite(pose)) return false;
    QueryShape qs(desc);
    OverlapCollector c;
    c.filter = filter;
    c.query = qs.shape;
    c.pose = B(pose);
    // No vector means a yes or no question, which the first overlap answers.
    c.stopAtFirst = out == nullptr;
    c.out = out;
    // The same bounds choose the broadphase candidates and later reject single shapes in the
    // collector.
    qs.shape->getAabb(c.pose, c.qmin, c.qmax);
    broadphase.aabbTest(c.qmin, c.qmax, c);
    return c.found;
}

// --- PhysicsWorld ---------------------------------------------------------------------------

bool PhysicsWorld::RaycastClosest(const Vector3& origin, const Vector3& direction,
                                  float maxDistance, const QueryFilter& filter, ShapeHit& hit) {
    return impl_->Cast(nullptr, {origin, Quaternion::identity}, direction, maxDistance, filter,
                       false, nullptr, &hit);
}

int PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                             const QueryFilter& filter, std::vector<ShapeHit>& out) {
    // `out` is appended to and not cleared, so the old size marks where this query's hits begin,
    // both for sorting and for the returned count.
    size_t start = out.size();
    impl_->Cast(nullptr, {origin, Quaternion::identity}, direction, maxDistance, filter, true, &out,
                nullptr);
    SortHits(out, start);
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
    SortHits(out, first);
    return static_cast<int>(out.size() - first);
}

int PhysicsWorld::Overlap(const ShapeDesc& shape, const Pose& pose, const QueryFilter& filter,
                          std::vector<PhysicsShape*>& out) {
    size_t first = out.size();
    impl_->RunOverlap(shape, pose, filter, &out);
    // The broadphase hands over shapes in no useful order; sorting the new ones by id makes the
    // result repeatable.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const PhysicsShape* a, const PhysicsShape* b) { return a->id < b->id; });
    return static_cast<int>(out.size() - first);
}

bool PhysicsWorld::CheckOverlap(const ShapeDesc& shape, const Pose& pose,
                                const QueryFilter& filter) {
    return impl_->RunOverlap(shape, pose, filter, nullptr);
}

}  // namespace engine::detail
