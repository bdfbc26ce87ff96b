/*
 * Keeps yaw, pitch and a named state between frames and turns them into a position and rotation in
 * LateUpdate. RotateCamera and ChangeState move nothing themselves; they change values that
 * CameraMovement reads at its next run. snap_ makes that one run skip the smoothing and is then
 * cleared.
 */
#include "packages/tpc/ThirdPersonCamera.h"

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"

namespace tpc {

const CameraState& ThirdPersonCamera::currentState() const {
    // Stands in when the list is empty or the index is outside it; static, so the returned
    // reference stays valid.
    static const CameraState kFallback;
    if (state_ < 0 || state_ >= static_cast<int>(states.size())) return kFallback;
    return states[state_];
}

bool ThirdPersonCamera::isFollowing() const {
    return !cancelled_ || (resumeAt_ >= 0.0f && Time::time() >= resumeAt_);
}

void ThirdPersonCamera::SetMainTarget(Transform* target) {
    mainTarget = target;
    if (target) mouseX_ = target->eulerAngles().y;
    snap_ = true;
}

void ThirdPersonCamera::SetLockTarget(Transform* target) {
    lockTarget = target;
}
void ThirdPersonCamera::RemoveLockTarget() {
    lockTarget = nullptr;
}

void ThirdPersonCamera::ChangeState(const std::string& stateName, bool immediate) {
    for (int i = 0; i < static_cast<int>(states.size()); ++i) {
        if (states[i].name != stateName) continue;
        if (immediate) snap_ = true;
        state_ = i;
        return;
    }
    if (stateName == missing_) return;
    missing_ = stateName;
    Debug::LogWarning("Camera state \"{}\" not found; keeping \"{}\"", stateName,
                      currentState().name);
}

void ThirdPersonCamera::RotateCamera(float x, float y) {
    const CameraState& s = currentState();
    mouseX_ += x * s.xMouseSensitivity;
    // With a pitch of 79, y of -1 and a sensitivity of 3 the sum is 82, held at the default limit
    // of 80.
    mouseY_ = MathUtil::Clamp(mouseY_ - y * s.yMouseSensitivity, s.yMinLimit, s.yMaxLimit);
}

void ThirdPersonCamera::CancelFollow(float time) {
    cancelled_ = true;
    // -1 marks a cancel without an end, which isFollowing does not let run out.
    resumeAt_ = time > 0.0f ? Time::time() + time : -1.0f;
}

void ThirdPersonCamera::Follow() {
    cancelled_ = false;
    resumeAt_ = -1.0f;
}

void ThirdPersonCamera::LateUpdate() {
    if (cancelled_ && isFollowing()) Follow();
    if (!mainTarget || !isFollowing()) return;
    CameraMovement();
}

void ThirdPersonCamera::CameraMovement() {
    const CameraState& s = currentState();
    const Vector3 look = mainTarget->position() + Vector3::up * s.height;
    if (lockTarget) {
        const Vector3 d = lockTarget->position() - look;
        if (Vector3{d.x, 0.0f, d.z}.sqrMagnitude() > 1e-6f)
            mouseX_ = Quaternion::LookRotation(Vector3{d.x, 0.0f, d.z}).eulerAngles().y;
    }
    const Quaternion rot = Quaternion::Euler(mouseY_, mouseX_, 0.0f);
    const Vector3 desired = look + rot * Vector3{s.right, 0.0f, s.forward};
    // A smooth of 10 and a 0.02 s frame cover 0.2 of the remaining way; the clamp keeps a long
    // frame from overshooting.
    const float t = snap_ ? 1.0f : MathUtil::Clamp01(s.smooth * Time::deltaTime());
    snap_ = false;
    transform()->position(Vector3::Lerp(transform()->position(), desired, t));
    // Taken after the move, so the rig looks from where it now stands.
    const Vector3 aim = (lockTarget ? lockTarget->position() : look) - transform()->position();
    if (aim.sqrMagnitude() > 1e-6f) transform()->rotation(Quaternion::LookRotation(aim));
}

}  // namespace tpc
