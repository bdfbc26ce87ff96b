// CameraFollow: takes the camera to a pose behind a target and keeps it there; Cancel(time)
// eases the camera back to where it was before the follow began over `time` seconds of scaled
// time, then lets go. Depends on engine/runtime.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class CameraFollow final : public ScriptComponent {
public:
    Ref<Transform> target;
    Vector3 offset{0.0f, 2.0f, -6.0f};     // camera position in the target's space
    Vector3 lookOffset{0.0f, 1.0f, 0.0f};  // the point looked at, in the target's space

    // Starts following `target` (or the set target). The camera's pose at the start of a
    // follow is where a cancel brings it back. False, with a warning, without a target.
    bool Follow();
    bool Follow(Transform* newTarget);
    // Ends the follow: the camera moves back to its pose from before the follow over `time`
    // seconds (at once for 0 or less). Nothing happens while not following.
    void Cancel(float time);

    bool isFollowing() const { return state_ == State::Following; }
    bool isCancelling() const { return state_ == State::Cancelling; }

    void LateUpdate() override;

private:
    enum class State { Idle, Following, Cancelling };
    void PlaceAtTarget(Transform* t);
    void GoHome(float t);

    State state_ = State::Idle;
    Vector3 homePosition_, fromPosition_;
    Quaternion homeRotation_, fromRotation_;
    float cancelDuration_ = 0.0f;
    float cancelElapsed_ = 0.0f;
};
