/*
 * Turns the public physics queries into calls on the one PhysicsWorld held by PhysicsSystem. Each
 * cast builds a shape and a start pose, then goes through Closest, All or NonAlloc, where a null
 * shape means a ray; the overlap lists go through OverlapShapes in the same way. The layer mask
 * and trigger mode become a filter made by the system, and raw hits become RaycastHit values
 * through its ToHit. The list queries share the scratch vectors hits and shapes in the system, so
 * each call overwrites what the one before it left there.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/system/Debug.h"

using engine::detail::PhysicsShape;
using engine::detail::PhysicsSystem;
using engine::detail::Pose;
using engine::detail::ShapeDesc;
using engine::detail::ShapeHit;

namespace {

PhysicsSystem& Sys() {
    return PhysicsSystem::Get();
}

// Logs the bad layer itself, so callers only have to return. Valid layers are 0 to 31.
bool ValidLayer(int layer) {
    if (layer >= 0 && layer < LayerMask::kLayerCount) return true;
    Debug::LogError("Layer {} is out of range (0 to 31).", layer);
    return false;
}

// Shared path of the single-hit casts. With a null shape only the position of start is used, as a
// ray has no orientation; with a shape the whole pose is swept along direction.
bool Closest(const ShapeDesc* shape, const Pose& start, const Vector3& direction,
             RaycastHit& hitInfo, float maxDistance, int layerMask, TriggerHits q) {
    // Cleared before the search so that a miss leaves a default hit, not the result of an earlier
    // query in the caller's variable.
    hitInfo = RaycastHit{};
    PhysicsSystem& s = Sys();
    ShapeHit hit;
    bool found = shape ? s.world().SweepClosest(*shape, start, direction, maxDistance,
                                                s.Filter(layerMask, q), hit)
                       : s.world().RaycastClosest(start.position, direction, maxDistance,
                                                  s.Filter(layerMask, q), hit);
    if (found) hitInfo = s.ToHit(hit);
    return found;
}

// Runs the all-hits form into the system's scratch buffer.
std::vector<ShapeHit>& AllHits(const ShapeDesc* shape, const Pose& start, const Vector3& direction,
                               float maxDistance, int layerMask, TriggerHits q) {
    PhysicsSystem& s = Sys();
    // The vector is reused between queries and must be emptied first, or old hits would mix with
    // the new ones. The returned reference is good only until the next all-hits query, so callers
    // convert the hits at once.
    s.hits.clear();
    if (shape) {
        s.world().SweepAll(*shape, start, direction, maxDistance, s.Filter(layerMask, q), s.hits);
    } else {
        s.world().RaycastAll(start.position, direction, maxDistance, s.Filter(layerMask, q),
                             s.hits);
    }
    return s.hits;
}

// Copies the scratch hits into a vector the caller owns, in the order the world gave them, so the
// result survives later queries. No hits give an empty vector.
std::vector<RaycastHit> All(const ShapeDesc* shape, const Pose& start, const Vector3& direction,
                            float maxDistance, int layerMask, TriggerHits q) {
    std::vector<ShapeHit>& hits = AllHits(shape, start, direction, maxDistance, layerMask, q);
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (const ShapeHit& h : hits) out.push_back(Sys().ToHit(h));
    return out;
}

int NonAlloc(const ShapeDesc* shape, const Pose& start, const Vector3& direction,
             std::span<RaycastHit> results, float maxDistance, int layerMask, TriggerHits q) {
    std::vector<ShapeHit>& hits = AllHits(shape, start, direction, maxDistance, layerMask, q);
    // The world still collects every hit before the list is cut to the caller's buffer. With 5
    // hits and room for 3, the first 3 are written and 3 is returned, so a full buffer does not
    // tell whether more were found. Entries past the returned count keep their old values, and an
    // empty buffer gives 0.
    size_t n = std::min(hits.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = Sys().ToHit(hits[i]);
    return static_cast<int>(n);
}

// A capsule between two cap centres: its shape along Y and the pose turning Y onto the axis.
ShapeDesc CapsuleBetween(const Vector3& p1, const Vector3& p2, float radius, Pose& pose) {
    Vector3 axis = p2 - p1;
    float length = axis.magnitude();
    pose.position = (p1 + p2) * 0.5f;
    // When the two centres practically coincide there is no axis to turn onto, and dividing by the
    // length could divide by zero. Identity is enough then, because the capsule is all but a
    // sphere.
    pose.rotation = length > 1e-6f ? Quaternion::FromToRotation(Vector3::up, axis / length)
                                   : Quaternion::identity;
    // The height passed on includes both caps, hence a radius added at each end. Centres (0, 0, 0)
    // and (0, 2, 0) with radius 0.5 give length 2, position (0, 1, 0) and height 3; equal centres
    // give height 1, just the two caps.
    return ShapeDesc::Capsule(radius, length + 2.0f * radius, 1);
}

// The shapes overlapping `shape` at `pose`, in the system's reused list.
std::vector<PhysicsShape*>& OverlapShapes(const ShapeDesc& shape, const Pose& pose, int layerMask,
                                          TriggerHits q) {
    PhysicsSystem& s = Sys();
    // Emptied first for the same reason as the hit list: the returned reference shows only the
    // latest overlap query and changes with the next one.
    s.shapes.clear();
    s.world().Overlap(shape, pose, s.Filter(layerMask, q), s.shapes);
    return s.shapes;
}

// The cast is unchecked, so it relies on the user pointer of every shape in this world being a
// Collider.
Collider* ColliderOf(PhysicsShape* shape) {
    return static_cast<Collider*>(Sys().world().ShapeUser(shape));
}

// Gives the caller its own vector of collider pointers, in the order of the shapes found. The
// pointers do not keep the colliders alive.
std::vector<Collider*> Overlaps(const ShapeDesc& shape, const Pose& pose, int layerMask,
                                TriggerHits q) {
    const std::vector<PhysicsShape*>& shapes = OverlapShapes(shape, pose, layerMask, q);
    std::vector<Collider*> out;
    out.reserve(shapes.size());
    for (PhysicsShape* found : shapes) out.push_back(ColliderOf(found));
    return out;
}

}  // namespace

Vector3 Physics::gravity() {
    return Sys().world().gravity();
}
void Physics::gravity(const Vector3& value) {
    Sys().world().SetGravity(value);
}
bool Physics::queriesHitTriggers() {
    return Sys().queriesHitTriggers;
}
void Physics::queriesHitTriggers(bool value) {
    // One setting for the whole system; it takes effect in later queries that leave the trigger
    // mode at UseGlobal.
    Sys().queriesHitTriggers = value;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The second layer is checked only if the first is valid, so one call logs at most one error:
    // layers 40 and 50 report just 40. Nothing is changed in that case.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
    Sys().world().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A layer out of range answers false, the same as a valid pair that does collide; only the
    // error line tells them apart.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return Sys().world().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::SyncTransforms() {
    Sys().SyncTransforms();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, TriggerHits q) {
    // The hit is found and filled in as in the full form, then dropped, so this overload saves
    // typing and not work.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance, int layerMask, TriggerHits q) {
    // The null shape selects the ray path in Closest; the identity rotation only completes the
    // pose.
    return Closest(nullptr, {origin, Quaternion::identity}, direction, hitInfo, maxDistance,
                   layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask, TriggerHits q) {
    return All(nullptr, {origin, Quaternion::identity}, direction, maxDistance, layerMask, q);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                             std::span<RaycastHit> results, float maxDistance, int layerMask,
                             TriggerHits q) {
    return NonAlloc(nullptr, {origin, Quaternion::identity}, direction, results, maxDistance,
                    layerMask, q);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, TriggerHits q) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, q);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo, int layerMask,
                       TriggerHits q) {
    Vector3 d = end - start;
    float length = d.magnitude();
    // Equal end points leave no direction and would divide by zero below, so this counts as a
    // miss. The hit is cleared here because Closest, which normally does it, is not reached.
    if (length <= 0.0f) {
        hitInfo = RaycastHit{};
        return false;
    }
    // The direction is made unit length and the length becomes the maximum distance, so the ray
    // stops at end. From (0, 0, 0) to (0, 0, 4) it runs along (0, 0, 1) for at most 4.
    return Raycast(start, d / length, hitInfo, length, layerMask, q);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hitInfo, float maxDistance, int layerMask, TriggerHits q) {
    // Lives on the stack and is passed by address; that works because the helpers use it only
    // during the call.
    ShapeDesc shape = ShapeDesc::Sphere(radius);
    return Closest(&shape, {origin, Quaternion::identity}, direction, hitInfo, maxDistance,
                   layerMask, q);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius,
                                               const Vector3& direction, float maxDistance,
                                               int layerMask, TriggerHits q) {
    ShapeDesc shape = ShapeDesc::Sphere(radius);
    return All(&shape, {origin, Quaternion::identity}, direction, maxDistance, layerMask, q);
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                TriggerHits q) {
    ShapeDesc shape = ShapeDesc::Sphere(radius);
    return NonAlloc(&shape, {origin, Quaternion::identity}, direction, results, maxDistance,
                    layerMask, q);
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, float maxDistance, int layerMask,
                          TriggerHits q) {
    RaycastHit hit;
    return CapsuleCast(point1, point2, radius, direction, hit, maxDistance, layerMask, q);
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                          int layerMask, TriggerHits q) {
    Pose pose;
    // Fills in pose as well as the shape, so it has to run before the cast reads pose.
    ShapeDesc shape = CapsuleBetween(point1, point2, radius, pose);
    return Closest(&shape, pose, direction, hitInfo, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2,
                                                float radius, const Vector3& direction,
                                                float maxDistance, int layerMask, TriggerHits q) {
    Pose pose;
    ShapeDesc shape = CapsuleBetween(point1, point2, radius, pose);
    return All(&shape, pose, direction, maxDistance, layerMask, q);
}

int Physics::CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius,
                                 const Vector3& direction, std::span<RaycastHit> results,
                                 float maxDistance, int layerMask, TriggerHits q) {
    Pose pose;
    // Pose and shape belong together: the shape stands along Y, and only the rotation in pose lays
    // it between the two points.
    ShapeDesc shape = CapsuleBetween(point1, point2, radius, pose);
    return NonAlloc(&shape, pose, direction, results, maxDistance, layerMask, q);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      const Quaternion& orientation, float maxDistance, int layerMask,
                      TriggerHits q) {
    RaycastHit hit;
    return BoxCast(center, halfExtents, direction, hit, orientation, maxDistance, layerMask, q);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hitInfo, const Quaternion& orientation, float maxDistance,
                      int layerMask, TriggerHits q) {
    ShapeDesc shape = ShapeDesc::Box(halfExtents);
    // Unlike the sphere casts, the caller's orientation matters here and goes into the start pose,
    // where it turns the box.
    return Closest(&shape, {center, orientation}, direction, hitInfo, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, int layerMask, TriggerHits q) {
    ShapeDesc shape = ShapeDesc::Box(halfExtents);
    return All(&shape, {center, orientation}, direction, maxDistance, layerMask, q);
}

int Physics::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents,
                             const Vector3& direction, std::span<RaycastHit> results,
                             const Quaternion& orientation, float maxDistance, int layerMask,
                             TriggerHits q) {
    ShapeDesc shape = ShapeDesc::Box(halfExtents);
    return NonAlloc(&shape, {center, orientation}, direction, results, maxDistance, layerMask, q);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              TriggerHits q) {
    return Overlaps(ShapeDesc::Sphere(radius), {position, Quaternion::identity}, layerMask, q);
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius,
                                   std::span<Collider*> results, int layerMask, TriggerHits q) {
    const std::vector<PhysicsShape*>& shapes =
        OverlapShapes(ShapeDesc::Sphere(radius), {position, Quaternion::identity}, layerMask, q);
    // Cut to the buffer as in NonAlloc: 4 shapes and room for 2 write 2 pointers and return 2,
    // leaving the rest of the buffer alone.
    size_t n = std::min(shapes.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = ColliderOf(shapes[i]);
    return static_cast<int>(n);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           TriggerHits q) {
    return Overlaps(ShapeDesc::Box(halfExtents), {center, orientation}, layerMask, q);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, TriggerHits q) {
    // Asks the world for a plain yes or no, so no collider list is built and the shared shapes
    // vector is not passed in.
    PhysicsSystem& s = Sys();
    return s.world().CheckOverlap(ShapeDesc::Sphere(radius), {position, Quaternion::identity},
                                  s.Filter(layerMask, q));
}
