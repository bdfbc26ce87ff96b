// ShoulderCamera: an over-the-shoulder camera behind its target, closer while aiming, on the
// right shoulder or (left-side flag) the left one. Depends on engine/runtime and the records.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "packages/camera/CameraInputRecords.h"

class ShoulderCamera final : public ScriptComponent {
public:
    Ref<Transform> target;
    // Camera offsets in the target's space for the right shoulder (x is mirrored for the left).
    Vector3 shoulderOffset{0.6f, 1.6f, -2.5f};
    Vector3 aimOffset{0.5f, 1.6f, -1.2f};

    void UpdateInput(const ShoulderInputRecord& record) { input_ = record; }
    const ShoulderInputRecord& GetInput() const { return input_; }
    bool isAiming() const { return input_.aiming; }
    bool isLeftSide() const { return input_.leftSide; }
    // The offset used now, in the target's space.
    Vector3 CurrentOffset() const;

    void LateUpdate() override;

private:
    ShoulderInputRecord input_;
};
