// SimpleMeleeAI: a walking melee character driven by a navigation agent: it walks its waypoint
// area, chases a current target that comes near and hits it at arm's length; it has health and
// raises the death event with its object. AIBehaviourController pauses and resumes it.
// Depends on HealthController, WaypointArea and engine/nav.
#pragma once

#include "engine/nav/NavMeshAgent.h"
#include "packages/tpc/HealthController.h"
#include "packages/tpc/WaypointArea.h"

namespace tpc {

// The AI's behaviour switch: while stopped the AI stands still and decides nothing.
class AIBehaviourController : public TpcBehaviour {
public:
    bool isStopped() const { return stopped_; }
    virtual void StopBehaviour() { stopped_ = true; }
    virtual void StartBehaviour() { stopped_ = false; }

private:
    bool stopped_ = false;
};

class SimpleMeleeAI : public HealthController {
public:
    Ref<WaypointArea> pathArea;
    float walkSpeed = 1.5f;
    float chaseSpeed = 3.5f;
    float chaseDistance = 8.0f;
    float attackDistance = 1.2f;
    int attackDamage = 10;
    float attackInterval = 1.5f;
    float waypointReachedDistance = 0.5f;

    Transform* currentTarget() const { return currentTarget_; }
    virtual void SetCurrentTarget(Transform* target);
    void RemoveCurrentTarget() { SetCurrentTarget(nullptr); }
    int currentWaypoint() const { return waypoint_; }
    NavMeshAgent* agent() const { return agent_; }

    // Warps the agent onto the walkable ground where the AI was spawned (re-enabled agents
    // place themselves).
    void Start() override;
    // Every frame: nothing but standing while dead or stopped; else Chase when a living target
    // is within chaseDistance, otherwise Patrol.
    void Update() override;
    virtual void Patrol();
    virtual void Chase();
    virtual void Attack();
    void ResetHealth(float health) override;
    using HealthController::ResetHealth;

protected:
    void Die() override;
    bool TargetInReach() const;

    Ref<NavMeshAgent> agent_;
    Ref<AIBehaviourController> behaviour_;
    Ref<Transform> currentTarget_;
    int waypoint_ = -1;
    float nextAttack_ = 0.0f;
    float nextRepath_ = 0.0f;
};

}  // namespace tpc
