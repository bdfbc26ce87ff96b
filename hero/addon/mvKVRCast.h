// The add-on's reusable physics queries: ray, sphere, box and capsule casts and a sphere
// overlap. Each is a plain object a component keeps as a field, configures once and runs every
// frame; it keeps its own result (detected, distance to the nearest accepted hit, the hit, or
// the overlapping colliders) in hit buffers made with it, so a query allocates nothing per call
// (only the overlap's list and the tag checks do). Hits can be dropped by tag and by a caller's
// collider filter. Depends on engine/physics.
//
// The hit records hold the engine's collider pointers of the frame of the query; read them in
// that frame. The overlap's list holds references that read as none once a collider is gone.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/Ref.h"

class Collider;
class Transform;

namespace com::torvane::games {

// A caller's test on the colliders a query found: true rejects the collider.
class IKVRColliderFilter {
public:
    virtual ~IKVRColliderFilter() = default;
    virtual bool FilterCollider(Collider* collider) = 0;
};

using TagList = std::vector<std::string>;

class mvKVRCast {
public:
    static constexpr int kHitBufferSize = 8;
    // The reach used for an unlimited (non-finite) maxDistance: the engine's casts find
    // nothing over a non-finite distance.
    static constexpr float kUnlimitedReach = 10000.0f;

    // When false every query reports nothing.
    bool useCast = true;
    // The cast starts this far behind its origin, against the direction; the distance is
    // corrected by it.
    float backOff = 0.0f;
    bool isDetected = false;
    // From the origin to the nearest accepted hit, rounded to 2 decimals.
    float distance = 0.0f;
    RaycastHit hit;
    std::array<RaycastHit, kHitBufferSize> hits{};

    mvKVRCast() = default;
    explicit mvKVRCast(float backOff) : backOff(backOff) {}
    virtual ~mvKVRCast() = default;

    // Clears isDetected, distance and hit.
    virtual void ClearResult();
    // Of the first hitCount entries, drops those at distance 0 or less (a shape that started
    // inside the collider) and those the filter rejects; the nearest of the rest (the earliest
    // of equals) becomes `hit` (cleared first). Returns the number kept.
    virtual int GetClosestHit(int hitCount, IKVRColliderFilter* filter, std::span<RaycastHit> hits,
                              RaycastHit& hit);
    // The same, first dropping the entries whose collider's object has one of the tags.
    virtual int GetClosestHit(int hitCount, const TagList& ignoreTags, IKVRColliderFilter* filter,
                              std::span<RaycastHit> hits, RaycastHit& hit);
    // The first hitCount colliders, less those the filter rejects, into resultList (emptied
    // first). Returns the number kept.
    virtual int GetOverlaps(int hitCount, IKVRColliderFilter* filter,
                            std::span<Collider* const> results,
                            std::vector<Ref<Collider>>& resultList);
    // The same, first dropping the colliders whose object has one of the tags.
    virtual int GetOverlaps(int hitCount, const TagList& ignoreTags, IKVRColliderFilter* filter,
                            std::span<Collider* const> results,
                            std::vector<Ref<Collider>>& resultList);

protected:
    // `maxDistance`, or kUnlimitedReach when it is not finite.
    static float Reach(float maxDistance);
    // A world point: `local` in the transform's space, or `local` itself without a transform.
    static Vector3 WorldPoint(const Transform* transform, const Vector3& local);
    // After a cast of `count` hits into `hits`: keeps the closest accepted one and reports it,
    // its distance corrected by `shapeReach` (the radius of a swept sphere or capsule) and the
    // back-off.
    void Report(int count, const TagList* ignoreTags, IKVRColliderFilter* filter, float shapeReach);
    // The result of a query with useCast off: nothing detected, `hit` left as it was.
    void ReportOff();
    // The reported distance of a hit at `hitDistance` from the backed-off start.
    float Corrected(float hitDistance, float shapeReach) const;
};

class mvKVRRayCast : public mvKVRCast {
public:
    Vector3 origin;
    float maxDistance = 2.0f;

    mvKVRRayCast() = default;
    mvKVRRayCast(const Vector3& origin, float maxDistance)
        : origin(origin), maxDistance(maxDistance) {}
    mvKVRRayCast(const Vector3& origin, float maxDistance, float backOff)
        : mvKVRCast(backOff), origin(origin), maxDistance(maxDistance) {}

    // `origin` in the transform's local space.
    bool Cast(const Transform* transform, const Vector3& direction, LayerMask targetLayerMask,
              TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, bool debug = false);
    bool Cast(const Transform* transform, const Vector3& direction, const TagList& ignoreTags,
              LayerMask targetLayerMask, TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, bool debug = false);
    // `origin` as a world point.
    bool Cast(const Vector3& direction, LayerMask targetLayerMask,
              TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, bool debug = false);
    bool Cast(const Vector3& direction, const TagList& ignoreTags, LayerMask targetLayerMask,
              TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, bool debug = false);

private:
    bool Run(const Vector3& start, const Vector3& direction, const TagList* ignoreTags,
             LayerMask mask, TriggerHits triggerHits, IKVRColliderFilter* filter);
};

class mvKVRSphereCast : public mvKVRCast {
public:
    Vector3 origin;
    float radius = 0.1f;
    float maxDistance = 2.0f;

    mvKVRSphereCast() = default;
    mvKVRSphereCast(const Vector3& origin, float radius) : origin(origin), radius(radius) {}
    mvKVRSphereCast(const Vector3& origin, float radius, float backOff)
        : mvKVRCast(backOff), origin(origin), radius(radius) {}

    // The four query forms; drawing arguments have no effect.
    bool Cast(const Transform* transform, const Vector3& direction, LayerMask targetLayerMask,
              TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, bool debug = false, float drawDuration = 0.0f,
              bool depthTest = false);
    bool Cast(const Transform* transform, const Vector3& direction, const TagList& ignoreTags,
              LayerMask targetLayerMask, TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, bool debug = false, float drawDuration = 0.0f,
              bool depthTest = false);
    bool Cast(const Vector3& direction, LayerMask targetLayerMask,
              TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, bool debug = false, float drawDuration = 0.0f,
              bool depthTest = false);
    bool Cast(const Vector3& direction, const TagList& ignoreTags, LayerMask targetLayerMask,
              TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, bool debug = false, float drawDuration = 0.0f,
              bool depthTest = false);

    // One plain sphere cast against every layer (global trigger setting); detected when it
    // hits a collider whose tag is not ignored and whose object is on a target layer.
    bool CastOnly(const Transform* transform, const Vector3& direction, LayerMask targetLayerMask,
                  bool debug = false);
    bool CastOnly(const Transform* transform, const Vector3& direction, const TagList& ignoreTags,
                  LayerMask targetLayerMask, bool debug = false);
    // The same single cast against every layer but `exceptLayerMask`, ignoring triggers.
    bool CastOnlyExcept(const Transform* transform, const Vector3& direction,
                        LayerMask targetLayerMask, LayerMask exceptLayerMask, bool debug = false);
    bool CastOnlyExcept(const Transform* transform, const Vector3& direction,
                        const TagList& ignoreTags, LayerMask targetLayerMask,
                        LayerMask exceptLayerMask, bool debug = false);

private:
    bool Run(const Vector3& start, const Vector3& direction, const TagList* ignoreTags,
             LayerMask mask, TriggerHits triggerHits, IKVRColliderFilter* filter);
    bool RunSingle(const Transform* transform, const Vector3& direction, const TagList* ignoreTags,
                   LayerMask targetLayerMask, int castMask, TriggerHits triggerHits);
};

class mvKVRBoxCast : public mvKVRCast {
public:
    Vector3 origin;
    Vector3 halfExtents{1.0f, 0.1f, 0.0f};
    float maxDistance = 2.0f;

    mvKVRBoxCast() = default;
    mvKVRBoxCast(const Vector3& origin, const Vector3& halfExtents)
        : origin(origin), halfExtents(halfExtents) {}
    mvKVRBoxCast(const Vector3& origin, const Vector3& halfExtents, float backOff)
        : mvKVRCast(backOff), origin(origin), halfExtents(halfExtents) {}

    // The box is turned by `orientation`; `scale` and `debug` have no effect.
    bool Cast(const Transform* transform, const Vector3& direction, const Quaternion& orientation,
              LayerMask targetLayerMask, TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, const Vector3& scale = Vector3::one,
              bool debug = false);
    bool Cast(const Transform* transform, const Vector3& direction, const Quaternion& orientation,
              const TagList& ignoreTags, LayerMask targetLayerMask,
              TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, const Vector3& scale = Vector3::one,
              bool debug = false);
    bool Cast(const Vector3& direction, const Quaternion& orientation, LayerMask targetLayerMask,
              TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, const Vector3& scale = Vector3::one,
              bool debug = false);
    bool Cast(const Vector3& direction, const Quaternion& orientation, const TagList& ignoreTags,
              LayerMask targetLayerMask, TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, const Vector3& scale = Vector3::one,
              bool debug = false);

private:
    bool Run(const Vector3& start, const Vector3& direction, const Quaternion& orientation,
             const TagList* ignoreTags, LayerMask mask, TriggerHits triggerHits,
             IKVRColliderFilter* filter);
};

class mvKVRCapsuleCast : public mvKVRCast {
public:
    Vector3 origin1;
    Vector3 origin2;
    float radius = 0.1f;
    float maxDistance = 2.0f;

    mvKVRCapsuleCast() = default;
    mvKVRCapsuleCast(const Vector3& origin1, const Vector3& origin2, float radius)
        : origin1(origin1), origin2(origin2), radius(radius) {}
    mvKVRCapsuleCast(const Vector3& origin1, const Vector3& origin2, float radius, float backOff)
        : mvKVRCast(backOff), origin1(origin1), origin2(origin2), radius(radius) {}

    // Both end points in the transform's local space (or as world points without one).
    bool Cast(const Transform* transform, const Vector3& direction, LayerMask targetLayerMask,
              TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, bool debug = false);
    bool Cast(const Transform* transform, const Vector3& direction, const TagList& ignoreTags,
              LayerMask targetLayerMask, TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, bool debug = false);
    bool Cast(const Vector3& direction, LayerMask targetLayerMask,
              TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, bool debug = false);
    bool Cast(const Vector3& direction, const TagList& ignoreTags, LayerMask targetLayerMask,
              TriggerHits triggerHits = TriggerHits::UseGlobal,
              IKVRColliderFilter* filter = nullptr, bool debug = false);

private:
    bool Run(const Vector3& start1, const Vector3& start2, const Vector3& direction,
             const TagList* ignoreTags, LayerMask mask, TriggerHits triggerHits,
             IKVRColliderFilter* filter);
};

class mvKVROverlapSphere : public mvKVRCast {
public:
    Vector3 origin;
    float radius = 0.1f;
    std::vector<Ref<Collider>> resultList;

    mvKVROverlapSphere() : results_(kHitBufferSize) {}
    mvKVROverlapSphere(const Vector3& origin, float radius, int resultCount = kHitBufferSize);

    // Also empties resultList.
    void ClearResult() override;

    bool Overlap(const Transform* transform, LayerMask targetLayerMask,
                 TriggerHits triggerHits = TriggerHits::UseGlobal,
                 IKVRColliderFilter* filter = nullptr, bool debug = false);
    bool Overlap(const Transform* transform, const TagList& ignoreTags, LayerMask targetLayerMask,
                 TriggerHits triggerHits = TriggerHits::UseGlobal,
                 IKVRColliderFilter* filter = nullptr, bool debug = false);
    bool Overlap(LayerMask targetLayerMask, TriggerHits triggerHits = TriggerHits::UseGlobal,
                 IKVRColliderFilter* filter = nullptr, bool debug = false);
    bool Overlap(const TagList& ignoreTags, LayerMask targetLayerMask,
                 TriggerHits triggerHits = TriggerHits::UseGlobal,
                 IKVRColliderFilter* filter = nullptr, bool debug = false);

    // The size of the result buffer made with the query.
    int resultCount() const { return static_cast<int>(results_.size()); }

private:
    bool Run(const Vector3& center, const TagList* ignoreTags, LayerMask mask,
             TriggerHits triggerHits, IKVRColliderFilter* filter);
    std::vector<Collider*> results_;
};

// Gizmo drawing of the queries; the headless build draws nothing.
struct mvKVRCastExtension {
    static void DrawGizmos(const mvKVRRayCast&, const Transform* = nullptr) {}
    static void DrawGizmos(const mvKVRSphereCast&, const Transform* = nullptr) {}
    static void DrawGizmos(const mvKVRBoxCast&, const Transform* = nullptr) {}
    static void DrawGizmos(const mvKVRCapsuleCast&, const Transform* = nullptr) {}
    static void DrawGizmos(const mvKVROverlapSphere&, const Transform* = nullptr) {}
};

}  // namespace com::torvane::games
