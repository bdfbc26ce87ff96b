// NavMeshAgent: moves its object along the walkable surface to a destination, around the
// cells static obstacles block, accelerating up to its speed, braking to stop at the stopping
// distance and turning towards where it goes. Depends on Behaviour and the navigation grid.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"

namespace engine::detail {
class NavSystem;
}

class NavMeshAgent final : public Behaviour {
public:
    ~NavMeshAgent() override;

    float speed() const { return speed_; }
    void speed(float value);
    float acceleration() const { return acceleration_; }
    void acceleration(float value);
    // Degrees per second.
    float angularSpeed() const { return angularSpeed_; }
    void angularSpeed(float value);
    float stoppingDistance() const { return stoppingDistance_; }
    void stoppingDistance(float value);
    // A stopped agent keeps its path but does not move along it.
    bool isStopped() const { return isStopped_; }
    void isStopped(bool value) { isStopped_ = value; }

    // Plans a path to the walkable point nearest to target (or as near as the walkable cells
    // lead). False, with an error line, when the agent is not enabled on the walkable surface
    // or no walkable point lies near the target.
    bool SetDestination(const Vector3& target);
    // Places the agent on the walkable point at (or near) position and drops its path.
    bool Warp(const Vector3& position);
    void ResetPath();

    bool hasPath() const { return !corners_.empty(); }
    Vector3 destination() const { return destination_; }
    // Along the path from where the agent stands to its end; 0 without a path.
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }
    bool isOnNavMesh() const { return onMesh_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class engine::detail::NavSystem;
    // Moves the agent by one frame of dt seconds.
    void Tick(float dt);
    bool Place();

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    bool isStopped_ = false;
    bool onMesh_ = false;
    Vector3 velocity_;
    Vector3 destination_;
    std::vector<Vector3> corners_;  // still ahead, the last one the destination
};
