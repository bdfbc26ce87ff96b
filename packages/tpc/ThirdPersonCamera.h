// ThirdPersonCamera: a camera rig that follows its main target from behind at the distance,
// height and side offset of the current named state, turned by camera input, looking at a
// lock-on target when one is set; following can be cancelled for a time. Depends on
// engine/runtime.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "packages/tpc/TpcBehaviour.h"

namespace tpc {

struct CameraState {
    std::string name = "Default";
    float forward = -3.0f;  // along the view; negative is behind the target
    float height = 1.6f;    // of the looked-at point above the target
    float right = 0.0f;
    float smooth = 10.0f;  // how fast the rig moves to its place
    float xMouseSensitivity = 3.0f;
    float yMouseSensitivity = 3.0f;
    float yMinLimit = -40.0f;
    float yMaxLimit = 80.0f;
};

class ThirdPersonCamera : public TpcBehaviour {
public:
    std::vector<CameraState> states{CameraState{}};
    Ref<Transform> mainTarget;
    Ref<Transform> lockTarget;

    const CameraState& currentState() const;
    bool isFollowing() const;
    float yaw() const { return mouseX_; }
    float pitch() const { return mouseY_; }

    void SetMainTarget(Transform* target);
    void SetLockTarget(Transform* target);
    void RemoveLockTarget();
    // Switches to the state of that name (an unknown name changes nothing and
    // is warned about once in a row); with
    // immediate the rig jumps to its new place at the next late update.
    virtual void ChangeState(const std::string& stateName, bool immediate = false);
    // Adds to the rig's yaw and pitch (pitch kept within the state's limits).
    virtual void RotateCamera(float x, float y);
    // Stops following for `time` seconds (0: until Follow); Follow resumes at once.
    virtual void CancelFollow(float time);
    virtual void Follow();
    // The next late update places the rig without smoothing.
    void ResetSmooth() { snap_ = true; }

    void LateUpdate() override;
    virtual void CameraMovement();

private:
    int state_ = 0;
    float mouseX_ = 0.0f;
    float mouseY_ = 0.0f;
    bool snap_ = true;
    bool cancelled_ = false;
    float resumeAt_ = -1.0f;
    std::string missing_;  // last unknown state asked for (warned once)
};

}  // namespace tpc
