// Camera: the view of the scene (state only; nothing is drawn): projection settings, the
// main-camera lookup and conversions between world, viewport and screen points. Screen points
// are pixels from the bottom-left; their z is the depth in front of the camera. Depends on
// the object model, math, Screen and Texture.
#pragma once

#include <vector>

#include "engine/camera/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

class Texture;

class Camera final : public Behaviour {
public:
    // The first enabled camera on an active object tagged "MainCamera", or none.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    // Vertical field of view in degrees (perspective).
    float fieldOfView() const { return fieldOfView_; }
    void fieldOfView(float value) { fieldOfView_ = value; }
    float nearClipPlane() const { return nearClipPlane_; }
    void nearClipPlane(float value) { nearClipPlane_ = value; }
    float farClipPlane() const { return farClipPlane_; }
    void farClipPlane(float value) { farClipPlane_ = value; }
    bool orthographic() const { return orthographic_; }
    void orthographic(bool value) { orthographic_ = value; }
    // Half the view's height in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void orthographicSize(float value) { orthographicSize_ = value; }
    // Cameras of higher depth draw over those of lower depth.
    float depth() const { return depth_; }
    void depth(float value) { depth_ = value; }
    // The texture it renders into instead of the screen; none for the screen.
    Texture* targetTexture() const;
    void targetTexture(Texture* texture);

    // The size it renders at: its target texture's, else the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& position) const;
    // `position.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    // Viewport points run from (0, 0) bottom-left to (1, 1) top-right.
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vector3& position) const;
    Ray ViewportPointToRay(const Vector3& position) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    Ref<Texture> targetTexture_;
};
