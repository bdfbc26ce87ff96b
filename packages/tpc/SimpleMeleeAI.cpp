/*
 * Steers a navigation agent by choosing once a frame between Chase and Patrol, which set its speed
 * and goal and leave the walking to it. TargetInReach makes the choice and also guards Chase and
 * Attack, which use the target without testing it for null. Start must have found the agent first,
 * since Update does nothing without one.
 */
#include "packages/tpc/SimpleMeleeAI.h"

#include "engine/runtime/Time.h"

namespace tpc {

void SimpleMeleeAI::SetCurrentTarget(Transform* target) {
    currentTarget_ = target;
}

void SimpleMeleeAI::Start() {
    HealthController::Start();
    agent_ = gameObject()->GetComponent<NavMeshAgent>();
    behaviour_ = gameObject()->GetComponent<AIBehaviourController>();
    if (agent_) agent_->Warp(transform()->position());
}

bool SimpleMeleeAI::TargetInReach() const {
    if (!currentTarget_) return false;
    if (auto* h = currentTarget_->gameObject()->GetComponent<HealthController>())
        if (h->isDead()) return false;
    return Vector3::Distance(currentTarget_->position(), transform()->position()) <= chaseDistance;
}

void SimpleMeleeAI::Update() {
    if (!agent_) return;
    if (isDead_ || (behaviour_ && behaviour_->isStopped())) {
        agent_->isStopped(true);
        return;
    }
    agent_->isStopped(false);
    if (TargetInReach())
        Chase();
    else
        Patrol();
}

void SimpleMeleeAI::Patrol() {
    if (!pathArea || pathArea->Count() == 0) return;
    agent_->speed(walkSpeed);
    const bool arrived =
        waypoint_ >= 0 && Vector3::Distance(transform()->position(), agent_->destination()) <=
                              waypointReachedDistance;
    if (waypoint_ < 0 || arrived) {
        // waypoint_ starts at -1, so the first call picks index 0; with three waypoints the run is
        // 0, 1, 2, 0.
        waypoint_ = (waypoint_ + 1) % pathArea->Count();
    } else if (agent_->hasPath() || Time::time() < nextRepath_) {
        return;
    }
    // A goal the agent could not plan to is tried again once a second, not every frame.
    nextRepath_ = Time::time() + 1.0f;
    agent_->SetDestination(pathArea->RandomPointInside(waypoint_));
}

void SimpleMeleeAI::Chase() {
    agent_->speed(chaseSpeed);
    const Vector3 target = currentTarget_->position();
    if (Vector3::Distance(target, transform()->position()) <= attackDistance) {
        // Within reach of a blow the path is dropped, so the agent stops here instead of pushing
        // into the target.
        agent_->ResetPath();
        Vector3 d = target - transform()->position();
        d.y = 0.0f;
        // A target straight above or below leaves no flat direction to look along, so the facing
        // is kept.
        if (d.sqrMagnitude() > 1e-6f) transform()->rotation(Quaternion::LookRotation(d));
        Attack();
        return;
    }
    agent_->SetDestination(target);
}

void SimpleMeleeAI::Attack() {
    if (Time::time() < nextAttack_) return;
    // Set before the health lookup, so a target without health also uses up the interval.
    nextAttack_ = Time::time() + attackInterval;
    auto* h = currentTarget_->gameObject()->GetComponent<HealthController>();
    if (!h) return;
    Damage d;
    d.damageValue = attackDamage;
    d.hitPosition = currentTarget_->position() + Vector3::up;
    d.sender = transform();
    h->TakeDamage(d);
}

void SimpleMeleeAI::Die() {
    if (agent_) agent_->isStopped(true);
    HealthController::Die();
}

void SimpleMeleeAI::ResetHealth(float health) {
    HealthController::ResetHealth(health);
    if (agent_) agent_->isStopped(false);
}

}  // namespace tpc
