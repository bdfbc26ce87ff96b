/*
 * Applies the stored input record to yaw, pitch and distance, then places the camera around the
 * target's offset point. Without a target the angles and zoom still change; only the pose is left
 * alone.
 */
#include "packages/camera/OrbitCamera.h"

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Transform.h"

void OrbitCamera::SetAngles(float yaw, float pitch) {
    // Yaw wraps, so 370 becomes 10, while pitch stops at its limits.
    yaw_ = MathUtil::Repeat(yaw, 360.0f);
    pitch_ = MathUtil::Clamp(pitch, minPitch, maxPitch);
}

void OrbitCamera::LateUpdate() {
    Transform* t = target.get();
    if (input_.HasInput()) {
        float dy = input_.mouseInvertY ? -input_.cameraInput.y : input_.cameraInput.y;
        SetAngles(yaw_ + input_.cameraInput.x * rotationSpeed, pitch_ - dy * rotationSpeed);
    }
    // Comes after the turn, so the target's heading replaces the yaw while the new pitch stays.
    if (t && input_.forceTargetDirection && ForcedDirectionWanted())
        SetAngles(t->eulerAngles().y, pitch_);
    distance = MathUtil::Clamp(distance - input_.zoomInput * zoomSpeed, minDistance, maxDistance);
    // Turn and zoom are used once; the sampler writes a new record each frame.
    input_.cameraInput = {};
    input_.zoomInput = 0.0f;
    if (!t) return;
    Quaternion rotation = Quaternion::Euler(pitch_, yaw_, 0.0f);
    Vector3 focus = t->TransformPoint(targetOffset);
    transform()->SetPositionAndRotation(focus - rotation * Vector3::forward * distance, rotation);
}
