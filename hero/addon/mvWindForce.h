// The add-on's radial wind: mvWindForce pushes the nearby objects that carry an
// mvWindForceTarget away from its position, horizontally, once or at a fixed interval, and
// shows a ground or an air effect. Depends on packages/tpc (base component), engine/physics
// and engine/fx (renderer bounds).
#pragma once

#include <vector>

#include "engine/fx/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "packages/tpc/TpcBehaviour.h"

namespace com::torvane::games {

enum class mvWindStormApplyTarget { CenterOfMass = 0, Pivot = 1, RendererBoundsCenter = 2 };

// Marks an object the wind may push, and where the push aims.
class mvWindForceTarget : public tpc::TpcBehaviour {
public:
    mvWindStormApplyTarget windStormApplyTarget = mvWindStormApplyTarget::CenterOfMass;

    // The rigid body on this object and the first renderer on it or its children, found when
    // it starts (or on first use, when asked before that).
    Rigidbody* rigidbody() const;
    Renderer* renderer() const;
    // The rigid body's world centre of mass, the object's position or its renderer's bounds
    // centre, by windStormApplyTarget; the object's position when that part is missing.
    Vector3 Position() const;

    void Start() override;

private:
    void Find() const;

    mutable bool found_ = false;
    mutable Ref<Rigidbody> rigidbody_;
    mutable Ref<Renderer> renderer_;
};

class mvWindForce : public tpc::TpcBehaviour {
public:
    // When false only the effect is shown.
    bool usePhysicalForce = true;
    float forceRadius = 2.0f;
    // At most this many targets per push (none at 0 or less).
    int maxForceTargets = 10;
    float force = 300.0f;
    // Seconds of scaled time between the pushes of a continuous wind.
    float continuousForceDelay = 1.0f;
    LayerMask forceTargetLayerMaks = 1;
    // The targets of the last search that found colliders, in the order found.
    std::vector<Ref<mvWindForceTarget>> windTargets;
    // Only the first this many colliders of a search are considered.
    int colliderBufferSize = 20;
    Ref<GameObject> onGroundVfx;
    Ref<GameObject> onAirVfx;

    void Start() override;
    void OnDisable() override;

    // Shows the effect and, when there are targets, pushes them once at the base force.
    void StartOneTimeForce(bool fromGround);
    // Shows the effect and pushes after one frame and then every continuousForceDelay.
    void StartContinuousForce(bool fromGround);
    // Ends the repeated push and puts force and maxForceTargets back to their base values.
    void StopWindForce();

    void SetForceMultiplier(float multiplier);
    void ResetForce();
    // maxForceTargets becomes the whole part of maxForceTargets x multiplier.
    void SetMaxForceTargetsMultiplier(float multiplier);
    void ResetMaxForceTargets();

    // The search: fills windTargets from the colliders around the component (left as they
    // were when there are none) and reports whether it holds any target.
    bool FindTargets();
    // Pushes each live target with a rigid body away from the component, horizontally.
    void ApplyForce();

private:
    void TakeBaseValues();
    void ResetToBase();
    void ShowEffect(bool fromGround);
    Routine ContinuousForce();

    bool hasBase_ = false;
    float baseForce_ = 0.0f;
    int baseMaxForceTargets_ = 0;
    std::vector<Collider*> colliders_;
    Coroutine routine_;
};

}  // namespace com::torvane::games
