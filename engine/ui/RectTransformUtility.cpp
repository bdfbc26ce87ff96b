/*
 * Turns a screen point into a ray and meets it with the rectangle's plane, which is unbounded;
 * only RectangleContainsScreenPoint tests the edges. The local-point and containment queries build
 * on the world-point one, so they share its failure cases. On failure the output point is zero,
 * and a caller must check the result to tell that from a real hit.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/RectTransform.h"

Ray RectTransformUtility::ScreenPointToRay(const Camera* cam, Vector2 screenPoint) {
    if (cam) return cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    // Far enough in front of any overlay canvas for the ray to meet it.
    return Ray({screenPoint.x, screenPoint.y, -100000.0f}, Vector3::forward);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* cam,
                                                              Vector3& worldPoint) {
    worldPoint = Vector3::zero;
    if (!rect) return false;
    Vector3 planePoint = rect->position();  // brings the rectangles above it in step
    Vector3 normal = rect->transform()->rotation() * Vector3::back;
    Ray ray = ScreenPointToRay(cam, screenPoint);
    // The plane holds the points p with (p - planePoint) · normal = 0, so the distance is a
    // quotient of two dot products. For an unrotated overlay rectangle at z 0 they are -100000 and
    // -1, giving 100000.
    float denom = Vector3::Dot(ray.direction, normal);
    // A ray nearly parallel to the plane would divide by almost zero.
    if (std::fabs(denom) < 1e-8f) return false;
    float distance = Vector3::Dot(planePoint - ray.origin, normal) / denom;
    if (distance < 0.0f) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* cam,
                                                              Vector2& localPoint) {
    localPoint = Vector2::zero;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
    Vector3 local = rect->transform()->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        Vector2 screenPoint, const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    // Both sides are in the rectangle's local space, so rotation and scale are already accounted
    // for.
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint) {
    if (!cam) return {worldPoint.x, worldPoint.y};
    Vector3 s = cam->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}
