// CameraInputSampling_FreeForm: fills the orbit camera's free-look record every frame. Finger
// drags on the screen turn the camera, scaled to the screen size (a full-width drag is 400);
// touches that start on the HUD do not, and in hide mode 0 a press on the HUD blocks the camera
// until it is released. Depends on packages/camera, packages/gestures and the engine's input.
#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "packages/camera/CameraInputRecords.h"
#include "packages/camera/OrbitCamera.h"
#include "packages/gestures/Fingers.h"

class CameraInputSampling_FreeForm : public ScriptComponent {
public:
    // Screen units a drag across the whole screen turns into.
    static constexpr float kDragScale = 400.0f;
    static constexpr const char* kControllerWarning =
        "Controller Error - Right axis not set in InputManager. Controller is disabled!";

    // 0: hide the cursor on input (and the HUD blocks the camera), 1: always.
    int cameraMode = 0;
    std::vector<int> mouseInput{0, 1};
    Vector2 mouseSensitivity{1.5f, 1.0f};
    bool mouseInvertY = false;
    std::vector<KeyCode> keyboardInput;
    bool controllerEnabled = false;
    std::vector<std::string> buttonInput;
    bool controllerInvertY = true;
    Vector2 controllerSensitivity{1.0f, 0.7f};
    bool lockAndHideMouseCursor = false;
    std::vector<KeyCode> keyboardInputToggle;
    std::vector<KeyCode> keyboardInputCancel{KeyCode::Escape};
    std::vector<int> mouseInputForceDirection{0};
    bool inputSamplingEnabled = true;
    std::string CMouseX = "Mouse X";
    std::string CMouseY = "Mouse Y";
    std::string CMouseScrollWheel = "Mouse ScrollWheel";
    std::string rightAxisXName;
    std::string rightAxisYName;
    Ref<OrbitCamera> freeForm;
    FreeLookInputRecord inputFreeForm;
    bool waitForRelease = false;
    int mouseButtonId = -1;
    FingerFilter Use{true};

protected:
    void Start() override;
    void Update() override;

private:
    bool HeldState() const;
};
