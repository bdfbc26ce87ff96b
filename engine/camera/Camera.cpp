/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. Screen
 * conversions go through the viewport ones, which scale by the half extents of the view and the
 * camera's position and rotation. Rays are built from the same conversions, so picking agrees with
 * projection. Nothing is cached: each call reads the current transform, projection settings and
 * render size.
 */
#include "engine/camera/Camera.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/system/Screen.h"
#include "engine/ui/LiveList.h"
#include "engine/ui/Texture.h"

namespace {

engine::detail::LiveList<Camera>& Enabled() {
    static engine::detail::LiveList<Camera> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    for (Camera* c : Enabled().Items()) {
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled().Items()) {
        if (c->isActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

void Camera::OnEnable() {
    Enabled().Add(this);
}

void Camera::OnDisable() {
    Enabled().Remove(this);
}

Texture* Camera::targetTexture() const {
    return targetTexture_.get();
}
void Camera::targetTexture(Texture* texture) {
    targetTexture_ = texture;
}

int Camera::pixelWidth() const {
    if (Texture* t = targetTexture()) return t->width();
    return Screen::width();
}

int Camera::pixelHeight() const {
    if (Texture* t = targetTexture()) return t->height();
    return Screen::height();
}

float Camera::aspect() const {
    int h = pixelHeight();
    // A render height of 0 gives a square view instead of a division by zero.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

// The view's half extents at depth 1 (perspective) or in world units (orthographic).
static Vector2 HalfExtents(const Camera& cam) {
    // The tangent of half the vertical angle is the half height at depth 1: 60 degrees gives about
    // 0.577, and at an aspect of 2 a half width of about 1.155.
    float halfHeight = cam.orthographic()
                           ? cam.orthographicSize()
                           : MathUtil::Tan(cam.fieldOfView() * 0.5f * MathUtil::Deg2Rad);
    return {halfHeight * cam.aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    Transform* t = transform();
    Vector3 local = Quaternion::Inverse(t->rotation()) * (position - t->position());
    Vector2 half = HalfExtents(*this);
    float depth = local.z;
    // Perspective shrinks offsets by depth: at 60 degrees, a point 5.77 up at depth 10 scales to
    // 0.577 and lands on the top edge, y = 1. Depth 0 puts x and y at the centre, 0.5. Behind the
    // camera the negative depth mirrors x and y, so callers must check the returned z.
    float scale = orthographic_ ? 1.0f : (depth != 0.0f ? 1.0f / depth : 0.0f);
    float nx = half.x != 0.0f ? local.x * scale / half.x : 0.0f;
    float ny = half.y != 0.0f ? local.y * scale / half.y : 0.0f;
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, depth};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    Transform* t = transform();
    Vector2 half = HalfExtents(*this);
    // Undoes the division by depth, so in perspective a z of 0 gives the camera's own position
    // whatever x and y are.
    float scale = orthographic_ ? 1.0f : position.z;
    Vector3 local{(position.x * 2.0f - 1.0f) * half.x * scale,
                  (position.y * 2.0f - 1.0f) * half.y * scale, position.z};
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    Vector3 v = WorldToViewportPoint(position);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    return ViewportToWorldPoint(
        {w > 0.0f ? position.x / w : 0.0f, h > 0.0f ? position.y / h : 0.0f, position.z});
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    // The ray starts on the near plane, not at the camera; the z passed in is ignored.
    Vector3 onNear = ViewportToWorldPoint({position.x, position.y, nearClipPlane_});
    // Orthographic rays all run parallel to the view, while perspective ones fan out from the
    // camera's position. Ray normalizes the difference.
    Vector3 direction = orthographic_ ? transform()->forward() : onNear - transform()->position();
    return Ray(onNear, direction);
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    return ViewportPointToRay(
        {w > 0.0f ? position.x / w : 0.0f, h > 0.0f ? position.y / h : 0.0f, 0.0f});
}
