// OrbitCamera: a free-form camera circling its target: the free-look record turns it (degrees
// per unit of camera input) and zooms it, and it can swing behind the target on request.
// Depends on engine/runtime and the input records.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "packages/camera/CameraInputRecords.h"

class OrbitCamera final : public ScriptComponent {
public:
    Ref<Transform> target;
    Vector3 targetOffset{0.0f, 1.5f, 0.0f};  // the point looked at, in the target's space
    float distance = 5.0f;
    float minDistance = 2.0f;
    float maxDistance = 15.0f;
    float zoomSpeed = 5.0f;      // distance per unit of zoom input
    float rotationSpeed = 0.5f;  // degrees per unit of camera input
    float minPitch = -40.0f;
    float maxPitch = 70.0f;
    // Whether the camera takes the record's force flag: it then turns to the target's heading.
    bool forceDirectionAllowed = false;

    void SetTarget(Transform* value) { target = value; }
    // The record of this frame; its turn and zoom are used once, in the late update.
    void UpdateInput(const FreeLookInputRecord& record) { input_ = record; }
    const FreeLookInputRecord& GetInput() const { return input_; }
    void ClearInput() { input_.Clear(); }
    // Whether the camera wants to hear if a forced target direction is asked for.
    bool ForcedDirectionWanted() const { return forceDirectionAllowed && target.alive(); }

    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    void SetAngles(float yaw, float pitch);

    void LateUpdate() override;

private:
    FreeLookInputRecord input_;
    float yaw_ = 0.0f;
    float pitch_ = 10.0f;
};
