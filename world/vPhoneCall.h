// vPhoneCall: on the hero, the seated opening pose (JUMP leaps off, any movement stands him up)
// and a phone-call cut-in with its own camera that missions start with two actions, run by the
// "PhoneCall" animation's events. Depends on the hub, the key table, the rope controller and
// packages/ (controller, joystick).
#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "packages/tpc/ThirdPersonInput.h"
#include "packages/tpc/TpcBehaviour.h"

class vPhoneCall : public tpc::TpcBehaviour {
public:
    static void DefineClass(ClassDefinition<vPhoneCall>& c);

    // The main camera's far clip once the scene's first frame is drawn.
    static constexpr float kMainCameraFar = 200.0f;
    // The seated jump's velocity: up and forward.
    static constexpr float kJumpUp = 10.0f;
    static constexpr float kJumpForward = 3.0f;
    static constexpr float kCallFade = 0.1f;
    static constexpr const char* kJoystickName = "Movement";

    Ref<GameObject> cameraPhone;
    Ref<Animator> animator;
    std::function<void()> _OnShowMessage;
    std::function<void()> _OnEndCall;
    Ref<tpc::ThirdPersonInput> tpInput;
    Ref<tpc::ThirdPersonController> cc;
    bool isSit = false;

    // Starts the cut-in: HUD and main camera off, the phone camera beside the hero.
    void TakePhoneCall(std::function<void()> onShowMessage, std::function<void()> onEndCall);
    // Events of the "PhoneCall" animation.
    void OnShowMessage();
    void OnEndCall();

protected:
    void Start() override;
    void Update() override;

private:
    Routine SetFarClipAfterFrame();
    void Play(const char* state);
};
