// CameraInputSampling_Shoulder: fills the over-the-shoulder camera's record every frame from
// desktop bindings: aiming while its inputs are held (keys: pressed this frame), and the
// shoulder side flipped by the leaning inputs. Depends on packages/camera.
#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "packages/camera/CameraInputRecords.h"
#include "packages/camera/ShoulderCamera.h"

class CameraInputSampling_Shoulder : public ScriptComponent {
public:
    std::vector<int> inputMouseAimMode{1};
    std::vector<KeyCode> inputKeyboardAimMode;
    std::vector<std::string> inputGamepadAimMode;
    std::vector<int> inputMouseChangeLeaning;
    std::vector<KeyCode> inputKeyboardChangeLeaning{KeyCode::LeftShift};
    std::vector<std::string> inputGamepadChangeLeaning;
    bool inputSamplingEnabled = true;
    ShoulderInputRecord cameraInputShoulder;
    Ref<ShoulderCamera> shoulder;

protected:
    void Start() override;
    void Update() override;
};
