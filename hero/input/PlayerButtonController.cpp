/*
 * Turns the hero's state into button visibility once per frame. Start binds through the virtual
 * SetPlayer, so a derived HUD also picks up its own references, and Update calls the virtual
 * UpdateUI only while playerCc is set, which is why both versions use cc unchecked. The iron HUD
 * replaces the base rules instead of adding to them, so the level gates do not apply there.
 */
#include "hero/input/PlayerButtonController.h"

#include "hero/abilities/vFreeFlyingMelee.h"
#include "hero/input/GameInput.h"
#include "hero/vPlayerController.h"
#include "world/GameManager.h"

namespace {

// The current hero's level; a fresh hero's without a hub.
int CurrentLevel() {
    GameManager* hub = GameManager::Instance;
    return hub ? hub->GetCurrentLevel() : 1;
}

bool BaseStateTagged(tpc::ThirdPersonController* cc, const char* tag) {
    Animator* animator = cc->animator();
    // Layer 0 is the animator's base layer; a missing animator counts as not tagged.
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsTag(tag);
}

}  // namespace

void PlayerButtonController::Start() {
    GameManager* hub = GameManager::Instance;
    SetPlayer(hub ? hub->player.get() : nullptr);
}

void PlayerButtonController::Update() {
    if (playerCc) UpdateUI();
}

void PlayerButtonController::SetPlayer(vPlayerController* hero) {
    player = hero;
    playerCc = hero ? hero->cc.get() : nullptr;
}

void PlayerButtonController::UpdateUI() {
    tpc::ThirdPersonController* cc = playerCc;
    const int level = CurrentLevel();
    Show(btRoll, cc->isGrounded);
    Show(btJump, cc->isGrounded);
    const bool wantFly =
        level >= kFlyLevel && !cc->isGrounded && !cc->customAction && BaseStateTagged(cc, "fall");
    if (btFly) {
        // Acts only on a change of visibility, so the FLY key is cleared once, at hiding, and not
        // on every frame the button stays hidden.
        if (!btFly->activeSelf() && wantFly) {
            btFly->SetActive(true);
        } else if (btFly->activeSelf() && !wantFly) {
            // A held fly button stops gliding when it hides.
            btFly->SetActive(false);
            GameInput::CancelPress(GameInput::LISTKEY::FLY);
        }
    }
    Show(btSkill2, level > 1);
}

void IronheroButtonController::SetPlayer(vPlayerController* hero) {
    PlayerButtonController::SetPlayer(hero);
    playerFly = hero ? hero->GetAbility<vFreeFlyingMelee>() : nullptr;
}

void IronheroButtonController::UpdateUI() {
    tpc::ThirdPersonController* cc = playerCc;
    // Without playerFly the hero counts as not flying, so btFly shows and btLand hides.
    const bool flying = playerFly && playerFly->FlyingState() != vFreeFlying::FreeFlyingState::None;
    Show(btRoll, cc->isGrounded && !flying);
    Show(btJump, cc->isGrounded && !flying);
    Show(btFly, !flying);
    Show(btLand, flying);
    Show(btRocket, !cc->isSprinting);
    Show(btLaser, !cc->isSprinting);
    GameManager* hub = GameManager::Instance;
    Show(hub ? hub->joyStick.get() : nullptr, !cc->isSprinting);
    Show(btLeft, cc->isSprinting);
    Show(btRight, cc->isSprinting);
    Show(btUp, cc->isSprinting);
}
