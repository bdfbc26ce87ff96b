/*
 * Samples drag, buttons, keys and wheel into inputFreeForm each frame and hands the record to the
 * orbit camera that Start finds on the same object. Update first settles whether the HUD owns the
 * current press, tracked by waitForRelease and mouseButtonId; in mode 0 that clears the camera's
 * input and ends the frame. Otherwise the finger drag becomes the turn, and a drag or a held input
 * requests free look.
 */
#include "world/camera/CameraInputSampling_FreeForm.h"

#include <algorithm>
#include <cctype>

#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/system/Debug.h"
#include "engine/system/Screen.h"
#include "engine/ui/EventSystem.h"
#include "world/camera/CameraHelpers.h"

namespace {

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

void CameraInputSampling_FreeForm::Start() {
    freeForm = GetComponent<OrbitCamera>();
    inputFreeForm.Clear();
    std::string platform = Application::platformName();
    std::transform(platform.begin(), platform.end(), platform.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool desktop = Contains(platform, "windows") || Contains(platform, "linux");
    rightAxisXName = desktop ? "Right_4" : "Right_3";
    rightAxisYName = desktop ? "Right_5" : "Right_4";
    try {
        // The values are discarded: the calls only test that both axis names exist, and an unknown
        // one throws.
        Input::GetAxis(rightAxisXName);
        Input::GetAxis(rightAxisYName);
    } catch (const InputNameError&) {
        Debug::LogWarning(kControllerWarning);
        controllerEnabled = false;
    }
}

// With the default lists only mouse buttons 0 and 1 count, as the key and named button lists start
// empty.
bool CameraInputSampling_FreeForm::HeldState() const {
    for (int button : mouseInput)
        if (Input::GetMouseButton(button)) return true;
    for (KeyCode key : keyboardInput)
        if (Input::GetKey(key)) return true;
    for (const std::string& button : buttonInput)
        if (Input::GetButton(button)) return true;
    return false;
}

void CameraInputSampling_FreeForm::Update() {
    if (!freeForm) return;
    // A press that lands on the HUD holds the camera until that button is up again.
    bool overUi = false;
    if (EventSystem* events = EventSystem::current()) {
        overUi = events->IsPointerOverGameObject();
        // While one press is awaited no other replaces it: after button 0 lands on the HUD,
        // pressing 1 there still waits for 0.
        if (overUi && !waitForRelease) {
            for (int button : mouseInput) {
                if (!Input::GetMouseButtonDown(button)) continue;
                waitForRelease = true;
                mouseButtonId = button;
                break;
            }
        }
    }
    // A negative id has no button to wait for, so the block ends at once instead of lasting
    // forever.
    if (waitForRelease && (mouseButtonId < 0 || !Input::GetMouseButton(mouseButtonId))) {
        waitForRelease = false;
        mouseButtonId = -1;
    }
    // Mode 1 passes this gate entirely, even with inputSamplingEnabled off.
    if (cameraMode == 0 && (overUi || !inputSamplingEnabled || waitForRelease)) {
        freeForm->ClearInput();
        Debug::Log("update0");
        return;
    }

    bool held = HeldState();
    Vector2 cameraInput;
    const Vector2 delta = Use.GetScreenDelta();
    if (delta.sqrMagnitude() < 1e-10f) {
        if (lockAndHideMouseCursor) {
            if (held || cameraMode == 1)
                MouseCursorHelper::Hide();
            else
                MouseCursorHelper::Show();
        }
    } else {
        // Each axis is scaled by its own side: on a 1920 x 1080 screen, 192 across and 108 up both
        // give 40.
        const float width = static_cast<float>(Screen::width());
        const float height = static_cast<float>(Screen::height());
        // A screen without size has nothing to scale to.
        if (width > 0.0f && height > 0.0f)
            cameraInput = {delta.x / width * kDragScale, delta.y / height * kDragScale};
        if (lockAndHideMouseCursor) MouseCursorHelper::Hide();
        // A drag counts as held even when no listed button or key is down.
        held = true;
    }
    if (freeForm->ForcedDirectionWanted())
        for (int button : mouseInputForceDirection)
            inputFreeForm.forceTargetDirection = Input::GetMouseButton(button);

    inputFreeForm.freeLook = held || cameraMode == 1;
    inputFreeForm.cameraInput = cameraInput;
    inputFreeForm.zoomInput = Input::GetAxis("Mouse ScrollWheel");
    inputFreeForm.middleButton = Input::GetMouseButton(2);
    freeForm->UpdateInput(inputFreeForm);
}
