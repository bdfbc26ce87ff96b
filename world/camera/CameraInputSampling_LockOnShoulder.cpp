/*
 * Feeds two cameras, lock-on and shoulder, each found on the component's own object. Every Update
 * turns the bindings into a record and passes it on with UpdateInput; with sampling off or no
 * camera it returns before that. The lock-on sampler starts each frame from the camera's own
 * record, while the shoulder sampler carries its record over from frame to frame.
 */
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "world/camera/CameraInputSampling_LockOn.h"
#include "world/camera/CameraInputSampling_Shoulder.h"

void CameraInputSampling_LockOn::Awake() {
    lockOn = GetComponent<LockOnCamera>();
    cameraInputLockOn.Clear();
}

int CameraInputSampling_LockOn::CycleInputs(const std::vector<int>& mouse,
                                            const std::vector<KeyCode>& keys,
                                            const std::vector<std::string>& buttons) const {
    // A count and not a flag, so two inputs in one frame move the cycle by two.
    int n = 0;
    for (int button : mouse) n += Input::GetMouseButtonDown(button) ? 1 : 0;
    for (KeyCode key : keys) n += Input::GetKeyDown(key) ? 1 : 0;
    for (const std::string& button : buttons) n += Input::GetButton(button) ? 1 : 0;
    return n;
}

void CameraInputSampling_LockOn::Update() {
    if (!inputSamplingEnabled || !lockOn) return;
    // Read back first, so the flips and steps below apply to the state the camera now holds.
    cameraInputLockOn = lockOn->GetInput();
    // Each input flips the flag: two at once cancel out, a held named button flips every frame.
    for (int button : mouseLockOnInput)
        if (Input::GetMouseButtonDown(button)) cameraInputLockOn.lockOn = !cameraInputLockOn.lockOn;
    for (KeyCode key : keyboardLockOnInput)
        if (Input::GetKeyDown(key)) cameraInputLockOn.lockOn = !cameraInputLockOn.lockOn;
    for (const std::string& button : buttonLockOnInput)
        if (Input::GetButton(button)) cameraInputLockOn.lockOn = !cameraInputLockOn.lockOn;

    const float now = Time::time();
    // The reset comes before the step. With index 2 and the last cycle at 10.0, a next at 11.0
    // gives 3, but at 12.0 it gives 1.
    if (now - lastCycle > cycleCooldown) cameraInputLockOn.cycleIndex = 0;
    const int next =
        CycleInputs(mouseCycleTargetNext, keyboardCycleTargetNext, buttonCycleTargetNext);
    const int previous = CycleInputs(mouseCycleTargetPrevious, keyboardCycleTargetPrevious,
                                     buttonCycleTargetPrevious);
    // Opposite inputs cancel here, and the index is not wrapped: a previous from 0 gives -1.
    cameraInputLockOn.cycleIndex += next - previous;
    // Uses the sum, so a next and a previous together still count as a cycle although the index
    // stays put.
    if (next + previous > 0) lastCycle = now;
    cameraInputLockOn.forceCycle = next + previous > 0;
    lockOn->UpdateInput(cameraInputLockOn);
}

void CameraInputSampling_Shoulder::Start() {
    cameraInputShoulder.Clear();
    shoulder = GetComponent<ShoulderCamera>();
}

void CameraInputSampling_Shoulder::Update() {
    if (!inputSamplingEnabled || !shoulder) return;
    // Rebuilt from false each frame, so aiming ends as soon as no input reports it.
    bool aiming = false;
    for (int button : inputMouseAimMode) aiming = aiming || Input::GetMouseButton(button);
    for (KeyCode key : inputKeyboardAimMode) aiming = aiming || Input::GetKeyDown(key);
    for (const std::string& button : inputGamepadAimMode)
        aiming = aiming || Input::GetButton(button);
    cameraInputShoulder.aiming = aiming;
    for (int button : inputMouseChangeLeaning)
        if (Input::GetMouseButton(button))
            cameraInputShoulder.leftSide = !cameraInputShoulder.leftSide;
    // leftSide persists in the record, so one press of the default left shift changes the side
    // until the next press.
    for (KeyCode key : inputKeyboardChangeLeaning)
        if (Input::GetKeyDown(key)) cameraInputShoulder.leftSide = !cameraInputShoulder.leftSide;
    for (const std::string& button : inputGamepadChangeLeaning)
        if (Input::GetButton(button)) cameraInputShoulder.leftSide = !cameraInputShoulder.leftSide;
    shoulder->UpdateInput(cameraInputShoulder);
}
