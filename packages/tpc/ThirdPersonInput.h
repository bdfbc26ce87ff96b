// ThirdPersonInput: reads the character's key bindings each frame and drives its controller
// and camera: movement, sprint, crouch, strafe, jump, roll, camera turn and camera states,
// with lock flags for all, basic, move and camera input. Every step is an overridable
// operation. Depends on ThirdPersonController, ThirdPersonCamera and GenericInput.
#pragma once

#include <string>

#include "engine/camera/Camera.h"
#include "packages/tpc/GenericInput.h"
#include "packages/tpc/ThirdPersonCamera.h"
#include "packages/tpc/ThirdPersonController.h"

namespace tpc {

class ThirdPersonInput : public TpcBehaviour {
public:
    GenericInput horizontalInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
    GenericInput verticalInput{"Vertical", "LeftAnalogVertical", "Vertical"};
    GenericInput sprintInput{"LeftShift", "LeftStickClick", "Sprint"};
    GenericInput crouchInput{"C", "Y", "Crouch"};
    GenericInput strafeInput{"Tab", "RightStickClick", "Strafe"};
    GenericInput jumpInput{"Space", "X", "Jump"};
    GenericInput rollInput{"Q", "B", "Roll"};
    GenericInput rotateCameraXInput{"Mouse X", "RightAnalogHorizontal", "Mouse X"};
    GenericInput rotateCameraYInput{"Mouse Y", "RightAnalogVertical", "Mouse Y"};

    Ref<ThirdPersonController> cc;
    Ref<Camera> cameraMain;
    Ref<ThirdPersonCamera> tpCamera;

    bool lockInput = false;        // basic input: the locomotion steps
    bool lockMoveInput = false;    // the move axes read as zero
    bool lockCameraInput = false;  // no camera turn
    // A state asked for by an ability; it wins over the posture's state until reset.
    bool changeCameraState = false;
    bool smoothCameraState = true;
    std::string customCameraState;

    // Raised every frame before the input handling.
    TpcEvent onUpdate;

    void SetLockAllInput(bool value);
    void SetLockBasicInput(bool value);
    virtual void ChangeCameraState(const std::string& cameraState, bool immediate = false);
    virtual void ResetCameraState();
    virtual void ResetCameraAngleSmooth();

    // Start: takes the controller of the object (and initialises it), the main camera and the
    // scene's third-person camera (main target: this character).
    void Start() override;
    virtual void InitializeController();
    virtual void InitializeCamera();

    // Every frame, in this order: nothing without a controller or when the installed
    // ControllerExtension holds the frame; onUpdate, InputHandle, UpdateHUD, then the
    // extension's after-frame hook.
    void Update() override;
    // After the frame updates: CameraInput, then UpdateCameraStates.
    void LateUpdate() override;

    // Unless lockInput or ragdolled: MoveInput, SprintInput, CrouchInput, StrafeInput,
    // JumpInput, RollInput in that order.
    virtual void InputHandle();
    virtual void MoveInput();
    virtual void SprintInput();
    // The automatic crouch; then, only while the crouch binding is in use, its press or else
    // the extension's crouch key toggles crouching.
    virtual void CrouchInput();
    virtual void StrafeInput();
    // The binding's press, or else the extension's key (taken even when the conditions then
    // refuse), with JumpConditions: a jump with its stamina cost. Roll likewise.
    virtual void JumpInput();
    // The extension's jump hook first, then the package's tests.
    virtual bool JumpConditions() const;
    virtual void RollInput();
    virtual bool RollConditions() const;
    virtual void CameraInput();
    virtual void UpdateCameraStates();
    // The HUD hook: empty here.
    virtual void UpdateHUD() {}
};

}  // namespace tpc
