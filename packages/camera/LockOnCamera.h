// LockOnCamera: which target the camera locks on. A follow target set by the game wins; else,
// while the lock-on record's flag is on, the markers within reach, nearest first, cycled by
// the record's index (next and previous). Depends on LockOnTarget and the input records.
#pragma once

#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "packages/camera/CameraInputRecords.h"
#include "packages/camera/LockOnTarget.h"

class LockOnCamera final : public ScriptComponent {
public:
    float maxDistance = 30.0f;  // markers farther from the camera are not cycled through

    // The target set by the game (none clears it).
    void SetFollowTarget(LockOnTarget* target) { followTarget_ = target; }
    void ClearFollowTarget() { followTarget_ = nullptr; }
    LockOnTarget* FollowTarget() const { return followTarget_.get(); }

    void UpdateInput(const LockOnInputRecord& record) { input_ = record; }
    const LockOnInputRecord& GetInput() const { return input_; }
    // One step along the cycle, as a cycle input of the record would.
    void NextTarget();
    void PreviousTarget();

    // The follow target when it is set and enabled, else the cycled marker; none otherwise.
    LockOnTarget* CurrentTarget() const;
    // Unit vector from the camera to the current target; zero without one.
    Vector3 TargetDirection() const;

    void LateUpdate() override;

private:
    LockOnTarget* Cycled(int index) const;

    Ref<LockOnTarget> followTarget_;
    Ref<LockOnTarget> cycled_;
    LockOnInputRecord input_;
};
