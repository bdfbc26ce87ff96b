/*
 * Polls the bindings in Update and passes them to the controller, then turns the camera and picks
 * its state in LateUpdate. Movement is not applied here: the controller keeps the input and
 * direction for its next fixed step. Start has to find the controller first, as both frame methods
 * return without one; the camera is optional. An installed ControllerExtension can hold a frame,
 * supply key presses and hook the jump test.
 */
#include "packages/tpc/ThirdPersonInput.h"

#include "engine/runtime/Object.h"
#include "packages/tpc/ControllerExtension.h"

namespace tpc {

// Passing false clears all three locks, also ones set singly before.
void ThirdPersonInput::SetLockAllInput(bool value) {
    lockInput = value;
    lockMoveInput = value;
    lockCameraInput = value;
}

void ThirdPersonInput::SetLockBasicInput(bool value) {
    lockInput = value;
}

void ThirdPersonInput::ChangeCameraState(const std::string& cameraState, bool immediate) {
    changeCameraState = true;
    customCameraState = cameraState;
    // While an immediate request for a known state stands, UpdateCameraStates repeats it every
    // late update, so the rig follows without smoothing until ResetCameraState.
    smoothCameraState = !immediate;
}

void ThirdPersonInput::ResetCameraState() {
    changeCameraState = false;
    customCameraState.clear();
}

void ThirdPersonInput::ResetCameraAngleSmooth() {
    if (tpCamera) tpCamera->ResetSmooth();
}

void ThirdPersonInput::Start() {
    InitializeController();
    InitializeCamera();
}

void ThirdPersonInput::InitializeController() {
    cc = gameObject()->GetComponent<ThirdPersonController>();
    // The motor's own Start and FixedUpdate may call Init too; the first call does the work.
    if (cc) cc->Init();
}

void ThirdPersonInput::InitializeCamera() {
    if (!cameraMain) cameraMain = Camera::main();
    if (!tpCamera) tpCamera = Object::FindObjectOfType<ThirdPersonCamera>();
    if (tpCamera && !tpCamera->mainTarget) tpCamera->SetMainTarget(transform());
}

void ThirdPersonInput::Update() {
    if (!cc) return;
    ControllerExtension* extension = ControllerExtension::Installed();
    if (extension && !extension->InputFrameAllowed(*this)) return;
    onUpdate.Invoke();
    InputHandle();
    UpdateHUD();
    if (extension) extension->AfterInputFrame(*this);
}

void ThirdPersonInput::LateUpdate() {
    if (!cc) return;
    CameraInput();
    UpdateCameraStates();
}

void ThirdPersonInput::InputHandle() {
    if (lockInput || cc->ragdolled) return;
    // The order settles keys pressed together: a crouch begun in this frame makes JumpConditions
    // refuse, and a jump makes RollConditions refuse.
    MoveInput();
    SprintInput();
    CrouchInput();
    StrafeInput();
    JumpInput();
    RollInput();
}

void ThirdPersonInput::MoveInput() {
    if (lockMoveInput) {
        cc->input = Vector3{};
    } else {
        cc->input = Vector3{horizontalInput.GetAxisRaw(), 0.0f, verticalInput.GetAxisRaw()};
    }
    cc->UpdateMoveDirection(cameraMain ? cameraMain->transform() : nullptr);
}

void ThirdPersonInput::SprintInput() {
    if (!sprintInput.useInput) return;
    if (cc->useContinuousSprint) {
        if (sprintInput.GetButtonDown()) cc->Sprint(!cc->isSprinting);
    } else {
        cc->Sprint(sprintInput.GetButton());
    }
}

void ThirdPersonInput::CrouchInput() {
    // Runs even with the binding off, so a low ceiling still makes the character duck.
    cc->AutoCrouch();
    if (!crouchInput.useInput) return;
    if (crouchInput.GetButtonDown() || ControllerExtension::Take(ExtensionKey::Crouch))
        cc->Crouch();
}

void ThirdPersonInput::StrafeInput() {
    if (strafeInput.GetButtonDown()) cc->isStrafing = !cc->isStrafing;
}

void ThirdPersonInput::JumpInput() {
    // With the button pressed Take is not called, and the extension's key stays as it was.
    const bool pressed = jumpInput.GetButtonDown() || ControllerExtension::Take(ExtensionKey::Jump);
    if (pressed && JumpConditions()) cc->Jump(true);
}

bool ThirdPersonInput::JumpConditions() const {
    if (ControllerExtension* extension = ControllerExtension::Installed())
        extension->BeforeJumpConditions(*this);
    // Stamina equal to the cost is enough for a jump, while RollConditions needs more than the
    // cost.
    return cc->isGrounded && !cc->customAction && !cc->isJumping && !cc->isRolling &&
           !cc->isCrouching && !cc->isDead() && cc->currentStamina >= cc->jumpStamina;
}

void ThirdPersonInput::RollInput() {
    const bool pressed = rollInput.GetButtonDown() || ControllerExtension::Take(ExtensionKey::Roll);
    if (pressed && RollConditions()) cc->Roll();
}

bool ThirdPersonInput::RollConditions() const {
    return (!cc->isRolling || cc->canRollAgain) && cc->isGrounded && !cc->customAction &&
           !cc->isJumping && !cc->isSliding && !cc->isDead() &&
           cc->currentStamina > cc->rollStamina;
}

void ThirdPersonInput::CameraInput() {
    if (!tpCamera || lockCameraInput) return;
    tpCamera->RotateCamera(rotateCameraXInput.GetAxis(), rotateCameraYInput.GetAxis());
}

void ThirdPersonInput::UpdateCameraStates() {
    if (!tpCamera) return;
    if (changeCameraState) {
        tpCamera->ChangeState(customCameraState, !smoothCameraState);
    } else if (cc->isCrouching) {
        // Crouching is tested before strafing, so a character doing both gets this view.
        tpCamera->ChangeState("Crouch");
    } else if (cc->isStrafing) {
        tpCamera->ChangeState("Strafing");
    } else {
        tpCamera->ChangeState("Default");
    }
}

}  // namespace tpc
