// CameraInputSampling_LockOn: fills the lock-on camera's record every frame from desktop
// bindings: the lock-on flag flips on its inputs, the cycle index steps on next and previous
// (restarting at 0 after cycleCooldown seconds without a cycle). Depends on packages/camera.
#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "packages/camera/CameraInputRecords.h"
#include "packages/camera/LockOnCamera.h"

class CameraInputSampling_LockOn : public ScriptComponent {
public:
    float cycleCooldown = 1.5f;
    std::vector<int> mouseLockOnInput{1};
    std::vector<int> mouseCycleTargetNext;
    std::vector<int> mouseCycleTargetPrevious;
    std::vector<KeyCode> keyboardLockOnInput;
    std::vector<KeyCode> keyboardCycleTargetNext{KeyCode::Q};
    std::vector<KeyCode> keyboardCycleTargetPrevious{KeyCode::E};
    std::vector<std::string> buttonLockOnInput;
    std::vector<std::string> buttonCycleTargetNext;
    std::vector<std::string> buttonCycleTargetPrevious;
    bool inputSamplingEnabled = true;
    // Scaled time of the last cycle input.
    float lastCycle = 0.0f;
    Ref<LockOnCamera> lockOn;
    LockOnInputRecord cameraInputLockOn;

protected:
    void Awake() override;
    void Update() override;

private:
    // Cycle inputs of one direction this frame: mouse buttons and keys pressed, named buttons held.
    int CycleInputs(const std::vector<int>& mouse, const std::vector<KeyCode>& keys,
                    const std::vector<std::string>& buttons) const;
};
