/*
 * Runs ray, sphere, box and capsule casts and sphere overlaps, and reduces the raw physics results
 * to the ones that pass the tag and collider filters. The Cast overloads work out a world start
 * point and call their shape's Run, which fills the hits buffer and lets Report choose the closest
 * hit and set isDetected, hit and distance. Casts start backOff behind the origin, and Corrected
 * takes that offset out of the distance again. RunSingle serves the CastOnly family with a single
 * physics hit, while overlaps fill resultList. Results stay on the object until the next run or
 * ClearResult.
 */
#include "hero/addon/mvKVRCast.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/runtime/Transform.h"
#include "hero/addon/AddonUtility.h"

namespace com::torvane::games {

namespace {

// A null list means that no tag is ignored. The component is used without a null check, so callers
// test the collider first.
bool HasIgnoredTag(const Component* c, const TagList* ignoreTags) {
    if (!ignoreTags) return false;
    return std::any_of(ignoreTags->begin(), ignoreTags->end(),
                       [c](const std::string& tag) { return c->CompareTag(tag); });
}

// Keeps a reported count inside the buffer: 12 with 8 entries gives 8, and a negative count gives
// 0.
int ClampCount(int count, size_t size) {
    return std::clamp(count, 0, static_cast<int>(size));
}

// Looks at all reported hits, so the buffer needs no sorting, and returns how many passed rather
// than an index. With distances 0, 3.2 and 1.5 and no other rejection, the first is skipped, hit
// becomes the one at 1.5 and the result is 2. When nothing passes, hit is left default and the
// result is 0.
int ClosestHit(int hitCount, const TagList* ignoreTags, IKVRColliderFilter* filter,
               std::span<RaycastHit> hits, RaycastHit& hit) {
    hit = RaycastHit{};
    const int count = ClampCount(hitCount, hits.size());
    int kept = 0;
    const RaycastHit* closest = nullptr;
    for (int i = 0; i < count; ++i) {
        const RaycastHit& h = hits[i];
        if (!h.collider || HasIgnoredTag(h.collider, ignoreTags)) continue;
        if (h.distance <= 0.0f) continue;  // the shape started inside this collider
        // The filter comes last, so it is asked only about existing colliders that passed the tag
        // and distance tests.
        if (filter && filter->FilterCollider(h.collider)) continue;
        ++kept;
        // The strict comparison keeps the earlier entry when two distances are equal.
        if (!closest || h.distance < closest->distance) closest = &h;
    }
    if (closest) hit = *closest;
    return kept;
}

// Rebuilds resultList on each call, in buffer order, and returns its new size. Overlaps carry no
// distance, so only the null, tag and filter tests apply.
int Overlaps(int hitCount, const TagList* ignoreTags, IKVRColliderFilter* filter,
             std::span<Collider* const> results, std::vector<Ref<Collider>>& resultList) {
    resultList.clear();
    const int count = ClampCount(hitCount, results.size());
    for (int i = 0; i < count; ++i) {
        Collider* c = results[i];
        if (!c || HasIgnoredTag(c, ignoreTags)) continue;
        if (filter && filter->FilterCollider(c)) continue;
        resultList.emplace_back(c);
    }
    return static_cast<int>(resultList.size());
}

}  // namespace

// ---- base ----

void mvKVRCast::ClearResult() {
    // Only the last result is reset. Old entries in the hits buffer do no harm, because Report
    // reads no further than the count of the new query.
    isDetected = false;
    distance = 0.0f;
    hit = RaycastHit{};
}

// This overload passes a null tag list to the shared scan; the next one passes the caller's list.
int mvKVRCast::GetClosestHit(int hitCount, IKVRColliderFilter* filter, std::span<RaycastHit> hits,
                             RaycastHit& hit) {
    return ClosestHit(hitCount, nullptr, filter, hits, hit);
}

int mvKVRCast::GetClosestHit(int hitCount, const TagList& ignoreTags, IKVRColliderFilter* filter,
                             std::span<RaycastHit> hits, RaycastHit& hit) {
    return ClosestHit(hitCount, &ignoreTags, filter, hits, hit);
}

int mvKVRCast::GetOverlaps(int hitCount, IKVRColliderFilter* filter,
                           std::span<Collider* const> results,
                           std::vector<Ref<Collider>>& resultList) {
    return Overlaps(hitCount, nullptr, filter, results, resultList);
}

int mvKVRCast::GetOverlaps(int hitCount, const TagList& ignoreTags, IKVRColliderFilter* filter,
                           std::span<Collider* const> results,
                           std::vector<Ref<Collider>>& resultList) {
    return Overlaps(hitCount, &ignoreTags, filter, results, resultList);
}

// Infinity and NaN are replaced by kUnlimitedReach; finite values pass unchanged, including zero
// and negative ones.
float mvKVRCast::Reach(float maxDistance) {
    return std::isfinite(maxDistance) ? maxDistance : kUnlimitedReach;
}

// Without a transform the point is taken as already being in world space.
Vector3 mvKVRCast::WorldPoint(const Transform* transform, const Vector3& local) {
    return transform ? transform->TransformPoint(local) : local;
}

// Turns a distance measured from the pulled-back start into one from the real origin, and adds the
// shape's own extent. With a hit at 1.234, a radius of 0.3 and a backOff of 0.1, the sum is 1.434,
// which rounds to 1.43. The result is not clamped: a ray hit at 0.05 with the same backOff gives
// -0.05, a surface just behind the origin.
float mvKVRCast::Corrected(float hitDistance, float shapeReach) const {
    return RoundToDigits(hitDistance + shapeReach - backOff, 2);
}

void mvKVRCast::Report(int count, const TagList* ignoreTags, IKVRColliderFilter* filter,
                       float shapeReach) {
    const int kept = ignoreTags ? GetClosestHit(count, *ignoreTags, filter, hits, hit)
                                : GetClosestHit(count, filter, hits, hit);
    isDetected = kept > 0;
    distance = isDetected ? Corrected(hit.distance, shapeReach) : 0.0f;
}

// Used when useCast is off. It leaves hit and an overlap's resultList untouched, so they may date
// from an earlier run and count only while isDetected is true.
void mvKVRCast::ReportOff() {
    isDetected = false;
    distance = 0.0f;
}

// ---- ray ----

bool mvKVRRayCast::Run(const Vector3& start, const Vector3& direction, const TagList* ignoreTags,
                       LayerMask mask, TriggerHits triggerHits, IKVRColliderFilter* filter) {
    if (!useCast) {
        ReportOff();
        return false;
    }
    // Starting behind the origin lets a surface right at the origin be met at a positive distance,
    // which ClosestHit requires. The direction should have length 1, since Corrected subtracts
    // plain backOff whatever the vector's length.
    const int count = Physics::RaycastNonAlloc(start - direction * backOff, direction, hits,
                                               Reach(maxDistance), mask, triggerHits);
    // A ray has no thickness, so nothing is added to the distance.
    Report(count, ignoreTags, filter, 0.0f);
    return isDetected;
}

// With a transform, origin is a local point that follows the object; direction is passed on as
// given and is not rotated by the transform.
bool mvKVRRayCast::Cast(const Transform* transform, const Vector3& direction,
                        LayerMask targetLayerMask, TriggerHits triggerHits,
                        IKVRColliderFilter* filter, bool) {
    return Run(WorldPoint(transform, origin), direction, nullptr, targetLayerMask, triggerHits,
               filter);
}
bool mvKVRRayCast::Cast(const Transform* transform, const Vector3& direction,
                        const TagList& ignoreTags, LayerMask targetLayerMask,
                        TriggerHits triggerHits, IKVRColliderFilter* filter, bool) {
    return Run(WorldPoint(transform, origin), direction, &ignoreTags, targetLayerMask, triggerHits,
               filter);
}
// Without a transform, origin itself is the world start point.
bool mvKVRRayCast::Cast(const Vector3& direction, LayerMask targetLayerMask,
                        TriggerHits triggerHits, IKVRColliderFilter* filter, bool) {
    return Run(origin, direction, nullptr, targetLayerMask, triggerHits, filter);
}
bool mvKVRRayCast::Cast(const Vector3& direction, const TagList& ignoreTags,
                        LayerMask targetLayerMask, TriggerHits triggerHits,
                        IKVRColliderFilter* filter, bool) {
    return Run(origin, direction, &ignoreTags, targetLayerMask, triggerHits, filter);
}

// ---- sphere ----

bool mvKVRSphereCast::Run(const Vector3& start, const Vector3& direction, const TagList* ignoreTags,
                          LayerMask mask, TriggerHits triggerHits, IKVRColliderFilter* filter) {
    if (!useCast) {
        ReportOff();
        return false;
    }
    const int count = Physics::SphereCastNonAlloc(start - direction * backOff, radius, direction,
                                                  hits, Reach(maxDistance), mask, triggerHits);
    // Adding the radius makes distance reach to the front of the sphere instead of its centre.
    Report(count, ignoreTags, filter, radius);
    return isDetected;
}

bool mvKVRSphereCast::Cast(const Transform* transform, const Vector3& direction,
                           LayerMask targetLayerMask, TriggerHits triggerHits,
                           IKVRColliderFilter* filter, bool, float, bool) {
    return Run(WorldPoint(transform, origin), direction, nullptr, targetLayerMask, triggerHits,
               filter);
}
bool mvKVRSphereCast::Cast(const Transform* transform, const Vector3& direction,
                           const TagList& ignoreTags, LayerMask targetLayerMask,
                           TriggerHits triggerHits, IKVRColliderFilter* filter, bool, float, bool) {
    return Run(WorldPoint(transform, origin), direction, &ignoreTags, targetLayerMask, triggerHits,
               filter);
}
bool mvKVRSphereCast::Cast(const Vector3& direction, LayerMask targetLayerMask,
                           TriggerHits triggerHits, IKVRColliderFilter* filter, bool, float, bool) {
    return Run(origin, direction, nullptr, targetLayerMask, triggerHits, filter);
}
bool mvKVRSphereCast::Cast(const Vector3& direction, const TagList& ignoreTags,
                           LayerMask targetLayerMask, TriggerHits triggerHits,
                           IKVRColliderFilter* filter, bool, float, bool) {
    return Run(origin, direction, &ignoreTags, targetLayerMask, triggerHits, filter);
}

// Takes the one hit physics returns and then decides whether it counts. castMask says what can
// stop the sphere, targetLayerMask what is accepted. Unlike Run, a rejected hit is not passed over
// in favour of one behind it: a wall outside the target layers that stands before a target gives
// no detection. The hits buffer and collider filters take no part.
bool mvKVRSphereCast::RunSingle(const Transform* transform, const Vector3& direction,
                                const TagList* ignoreTags, LayerMask targetLayerMask, int castMask,
                                TriggerHits triggerHits) {
    if (!useCast) {
        ReportOff();
        return false;
    }
    const Vector3 start = WorldPoint(transform, origin) - direction * backOff;
    const bool found = Physics::SphereCast(start, radius, direction, hit, Reach(maxDistance),
                                           castMask, triggerHits);
    // The collider test must come before the tag and layer tests, which both dereference it.
    isDetected = found && hit.collider && !HasIgnoredTag(hit.collider, ignoreTags) &&
                 IsInLayerMask(hit.collider->gameObject()->layer(), targetLayerMask);
    // Physics wrote straight into hit, so a rejected collider has to be wiped or it would remain
    // visible as a result.
    if (!isDetected) hit = RaycastHit{};
    distance = isDetected ? Corrected(hit.distance, radius) : 0.0f;
    return isDetected;
}

// Casting against all layers lets any collider in the way block the target, not just those in
// targetLayerMask.
bool mvKVRSphereCast::CastOnly(const Transform* transform, const Vector3& direction,
                               LayerMask targetLayerMask, bool) {
    return RunSingle(transform, direction, nullptr, targetLayerMask, Physics::AllLayers,
                     TriggerHits::UseGlobal);
}
bool mvKVRSphereCast::CastOnly(const Transform* transform, const Vector3& direction,
                               const TagList& ignoreTags, LayerMask targetLayerMask, bool) {
    return RunSingle(transform, direction, &ignoreTags, targetLayerMask, Physics::AllLayers,
                     TriggerHits::UseGlobal);
}
// The inverted mask takes the excepted layers out of the cast, so the sphere passes through them:
// a mask of binary 0110 leaves out layers 1 and 2. Triggers are ignored here, while CastOnly
// follows the global setting.
bool mvKVRSphereCast::CastOnlyExcept(const Transform* transform, const Vector3& direction,
                                     LayerMask targetLayerMask, LayerMask exceptLayerMask, bool) {
    return RunSingle(transform, direction, nullptr, targetLayerMask, ~exceptLayerMask.value,
                     TriggerHits::Ignore);
}
bool mvKVRSphereCast::CastOnlyExcept(const Transform* transform, const Vector3& direction,
                                     const TagList& ignoreTags, LayerMask targetLayerMask,
                                     LayerMask exceptLayerMask, bool) {
    return RunSingle(transform, direction, &ignoreTags, targetLayerMask, ~exceptLayerMask.value,
                     TriggerHits::Ignore);
}

// ---- box ----

bool mvKVRBoxCast::Run(const Vector3& start, const Vector3& direction,
                       const Quaternion& orientation, const TagList* ignoreTags, LayerMask mask,
                       TriggerHits triggerHits, IKVRColliderFilter* filter) {
    if (!useCast) {
        ReportOff();
        return false;
    }
    const int count =
        Physics::BoxCastNonAlloc(start - direction * backOff, halfExtents, direction, hits,
                                 orientation, Reach(maxDistance), mask, triggerHits);
    // No extent is added for a box, so distance is not extended by halfExtents as the sphere's is
    // by its radius.
    Report(count, ignoreTags, filter, 0.0f);
    return isDetected;
}

// The transform only places the origin. The orientation goes to physics unchanged, so the caller
// must include the object's rotation if the box should turn with it.
bool mvKVRBoxCast::Cast(const Transform* transform, const Vector3& direction,
                        const Quaternion& orientation, LayerMask targetLayerMask,
                        TriggerHits triggerHits, IKVRColliderFilter* filter, const Vector3&, bool) {
    return Run(WorldPoint(transform, origin), direction, orientation, nullptr, targetLayerMask,
               triggerHits, filter);
}
bool mvKVRBoxCast::Cast(const Transform* transform, const Vector3& direction,
                        const Quaternion& orientation, const TagList& ignoreTags,
                        LayerMask targetLayerMask, TriggerHits triggerHits,
                        IKVRColliderFilter* filter, const Vector3&, bool) {
    return Run(WorldPoint(transform, origin), direction, orientation, &ignoreTags, targetLayerMask,
               triggerHits, filter);
}
bool mvKVRBoxCast::Cast(const Vector3& direction, const Quaternion& orientation,
                        LayerMask targetLayerMask, TriggerHits triggerHits,
                        IKVRColliderFilter* filter, const Vector3&, bool) {
    return Run(origin, direction, orientation, nullptr, targetLayerMask, triggerHits, filter);
}
bool mvKVRBoxCast::Cast(const Vector3& direction, const Quaternion& orientation,
                        const TagList& ignoreTags, LayerMask targetLayerMask,
                        TriggerHits triggerHits, IKVRColliderFilter* filter, const Vector3&, bool) {
    return Run(origin, direction, orientation, &ignoreTags, targetLayerMask, triggerHits, filter);
}

// ---- capsule ----

bool mvKVRCapsuleCast::Run(const Vector3& start1, const Vector3& start2, const Vector3& direction,
                           const TagList* ignoreTags, LayerMask mask, TriggerHits triggerHits,
                           IKVRColliderFilter* filter) {
    if (!useCast) {
        ReportOff();
        return false;
    }
    // Both end points move by the same vector, so the capsule keeps its length and tilt.
    const Vector3 back = direction * backOff;
    const int count = Physics::CapsuleCastNonAlloc(start1 - back, start2 - back, radius, direction,
                                                   hits, Reach(maxDistance), mask, triggerHits);
    // Only the radius is added; the spacing between the end points is not part of the distance.
    Report(count, ignoreTags, filter, radius);
    return isDetected;
}

// Each end point is converted separately, so the capsule's axis follows the transform's rotation.
bool mvKVRCapsuleCast::Cast(const Transform* transform, const Vector3& direction,
                            LayerMask targetLayerMask, TriggerHits triggerHits,
                            IKVRColliderFilter* filter, bool) {
    return Run(WorldPoint(transform, origin1), WorldPoint(transform, origin2), direction, nullptr,
               targetLayerMask, triggerHits, filter);
}
bool mvKVRCapsuleCast::Cast(const Transform* transform, const Vector3& direction,
                            const TagList& ignoreTags, LayerMask targetLayerMask,
                            TriggerHits triggerHits, IKVRColliderFilter* filter, bool) {
    return Run(WorldPoint(transform, origin1), WorldPoint(transform, origin2), direction,
               &ignoreTags, targetLayerMask, triggerHits, filter);
}
bool mvKVRCapsuleCast::Cast(const Vector3& direction, LayerMask targetLayerMask,
                            TriggerHits triggerHits, IKVRColliderFilter* filter, bool) {
    return Run(origin1, origin2, direction, nullptr, targetLayerMask, triggerHits, filter);
}
bool mvKVRCapsuleCast::Cast(const Vector3& direction, const TagList& ignoreTags,
                            LayerMask targetLayerMask, TriggerHits triggerHits,
                            IKVRColliderFilter* filter, bool) {
    return Run(origin1, origin2, direction, &ignoreTags, targetLayerMask, triggerHits, filter);
}

// ---- overlap ----

mvKVROverlapSphere::mvKVROverlapSphere(const Vector3& origin, float radius, int resultCount)
    : origin(origin), radius(radius), results_(std::max(0, resultCount)) {}

// The base knows nothing of resultList, so it is emptied here as well.
void mvKVROverlapSphere::ClearResult() {
    mvKVRCast::ClearResult();
    resultList.clear();
}

bool mvKVROverlapSphere::Run(const Vector3& center, const TagList* ignoreTags, LayerMask mask,
                             TriggerHits triggerHits, IKVRColliderFilter* filter) {
    distance = 0.0f;  // an overlap has no distance
    if (!useCast) {
        ReportOff();
        return false;
    }
    // There is no direction and so no pull-back: the sphere is tested exactly at center. The size
    // of results_, set by the constructor with negative counts taken as 0, limits how many
    // colliders one overlap can deliver, and that limit applies before tags and filter are
    // checked.
    const int count = Physics::OverlapSphereNonAlloc(center, radius, results_, mask, triggerHits);
    const int kept = ignoreTags ? GetOverlaps(count, *ignoreTags, filter, results_, resultList)
                                : GetOverlaps(count, filter, results_, resultList);
    // Colliders that were all filtered out count as no detection. The hit field is not written by
    // overlaps; read resultList instead.
    isDetected = kept > 0;
    return isDetected;
}

bool mvKVROverlapSphere::Overlap(const Transform* transform, LayerMask targetLayerMask,
                                 TriggerHits triggerHits, IKVRColliderFilter* filter, bool) {
    return Run(WorldPoint(transform, origin), nullptr, targetLayerMask, triggerHits, filter);
}
bool mvKVROverlapSphere::Overlap(const Transform* transform, const TagList& ignoreTags,
                                 LayerMask targetLayerMask, TriggerHits triggerHits,
                                 IKVRColliderFilter* filter, bool) {
    return Run(WorldPoint(transform, origin), &ignoreTags, targetLayerMask, triggerHits, filter);
}
// Uses origin as a world position, like the casts without a transform.
bool mvKVROverlapSphere::Overlap(LayerMask targetLayerMask, TriggerHits triggerHits,
                                 IKVRColliderFilter* filter, bool) {
    return Run(origin, nullptr, targetLayerMask, triggerHits, filter);
}
bool mvKVROverlapSphere::Overlap(const TagList& ignoreTags, LayerMask targetLayerMask,
                                 TriggerHits triggerHits, IKVRColliderFilter* filter, bool) {
    return Run(origin, &ignoreTags, targetLayerMask, triggerHits, filter);
}

}  // namespace com::torvane::games
