/*
 * Each late update puts the camera above its target, pitched 90 degrees down; without
 * rotateWithTarget the yaw stays 0.
 */
#include "packages/minimap/MinimapCamera.h"

#include "engine/math/Quaternion.h"
#include "engine/runtime/Transform.h"

void MinimapCamera::LateUpdate() {
    Transform* t = target.get();
    if (!t) return;
    float yaw = rotateWithTarget ? t->eulerAngles().y : 0.0f;
    transform()->SetPositionAndRotation(t->position() + Vector3::up * height,
                                        Quaternion::Euler(90.0f, yaw, 0.0f));
}
