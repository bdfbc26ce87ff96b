/*
 * Moves the camera between three states: idle, following and easing home. Follow saves the local
 * pose and enters Following, LateUpdate then places the camera each frame, and Cancel or a lost
 * target leads through GoHome back to Idle.
 */
#include "packages/camera/CameraFollow.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/system/Debug.h"

bool CameraFollow::Follow(Transform* newTarget) {
    target = newTarget;
    return Follow();
}

bool CameraFollow::Follow() {
    if (!target.alive()) {
        Debug::LogWarning("CameraFollow: no target to follow");
        return false;
    }
    // A follow started during a cancel keeps the original home pose.
    if (state_ == State::Idle) {
        homePosition_ = transform()->localPosition();
        homeRotation_ = transform()->localRotation();
    }
    state_ = State::Following;
    PlaceAtTarget(target.get());
    return true;
}

void CameraFollow::Cancel(float time) {
    if (state_ != State::Following) return;
    fromPosition_ = transform()->localPosition();
    fromRotation_ = transform()->localRotation();
    cancelElapsed_ = 0.0f;
    // NaN and infinity count as 0. A duration of 0 or less goes home right here, so LateUpdate
    // never divides by it.
    cancelDuration_ = std::isfinite(time) ? time : 0.0f;
    state_ = State::Cancelling;
    if (cancelDuration_ <= 0.0f) GoHome(1.0f);
}

void CameraFollow::LateUpdate() {
    if (state_ == State::Following) {
        if (Transform* t = target.get()) {
            PlaceAtTarget(t);
        } else {
            Debug::LogWarning("CameraFollow: the follow target is gone; back to the start pose");
            state_ = State::Cancelling;
            // At 1 the result is the home pose alone, so the from-pose, not refreshed here, does
            // not matter.
            GoHome(1.0f);
        }
    } else if (state_ == State::Cancelling) {
        cancelElapsed_ += Time::deltaTime();
        // Frame times summed in float fall just short of the duration; a hair counts as done.
        float t = cancelElapsed_ / cancelDuration_;
        GoHome(t > 0.99999f ? 1.0f : t);
    }
}

void CameraFollow::PlaceAtTarget(Transform* t) {
    Vector3 position = t->TransformPoint(offset);
    // With the default offsets the view runs along (0, -1, 6) in the target's space. If both
    // points coincide there is no direction to look along, so the target's own rotation is used.
    Vector3 look = t->TransformPoint(lookOffset) - position;
    Quaternion rotation =
        look.sqrMagnitude() > 1e-10f ? Quaternion::LookRotation(look) : t->rotation();
    transform()->SetPositionAndRotation(position, rotation);
}

void CameraFollow::GoHome(float t) {
    t = MathUtil::Clamp01(t);
    transform()->localPosition(Vector3::Lerp(fromPosition_, homePosition_, t));
    transform()->localRotation(Quaternion::Slerp(fromRotation_, homeRotation_, t));
    if (t >= 1.0f) state_ = State::Idle;
}
