/*
 * Runs the landing roll as an action bracketed by isOnAction and two events, and switches the
 * camera when a fall begins. DefineClass registers the handlers by name; StartUp fetches the input
 * and animator that StartAction then uses, each behind its own null check.
 */
#include "hero/vLandingRoll.h"

#include "engine/physics/Rigidbody.h"
#include "engine/system/Debug.h"
#include "hero/vPlayerController.h"
#include "world/GameManager.h"

void vLandingRoll::DefineClass(ClassDefinition<vLandingRoll>& c) {
    c.Method("StartAction", &vLandingRoll::StartAction)
        .Method("FinishAction", &vLandingRoll::FinishAction)
        .Method("OnStartFall", &vLandingRoll::OnStartFall)
        .Method("OnEndFall", &vLandingRoll::OnEndFall);
}

void vLandingRoll::Start() {
    StartRoutine(StartUp());
}

// Waits for the end of the frame before the lookups, so both references stay unset until then.
Routine vLandingRoll::StartUp() {
    co_await WaitForEndOfFrame{};
    tpInput = GetComponent<tpc::ThirdPersonInput>();
    animator = GetComponent<Animator>();
    IsAvailable(tpInput && animator);
}

void vLandingRoll::StartAction() {
    if (isOnAction) return;
    // Set before CheckChainedAction, so a nested StartAction returns at the guard.
    IsOnAction(true);
    CheckChainedAction();
    tpc::ThirdPersonController* cc = tpInput ? tpInput->cc.get() : nullptr;
    if (cc) {
        cc->heightReached = transform()->position().y;
        if (Rigidbody* body = cc->rigidBody()) {
            Vector3 v = body->velocity();
            // Replaces the vertical speed instead of scaling it: with fallMinVerticalVelocity at
            // -10 the hero descends at -5, and x and z are kept.
            v.y = cc->fallMinVerticalVelocity * 0.5f;
            body->velocity(v);
        }
    }
    if (animator) animator->CrossFadeInFixedTime("LandingRoll", 0.3f);
    OnStartAction.Invoke();
}

void vLandingRoll::FinishAction() {
    // Cleared before the event, so a listener may start the next roll at once.
    IsOnAction(false);
    OnFinishAction.Invoke();
}

void vLandingRoll::OnStartFall() {
    Debug::Log("on enter fall");
    GameManager* hub = GameManager::Instance;
    vPlayerController* hero = hub ? hub->player.get() : nullptr;
    if (hero && hero->tpInput) hero->tpInput->ChangeCameraState("Parachute", true);
}

void vLandingRoll::OnEndFall() {
    Debug::Log("on exit fall");
}
