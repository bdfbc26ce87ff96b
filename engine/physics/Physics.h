// Physics: the scene's physics settings (gravity, layer collision matrix, whether queries hit
// triggers) and every query: ray, line, sphere, capsule and box casts and sphere and box
// overlaps, each with a layer mask and a trigger mode. Depends on the math types, LayerMask and
// RaycastHit; the simulation lives in engine/physics/PhysicsSystem.
//
// Queries see colliders where the last fixed step (or SyncTransforms) put them. Rays never hit
// a collider they start inside. The single-hit casts skip colliders the swept shape overlaps at
// its start; the All and NonAlloc forms report those at distance 0 with a zero point and the
// normal against the direction. All forms return hits nearest first (ties: the collider enabled
// first); NonAlloc forms keep the nearest that fit into the caller's buffer.
#pragma once

#include <span>
#include <vector>

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

class Collider;

// Whether a query hits trigger colliders: the global setting, never, or always.
enum class TriggerHits { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = -1;

    // (0, -9.81, 0) at first.
    static Vector3 gravity();
    static void gravity(const Vector3& value);
    // The default of queries with TriggerHits::UseGlobal (true at first).
    static bool queriesHitTriggers();
    static void queriesHitTriggers(bool value);
    // The collision matrix: colliders on two ignored layers neither collide nor trigger.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Applies transform changes made since the last fixed step to the colliders and bodies.
    static void SyncTransforms();

    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = MathUtil::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        TriggerHits q = TriggerHits::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = MathUtil::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        TriggerHits q = TriggerHits::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = MathUtil::Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              TriggerHits q = TriggerHits::UseGlobal);
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                               std::span<RaycastHit> results,
                               float maxDistance = MathUtil::Infinity,
                               int layerMask = DefaultRaycastLayers,
                               TriggerHits q = TriggerHits::UseGlobal);

    // A ray from start to end.
    static bool Linecast(const Vector3& start, const Vector3& end,
                         int layerMask = DefaultRaycastLayers,
                         TriggerHits q = TriggerHits::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo,
                         int layerMask = DefaultRaycastLayers,
                         TriggerHits q = TriggerHits::UseGlobal);

    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                           RaycastHit& hitInfo, float maxDistance = MathUtil::Infinity,
                           int layerMask = DefaultRaycastLayers,
                           TriggerHits q = TriggerHits::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius,
                                                 const Vector3& direction,
                                                 float maxDistance = MathUtil::Infinity,
                                                 int layerMask = DefaultRaycastLayers,
                                                 TriggerHits q = TriggerHits::UseGlobal);
    static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                  std::span<RaycastHit> results,
                                  float maxDistance = MathUtil::Infinity,
                                  int layerMask = DefaultRaycastLayers,
                                  TriggerHits q = TriggerHits::UseGlobal);

    // A capsule whose cap centres are point1 and point2.
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                            const Vector3& direction, float maxDistance = MathUtil::Infinity,
                            int layerMask = DefaultRaycastLayers,
                            TriggerHits q = TriggerHits::UseGlobal);
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                            const Vector3& direction, RaycastHit& hitInfo,
                            float maxDistance = MathUtil::Infinity,
                            int layerMask = DefaultRaycastLayers,
                            TriggerHits q = TriggerHits::UseGlobal);
    static std::vector<RaycastHit> CapsuleCastAll(const Vector3& point1, const Vector3& point2,
                                                  float radius, const Vector3& direction,
                                                  float maxDistance = MathUtil::Infinity,
                                                  int layerMask = DefaultRaycastLayers,
                                                  TriggerHits q = TriggerHits::UseGlobal);
    static int CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius,
                                   const Vector3& direction, std::span<RaycastHit> results,
                                   float maxDistance = MathUtil::Infinity,
                                   int layerMask = DefaultRaycastLayers,
                                   TriggerHits q = TriggerHits::UseGlobal);

    // A box of the given half size (zero extents allowed), turned by orientation.
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        const Quaternion& orientation = Quaternion::identity,
                        float maxDistance = MathUtil::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        TriggerHits q = TriggerHits::UseGlobal);
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        RaycastHit& hitInfo, const Quaternion& orientation = Quaternion::identity,
                        float maxDistance = MathUtil::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        TriggerHits q = TriggerHits::UseGlobal);
    static std::vector<RaycastHit> BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                              const Vector3& direction,
                                              const Quaternion& orientation = Quaternion::identity,
                                              float maxDistance = MathUtil::Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              TriggerHits q = TriggerHits::UseGlobal);
    static int BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents,
                               const Vector3& direction, std::span<RaycastHit> results,
                               const Quaternion& orientation = Quaternion::identity,
                               float maxDistance = MathUtil::Infinity,
                               int layerMask = DefaultRaycastLayers,
                               TriggerHits q = TriggerHits::UseGlobal);

    // Colliders overlapping or touching the sphere or box, in the order they were enabled;
    // NonAlloc keeps the first that fit.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                                int layerMask = AllLayers,
                                                TriggerHits q = TriggerHits::UseGlobal);
    static int OverlapSphereNonAlloc(const Vector3& position, float radius,
                                     std::span<Collider*> results, int layerMask = AllLayers,
                                     TriggerHits q = TriggerHits::UseGlobal);
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::identity,
                                             int layerMask = AllLayers,
                                             TriggerHits q = TriggerHits::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius,
                            int layerMask = DefaultRaycastLayers,
                            TriggerHits q = TriggerHits::UseGlobal);
};
