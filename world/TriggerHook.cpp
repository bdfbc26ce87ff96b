/*
 * Turns the contacts of one trigger zone into hook actions and, for a bus zone, into slow motion.
 * Enter and exit maintain player, which gates both the key poll in Update and the distance test in
 * OnTriggerStay. slowing_ remembers whether this zone holds the game slowed: Slow sets it, Free
 * and the bus hook clear it, and exit or disable call Free only while it is set, so a zone that is
 * not slowing leaves time and HUD alone at that point.
 */
#include "world/TriggerHook.h"

#include "engine/physics/Collider.h"
#include "hero/input/GameInput.h"
#include "hero/vPlayerController.h"
#include "packages/camera/LockOnCamera.h"
#include "packages/joystick/OnScreenJoystick.h"
#include "packages/slowmo/SlowMotion.h"
#include "world/GameManager.h"

namespace {

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void TriggerHook::DefineClass(ClassDefinition<TriggerHook>& c) {
    c.Method("OnHookClick", &TriggerHook::OnHookClick)
        .Method("OnHookClickCar", &TriggerHook::OnHookClickCar)
        .Method("OnStayPlayerTrigger", &TriggerHook::OnStayPlayerTrigger);
}

bool TriggerHook::IsHero(const GameObject* object) {
    GameManager* hub = GameManager::Instance;
    return object && hub && hub->player && hub->player->gameObject() == object;
}

void TriggerHook::Start() {
    isActive = true;
}

void TriggerHook::Update() {
    if (!player) return;
    if (!GameInput::GetKey(GameInput::LISTKEY::HOOK)) return;
    if (isCar) {
        OnHookClickCar();
    } else {
        OnHookClick();
    }
}

void TriggerHook::OnHookClick() {
    if (GameManager* hub = GameManager::Instance) hub->OnHookClick(gameObject());
}

// The order of effects matters less than what is left out: Free is not called, so characterUI and
// joyStick stay hidden for the takedown.
void TriggerHook::OnHookClickCar() {
    GameManager* hub = GameManager::Instance;
    if (hub) hub->OnHookClickCar(gameObject());
    SlowMotion::SetTimeScale(1.0f);
    // The takedown gives the HUD back when it ends.
    slowing_ = false;
    // Stops OnTriggerStay from slowing the game again while the hero is still inside; within this
    // class only Start sets it back.
    isActive = false;
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    if (hub) Show(hub->btHookCar, false);
    GameInput::ResetAllKey();
    if (hub && hub->lockOnTarget) hub->lockOnTarget->ClearFollowTarget();
}

void TriggerHook::OnStayPlayerTrigger(GameObject* hero) {
    GameManager* hub = GameManager::Instance;
    // Only the hero's stay decides the hook button; a car or a citizen passing does not.
    if (!hub || !IsHero(hero)) return;
    hub->OnPlayerStayInHook(transform(), hero->transform());
}

void TriggerHook::OnTriggerEnter(Collider* other) {
    GameObject* object = other ? other->gameObject() : nullptr;
    if (IsHero(object)) player = object;
}

void TriggerHook::OnTriggerExit(Collider* other) {
    GameObject* object = other ? other->gameObject() : nullptr;
    if (!IsHero(object)) return;
    player = nullptr;
    // After a bus hook slowing_ is already false, so leaving the zone does not bring the HUD back
    // early.
    if (slowing_) Free();
}

void TriggerHook::OnDisable() {
    // Does the work of an exit without waiting for one, so a zone switched off in mid-slowdown
    // does not leave time at 0.1.
    player = nullptr;
    if (slowing_) Free();
}

void TriggerHook::OnTriggerStay(Collider* other) {
    GameObject* object = other ? other->gameObject() : nullptr;
    if (!object) return;
    // Raised ahead of the bus checks, so plain hook points and a used bus zone report too;
    // filtering is left to the listener.
    onStay.Invoke(object);
    if (!isCar || !isActive || !player || object != player.get()) return;
    if (object->transform()->parent()) return;  // riding something
    const float d = Vector3::Distance(transform()->position(), object->transform()->position());
    // At 14 the game slows, at 19 it is freed, and at 16 it stays as it was, so a hero moving
    // around one limit does not flicker between the two.
    if (d < kSlowDistance) {
        Slow();
    } else if (d > kFreeDistance) {
        Free();
    }
}

void TriggerHook::Slow() {
    // Set before the hub check, because the time scale changes even without a hub and must still
    // be restored later. Stay steps within 15 repeat this whole method.
    slowing_ = true;
    SlowMotion::SetTimeScale(kSlowScale);
    GameManager* hub = GameManager::Instance;
    if (!hub) return;
    if (OnScreenJoystick::Find("Movement")) OnScreenJoystick::ResetJoystick("Movement");
    Show(hub->characterUI, false);
    Show(hub->joyStick, false);
    Show(hub->btHookCar, true);
}

void TriggerHook::Free() {
    slowing_ = false;
    SlowMotion::SetTimeScale(1.0f);
    GameManager* hub = GameManager::Instance;
    if (!hub) return;
    Show(hub->characterUI, true);
    Show(hub->joyStick, true);
    Show(hub->btHookCar, false);
}
