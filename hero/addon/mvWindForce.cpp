/*
 * Finds marked objects within a radius and pushes them outward along the ground plane. A push runs
 * FindTargets, which fills windTargets, and then ApplyForce, which reads it; a one-time push does
 * this directly and a continuous one from a coroutine. The multipliers change the live force and
 * maxForceTargets, while a saved base pair lets starting, stopping or resetting the wind undo
 * them.
 */
#include "hero/addon/mvWindForce.h"

#include <algorithm>
#include <climits>
#include <span>

#include "engine/physics/Physics.h"
#include "engine/runtime/Transform.h"

namespace com::torvane::games {

void mvWindForceTarget::Find() const {
    // Set even when nothing is found, so a missing part is not searched for on every call. A body
    // or renderer added later goes unnoticed unless Find runs again.
    found_ = true;
    rigidbody_ = GetComponent<Rigidbody>();
    renderer_ = GetComponentInChildren<Renderer>();
}

void mvWindForceTarget::Start() {
    Find();
}

Rigidbody* mvWindForceTarget::rigidbody() const {
    if (!found_) Find();
    return rigidbody_;
}

Renderer* mvWindForceTarget::renderer() const {
    if (!found_) Find();
    return renderer_;
}

Vector3 mvWindForceTarget::Position() const {
    switch (windStormApplyTarget) {
        case mvWindStormApplyTarget::CenterOfMass:
            if (Rigidbody* body = rigidbody()) return body->worldCenterOfMass();
            break;
        case mvWindStormApplyTarget::RendererBoundsCenter:
            if (Renderer* r = renderer()) return r->bounds().center;
            break;
        case mvWindStormApplyTarget::Pivot:
            break;
    }
    return transform()->position();
}

// Saves both values together, so resetting one before Start also fixes the base of the other.
// Start saves them again from the values then in force.
void mvWindForce::TakeBaseValues() {
    hasBase_ = true;
    baseForce_ = force;
    baseMaxForceTargets_ = maxForceTargets;
}

void mvWindForce::Start() {
    TakeBaseValues();
    if (onGroundVfx) onGroundVfx->SetActive(false);
    if (onAirVfx) onAirVfx->SetActive(false);
}

void mvWindForce::OnDisable() {
    StopWindForce();
}

void mvWindForce::ResetToBase() {
    // A push asked for before the component started keeps the values it has now as the base.
    if (!hasBase_) TakeBaseValues();
    force = baseForce_;
    maxForceTargets = baseMaxForceTargets_;
}

void mvWindForce::ShowEffect(bool fromGround) {
    if (GameObject* vfx = fromGround ? onGroundVfx.get() : onAirVfx.get()) vfx->SetActive(true);
}

bool mvWindForce::FindTargets() {
    // The buffer's length caps the search; a negative size becomes an empty buffer instead of a
    // huge unsigned one.
    colliders_.assign(static_cast<size_t>(std::max(colliderBufferSize, 0)), nullptr);
    const int count =
        Physics::OverlapSphereNonAlloc(transform()->position(), forceRadius,
                                       std::span<Collider*>(colliders_), forceTargetLayerMaks);
    if (count <= 0) return false;
    windTargets.clear();
    for (int i = 0; i < count; ++i) {
        // The limit counts targets, not colliders. An object with two colliders in range is listed
        // twice, takes two places and is pushed twice.
        if (static_cast<int>(windTargets.size()) >= maxForceTargets) break;
        if (auto* target = colliders_[i]->gameObject()->GetComponent<mvWindForceTarget>())
            windTargets.emplace_back(target);
    }
    return !windTargets.empty();
}

void mvWindForce::ApplyForce() {
    const Vector3 from = transform()->position();
    for (const Ref<mvWindForceTarget>& target : windTargets) {
        if (!target) continue;
        Rigidbody* body = target->rigidbody();
        if (!body) continue;
        // A target offset by (3, 2, 4) gives (0.6, 0, 0.8), and force 300 pushes it by (180, 0,
        // 240) at any distance. One straight above gives a zero direction and no push.
        const Vector3 direction =
            Vector3::ProjectOnPlane(target->Position() - from, Vector3::up).normalized();
        // Applied at the wind's position rather than the body's centre, so the push can also turn
        // the body.
        body->AddForceAtPosition(direction * force, from);
    }
}

void mvWindForce::StartOneTimeForce(bool fromGround) {
    ShowEffect(fromGround);
    // The search comes before the reset, so it uses the current maxForceTargets, while the push
    // uses the base force.
    if (!usePhysicalForce || !FindTargets()) return;
    ResetToBase();
    ApplyForce();
}

void mvWindForce::StartContinuousForce(bool fromGround) {
    ShowEffect(fromGround);
    if (!usePhysicalForce) return;
    // Reset once at the start, so multipliers set while the wind blows affect its later pushes.
    ResetToBase();
    // Ending the earlier loop keeps two from pushing at once.
    if (routine_) StopRoutine(routine_);
    routine_ = StartRoutine(ContinuousForce());
}

Routine mvWindForce::ContinuousForce() {
    co_await NextFrame{};
    for (;;) {
        // Searching again on each pass picks up objects that came into range and drops those that
        // left.
        if (FindTargets()) ApplyForce();
        co_await WaitForSeconds(continuousForceDelay);
    }
}

void mvWindForce::StopWindForce() {
    ResetToBase();
    if (routine_) StopRoutine(routine_);
    routine_ = {};
}

void mvWindForce::SetForceMultiplier(float multiplier) {
    // Works on the current force, so repeated calls compound: doubling 300 twice gives 1200 until
    // a reset.
    force *= multiplier;
}

void mvWindForce::ResetForce() {
    if (!hasBase_) TakeBaseValues();
    force = baseForce_;
}

void mvWindForce::SetMaxForceTargetsMultiplier(float multiplier) {
    // Whole part, held within int (a product out of range or not a number has no whole part).
    const double product = static_cast<double>(maxForceTargets) * multiplier;
    if (!(product == product)) {
        maxForceTargets = 0;
        return;
    }
    // Clamped before the cast, because converting a double outside int's range is undefined; 10 x
    // 0.25 = 2.5 becomes 2.
    maxForceTargets = static_cast<int>(
        std::clamp(product, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

void mvWindForce::ResetMaxForceTargets() {
    if (!hasBase_) TakeBaseValues();
    maxForceTargets = baseMaxForceTargets_;
}

}  // namespace com::torvane::games
