/*
 * Chooses the target the camera locks on to. NextTarget and PreviousTarget only record a request
 * in input_; LateUpdate carries it out through Cycled and clears it, and CurrentTarget and
 * TargetDirection read the result.
 */
#include "packages/camera/LockOnCamera.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace {

bool Usable(const LockOnTarget* t) {
    return t && t->isActiveAndEnabled();
}

}  // namespace

void LockOnCamera::NextTarget() {
    input_.cycleIndex += 1;
    input_.forceCycle = true;
}

void LockOnCamera::PreviousTarget() {
    input_.cycleIndex -= 1;
    input_.forceCycle = true;
}

LockOnTarget* LockOnCamera::CurrentTarget() const {
    // A usable follow target wins even while lock-on is off.
    if (Usable(followTarget_.get())) return followTarget_.get();
    return input_.lockOn && Usable(cycled_.get()) ? cycled_.get() : nullptr;
}

Vector3 LockOnCamera::TargetDirection() const {
    LockOnTarget* t = CurrentTarget();
    return t ? (t->Position() - transform()->position()).normalized() : Vector3::zero;
}

LockOnTarget* LockOnCamera::Cycled(int index) const {
    Vector3 here = transform()->position();
    std::vector<LockOnTarget*> candidates;
    for (LockOnTarget* t : LockOnTarget::All())
        if (Usable(t) && Vector3::Distance(here, t->Position()) <= maxDistance)
            candidates.push_back(t);
    if (candidates.empty()) return nullptr;
    std::stable_sort(candidates.begin(), candidates.end(), [&](LockOnTarget* a, LockOnTarget* b) {
        return Vector3::Distance(here, a->Position()) < Vector3::Distance(here, b->Position());
    });
    int n = static_cast<int>(candidates.size());
    // Wraps both ways, since % keeps the sign: with 3 candidates index -1 gives 2, the farthest,
    // and index 4 gives 1.
    return candidates[((index % n) + n) % n];
}

void LockOnCamera::LateUpdate() {
    if (!input_.lockOn) {
        cycled_ = nullptr;
    } else if (input_.forceCycle || !Usable(cycled_.get())) {
        cycled_ = Cycled(input_.cycleIndex);
    }
    input_.forceCycle = false;
}
