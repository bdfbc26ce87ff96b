#include "hero/addon/mvThirdPersonCamera.h"

#include "engine/runtime/Object.h"

namespace com::torvane::games {

Ref<mvThirdPersonCamera>& mvThirdPersonCamera::Cached() {
    // A reference reads as none once its camera is destroyed, so a new scene or engine finds
    // its own camera again.
    static Ref<mvThirdPersonCamera> instance;
    return instance;
}

mvThirdPersonCamera* mvThirdPersonCamera::Instance() {
    Ref<mvThirdPersonCamera>& cached = Cached();
    if (!cached) cached = Object::FindObjectOfType<mvThirdPersonCamera>();
    return cached;
}

void mvSimpleFollowTopDown::LateUpdate() {
    if (!target) return;
    if (cameraZoomInput.useInput)
        height.now = height.Clamp(height.now - cameraZoomInput.GetAxis() * zoomSpeed);
    transform()->position(target->position() + Vector3::up * height.now);
}

}  // namespace com::torvane::games
