/*
 * Each late update places the camera at the target's position plus a rotated offset, with the
 * target's rotation; without a target the pose stays.
 */
#include "packages/camera/ShoulderCamera.h"

#include "engine/runtime/Transform.h"

Vector3 ShoulderCamera::CurrentOffset() const {
    Vector3 offset = input_.aiming ? aimOffset : shoulderOffset;
    // Height and depth are the same on both sides.
    if (input_.leftSide) offset.x = -offset.x;
    return offset;
}

void ShoulderCamera::LateUpdate() {
    Transform* t = target.get();
    if (!t) return;
    transform()->SetPositionAndRotation(t->position() + t->rotation() * CurrentOffset(),
                                        t->rotation());
}
