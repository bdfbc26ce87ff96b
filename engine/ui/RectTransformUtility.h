// Conversions between screen points and UI rectangles. The camera is the canvas's event
// camera: none for overlay canvases, whose world space is screen pixels. Depends on
// RectTransform, Camera and math.
#pragma once

#include "engine/camera/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The point of the rectangle's plane under the screen point, in the rectangle's local
    // space. False when the ray misses the plane (parallel, or behind the camera).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* cam = nullptr);
    // Without a camera the world point's x and y.
    static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint);
    // Without a camera a ray into the screen from the screen point.
    static Ray ScreenPointToRay(const Camera* cam, Vector2 screenPoint);
};
