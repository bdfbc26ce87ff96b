/*
 * Turns a destination into a list of corners and walks the agent along it. SetDestination snaps
 * the target to the walkable surface and asks the grid for a path; Tick then uses up the corners
 * from the front, so an empty list means no path. Both need the agent on the surface and try Place
 * first when it is not. Enabling registers the agent with NavSystem for ticking, while disabling
 * or destroying it takes it out.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"
#include "engine/runtime/Transform.h"
#include "engine/system/Debug.h"

using engine::detail::NavSystem;

namespace {
// How far from the walkable surface a destination may lie and still be taken.
constexpr float kDestinationReach = 5.0f;

// NaN and infinity become 0 just as negative values do; std::max alone would let infinity through.
float NonNegative(float value) {
    return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f;
}
}  // namespace

NavMeshAgent::~NavMeshAgent() {
    // Existing, unlike Get, does not create a system just to remove an agent from it.
    if (auto* s = NavSystem::Existing()) s->Remove(this);
}

void NavMeshAgent::speed(float value) {
    speed_ = NonNegative(value);
}
void NavMeshAgent::acceleration(float value) {
    acceleration_ = NonNegative(value);
}
void NavMeshAgent::angularSpeed(float value) {
    angularSpeed_ = NonNegative(value);
}
void NavMeshAgent::stoppingDistance(float value) {
    stoppingDistance_ = NonNegative(value);
}

void NavMeshAgent::OnEnable() {
    NavSystem::Get().Add(this);
    Place();
}

void NavMeshAgent::OnDisable() {
    if (auto* s = NavSystem::Existing()) s->Remove(this);
    corners_.clear();
    velocity_ = Vector3{};
    onMesh_ = false;
}

bool NavMeshAgent::Place() {
    const NavMeshBuildSettings settings = NavMesh::buildSettings();
    NavMeshHit hit;
    // The larger of the agent's height and two cells; with the default settings max(1.8, 1.0) =
    // 1.8.
    float reach = std::max(settings.agentHeight, 2.0f * settings.cellSize);
    onMesh_ = NavMesh::SamplePosition(transform()->position(), hit, reach, NavMesh::AllAreas);
    if (onMesh_) transform()->position(hit.position);
    return onMesh_;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled() || (!onMesh_ && !Place())) {
        Debug::LogError(
            "SetDestination can only be called on an active agent that has been placed on a "
            "NavMesh.");
        return false;
    }
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(target, hit, kDestinationReach, NavMesh::AllAreas)) {
        Debug::LogError("No walkable point near the destination ({}, {}, {}).", target.x, target.y,
                        target.z);
        return false;
    }
    // The search fills a local list, so a failed one leaves the previous path and destination in
    // force.
    std::vector<Vector3> corners;
    if (!NavSystem::Get().grid().FindPath(transform()->position(), hit.position, NavMesh::AllAreas,
                                          corners)) {
        return false;
    }
    corners.erase(corners.begin());  // where the agent stands
    corners_ = std::move(corners);
    destination_ = hit.position;
    return true;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMeshHit hit;
    const NavMeshBuildSettings settings = NavMesh::buildSettings();
    float reach = std::max(settings.agentHeight, 2.0f * settings.cellSize);
    if (!NavMesh::SamplePosition(position, hit, reach, NavMesh::AllAreas)) return false;
    transform()->position(hit.position);
    // The old corners led on from the old position, so they go together with the velocity.
    ResetPath();
    onMesh_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
    velocity_ = Vector3{};
}

float NavMeshAgent::remainingDistance() const {
    if (corners_.empty()) return 0.0f;
    // The corners hold only what is still ahead, so the first leg is measured from the agent
    // itself.
    float total = Vector3::Distance(transform()->position(), corners_.front());
    for (size_t i = 1; i < corners_.size(); ++i) {
        total += Vector3::Distance(corners_[i - 1], corners_[i]);
    }
    return total;
}

void NavMeshAgent::Tick(float dt) {
    // The negated test also turns away NaN; a dt of 0 would break the division that gives the
    // velocity.
    if (!(dt > 0.0f)) return;
    if (!onMesh_ && !Place()) return;
    if (corners_.empty() || isStopped_) {
        velocity_ = Vector3{};
        return;
    }
    Transform* t = transform();
    const Vector3 from = t->position();
    float remaining = remainingDistance();
    // Brake so as to stop at the stopping distance: v <= sqrt(2 a d).
    float braking = std::sqrt(2.0f * acceleration_ * std::max(0.0f, remaining - stoppingDistance_));
    // Speed changes by at most acceleration * dt towards the lower of the two limits. At
    // acceleration 8 with 0.25 left, braking is sqrt(2 * 8 * 0.25) = 2, which overrides a speed of
    // 3.5.
    float current =
        MathUtil::MoveTowards(velocity_.magnitude(), std::min(speed_, braking), acceleration_ * dt);
    float travel = current * dt;
    // The braking limit shrinks to zero near the goal, so the small tolerance ends the approach
    // instead of letting it creep.
    bool arrived = remaining - travel <= stoppingDistance_ + 1e-4f;
    if (arrived) travel = std::max(0.0f, remaining - stoppingDistance_);
    Vector3 pos = from;
    // One frame may pass several corners: with travel 0.5 and the next corner 0.2 away, the agent
    // reaches it and spends the other 0.3 on the following leg. A corner at zero distance takes
    // the first branch, which keeps the division safe from zero.
    while (travel > 0.0f && !corners_.empty()) {
        Vector3 d = corners_.front() - pos;
        float length = d.magnitude();
        if (length <= travel) {
            pos = corners_.front();
            travel -= length;
            corners_.erase(corners_.begin());
        } else {
            pos += d / length * travel;
            travel = 0.0f;
        }
    }
    // With a stopping distance above 0, corners can remain ahead on arrival; clearing them makes
    // hasPath false.
    if (arrived) corners_.clear();
    Vector3 moved = pos - from;
    velocity_ = arrived ? Vector3{} : moved / dt;
    // Height is left out so that a rise or drop does not tilt the agent, and the threshold below
    // keeps a near-zero direction out of LookRotation.
    Vector3 flat{moved.x, 0.0f, moved.z};
    if (flat.sqrMagnitude() > 1e-12f) {
        t->SetPositionAndRotation(
            pos, Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(flat),
                                           angularSpeed_ * dt));
    } else {
        t->position(pos);
    }
}
