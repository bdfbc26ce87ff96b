/*
 * Function-local statics hold one camera and the component that supplied it; because only that
 * component's destruction clears both, another instance going away leaves the camera in place, and
 * a later Awake can fill the empty slot.
 */
#include "ads/library/native/NativeCamera.h"

#include "engine/camera/Camera.h"
#include "engine/runtime/GameObject.h"

namespace VQ_Library::NET::Native_custom {

namespace {
Ref<Camera>& Stored() {
    static Ref<Camera> cam;
    return cam;
}
Ref<NativeCamera>& Owner() {
    static Ref<NativeCamera> owner;
    return owner;
}
}  // namespace

Camera* NativeCamera::Cam() {
    return Stored().get();
}

bool NativeCamera::IsCamReady() {
    return Stored().alive();
}

void NativeCamera::Awake() {
    if (Stored()) return;
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    Stored() = camera;
    Owner() = this;
}

void NativeCamera::OnDestroy() {
    if (Owner().get() != this) return;
    Stored().reset();
    Owner().reset();
}

}  // namespace VQ_Library::NET::Native_custom
