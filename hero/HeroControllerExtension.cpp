/*
 * Fills the character controller's extension points with the game's own behaviour. It keeps no
 * state: each override looks up the hub, the HUD or the hero's components again when it runs, so a
 * missing one skips that effect for the call instead of failing. Install hands the package one
 * shared instance, and the overrides then run around its input, jump, fall, climb and damage
 * steps.
 */
#include "hero/HeroControllerExtension.h"

#include <memory>

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "hero/abilities/vHookController.h"
#include "hero/abilities/vRopeController.h"
#include "hero/abilities/vStopCarController.h"
#include "hero/input/GameInput.h"
#include "hero/input/PlayerButtonController.h"
#include "packages/damagenumbers/DamageNumber.h"
#include "packages/tpc/FreeClimbAction.h"
#include "packages/tpc/HitDamageParticle.h"
#include "world/GameManager.h"

namespace {

using Key = GameInput::LISTKEY;

// Jump shares its touch key with ClimbJump, and WeakAttack with DrawWeapon. A value without a case
// leaves the switch and gives MAX.
GameInput::LISTKEY TouchKey(tpc::ExtensionKey key) {
    switch (key) {
        case tpc::ExtensionKey::Jump:
        case tpc::ExtensionKey::ClimbJump:
            return Key::JUMP;
        case tpc::ExtensionKey::Crouch:
            return Key::CROUCH;
        case tpc::ExtensionKey::Roll:
            return Key::ROLL;
        case tpc::ExtensionKey::WeakAttack:
        case tpc::ExtensionKey::DrawWeapon:
            return Key::ATTACK;
        case tpc::ExtensionKey::Skill1:
            return Key::SKILL1;
        case tpc::ExtensionKey::Skill2:
            return Key::SKILL2;
        case tpc::ExtensionKey::ExitClimb:
            return Key::EXIT_CLIMB;
    }
    return Key::MAX;
}

}  // namespace

void HeroControllerExtension::Install() {
    tpc::ControllerExtension::Install(std::make_shared<HeroControllerExtension>());
}

bool HeroControllerExtension::TakeKey(tpc::ExtensionKey key) {
    return GameInput::GetKey(TouchKey(key));
}

bool HeroControllerExtension::InputFrameAllowed(tpc::ThirdPersonInput&) {
    // Keys pressed while the game is frozen stay for the first frame after it resumes.
    return Time::timeScale() != 0.0f;
}

void HeroControllerExtension::AfterInputFrame(tpc::ThirdPersonInput&) {
    if (GameManager* hub = GameManager::Instance) hub->UpdateHP();
}

// Runs ahead of the jump's own conditions, so the hook pose is left even when the jump is then
// refused.
void HeroControllerExtension::BeforeJumpConditions(const tpc::ThirdPersonInput& input) {
    if (auto* hook = input.gameObject()->GetComponent<vHookController>()) hook->ExitHook();
}

void HeroControllerExtension::AfterAirborneGravity(tpc::ThirdPersonMotor& motor) {
    GameManager* hub = GameManager::Instance;
    GameObject* wind = hub ? hub->wind.get() : nullptr;
    if (!wind) return;
    GameObject* hero = motor.gameObject();
    auto* hook = hero->GetComponent<vHookController>();
    auto* takedown = hero->GetComponent<vStopCarController>();
    // This return skips hiding as well as showing: while the hook is unavailable or a takedown is
    // active, the overlay keeps the state it had.
    if (!hook || !hook->IsAvailable() || !takedown || takedown->isActive) return;
    Rigidbody* rb = motor.rigidBody();
    // The magnitude counts sideways speed as much as falling speed. Exactly 15 is not fast, and a
    // hero without a body counts as slow.
    const bool fast = rb && rb->velocity().magnitude() > kWindSpeed;
    if (fast != wind->activeSelf()) wind->SetActive(fast);
}

void HeroControllerExtension::AfterClimbWallCheck(tpc::FreeClimbAction&, bool found) {
    GameManager* hub = GameManager::Instance;
    GameObject* hud = hub ? hub->characterUI.get() : nullptr;
    auto* buttons = hud ? hud->GetComponent<PlayerButtonController>() : nullptr;
    if (buttons && buttons->btExitClimb) buttons->btExitClimb->SetActive(found);
}

void HeroControllerExtension::BeforeEnterClimb(tpc::FreeClimbAction& climb) {
    if (auto* rope = climb.gameObject()->GetComponent<vRopeController>())
        rope->ForceExitGrappling();
}

// The number shows damageValue as it stands when this runs, placed at the hit position.
void HeroControllerExtension::AfterReceiveDamage(tpc::HitDamageParticle&,
                                                 const tpc::Damage& damage) {
    GameManager* hub = GameManager::Instance;
    if (!hub || !hub->numberPrefab) return;
    DamageNumber::Spawn(hub->numberPrefab, damage.hitPosition,
                        static_cast<float>(damage.damageValue));
}
