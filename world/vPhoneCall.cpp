/*
 * Drives two hero states: a seated pose that ends on a jump or on movement input, and a phone call
 * shown through its own camera. Start raises isSit, the flag that gates Update. TakePhoneCall
 * stores two callbacks, hides the HUD and swaps cameras; animation events later fire the
 * callbacks, and OnEndCall also brings back the HUD and main camera.
 */
#include "world/vPhoneCall.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "hero/abilities/vRopeController.h"
#include "hero/input/GameInput.h"
#include "packages/joystick/OnScreenJoystick.h"
#include "world/GameManager.h"

namespace {

void ShowHud(GameManager* hub, bool shown) {
    if (!hub) return;
    if (hub->characterUI) hub->characterUI->SetActive(shown);
    if (hub->joyStick) hub->joyStick->SetActive(shown);
}

}  // namespace

void vPhoneCall::DefineClass(ClassDefinition<vPhoneCall>& c) {
    c.Method("OnShowMessage", &vPhoneCall::OnShowMessage)
        .Method("OnEndCall", &vPhoneCall::OnEndCall);
}

void vPhoneCall::Start() {
    tpInput = GetComponent<tpc::ThirdPersonInput>();
    cc = GetComponent<tpc::ThirdPersonController>();
    Play("StartSit");
    isSit = true;
    StartRoutine(SetFarClipAfterFrame());
}

Routine vPhoneCall::SetFarClipAfterFrame() {
    co_await WaitForEndOfFrame{};
    // Looked up after the wait, so the hub need not exist yet when Start runs.
    GameManager* hub = GameManager::Instance;
    if (hub && hub->mainCamera) hub->mainCamera->farClipPlane(kMainCameraFar);
}

void vPhoneCall::Play(const char* state) {
    if (animator) animator->Play(state);
}

void vPhoneCall::Update() {
    if (!isSit) return;
    if (GameInput::GetKey(GameInput::LISTKEY::JUMP)) {
        Play("SitJump");
        // Sets the velocity outright, so mass and earlier motion don't alter the leap: 10 up and 3
        // forward give a launch speed of about 10.4.
        if (auto* body = GetComponent<Rigidbody>())
            body->velocity(Vector3::up * kJumpUp + transform()->forward() * kJumpForward);
        isSit = false;
    }
    // Compares squared lengths: 1e-10 stands for an input length of 0.00001, so even a slight push
    // ends the pose.
    if (cc && cc->input.sqrMagnitude() >= 1e-10f) {
        isSit = false;
        Play("Free Movement");
    }
}

void vPhoneCall::TakePhoneCall(std::function<void()> onShowMessage,
                               std::function<void()> onEndCall) {
    // A rope throw still in progress is finished before the call takes over the animator.
    if (auto* rope = GetComponent<vRopeController>(); rope && rope->isThrowing)
        rope->FinishGrapplingMove(false);
    _OnShowMessage = std::move(onShowMessage);
    _OnEndCall = std::move(onEndCall);
    GameManager* hub = GameManager::Instance;
    ShowHud(hub, false);
    OnScreenJoystick::ResetJoystick(kJoystickName);
    if (animator) animator->CrossFadeInFixedTime("PhoneCall", kCallFade);
    if (cameraPhone) {
        Transform* t = transform();
        Transform* cam = cameraPhone->transform();
        // Offsets follow the hero's own axes, so the camera faces the same side of him whichever
        // way he is turned. Detaching it then keeps his movement from carrying it along.
        cam->position(t->position() + t->up() * 1.5f + t->forward() * 2.0f + t->right() * 0.5f);
        cam->SetParent(nullptr);
        cameraPhone->SetActive(true);
    }
    if (hub && hub->mainCamera) hub->mainCamera->enabled(false);
}

void vPhoneCall::OnShowMessage() {
    if (_OnShowMessage) _OnShowMessage();
}

void vPhoneCall::OnEndCall() {
    // Runs before the view is restored, so ShowHud below overrides what the callback does to the
    // two HUD objects.
    if (_OnEndCall) _OnEndCall();
    if (cameraPhone) cameraPhone->SetActive(false);
    GameManager* hub = GameManager::Instance;
    if (hub && hub->mainCamera) hub->mainCamera->enabled(true);
    ShowHud(hub, true);
}
