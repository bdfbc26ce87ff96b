/*
 * Runs the death screen from opening to revive or replay. Init activates the object first and then
 * starts ShowView on it, which waits before slowing the game. Both ways out deactivate the object,
 * so OnDisable is the one place that undoes the slowdown and hides the view.
 */
#include "world/GameOver.h"

#include "ads/presentation/CallAdsManager.h"
#include "core/scene/LoadingScene.h"
#include "engine/anim/Animator.h"
#include "hero/vPlayerController.h"
#include "packages/slowmo/SlowMotion.h"
#include "packages/tpc/ThirdPersonController.h"
#include "world/GameManager.h"

using PirelLib::Scripts::Ads::CallAdsManager;

void GameOver::DefineClass(ClassDefinition<GameOver>& c) {
    c.Method("Init", &GameOver::Init)
        .Method("OnReviveClick", &GameOver::OnReviveClick)
        .Method("OnReplayClick", &GameOver::OnReplayClick)
        .Method("OnAdsDone", &GameOver::OnAdsDone);
}

void GameOver::Init() {
    gameObject()->SetActive(true);
    StartRoutine(ShowView());
}

Routine GameOver::ShowView() {
    // Real time keeps the delay the same length whatever the time scale is at the moment of death.
    co_await WaitForRealSeconds{kViewDelay};
    if (view) view->SetActive(true);
    SlowMotion::SetTimeScale(kDeathTimeScale);
}

void GameOver::OnDisable() {
    // Through the slow-motion utility, so the physics step comes back with the time scale.
    SlowMotion::SetTimeScale(1.0f);
    if (view) view->SetActive(false);
}

void GameOver::OnReviveClick() {
    // The reward arrives through a callback, possibly much later, so the callback tests this
    // reference before using the screen.
    Ref<GameOver> self(this);
    CallAdsManager::ShowRewardVideo("", [self] {
        if (self) self->OnAdsDone();
    });
}

void GameOver::OnAdsDone() {
    GameManager* hub = GameManager::Instance;
    vPlayerController* hero = hub ? hub->player.get() : nullptr;
    if (hero && hero->cc) {
        hero->cc->ResetHealth(kReviveHealth);
        if (Animator* animator = hero->cc->animator()) {
            animator->SetBool("isDead", false);
            // Clearing the flag alone would leave the change to the animator's own transitions;
            // Play enters free movement directly.
            animator->Play(tpc::ThirdPersonController::kFreeMovementState);
        }
    }
    if (hero && hero->tpInput) hero->tpInput->SetLockAllInput(false);
    // Reached even without a hero, so the time scale is restored through OnDisable in that case
    // too.
    gameObject()->SetActive(false);
}

void GameOver::OnReplayClick() {
    if (LoadingScene* loader = LoadingScene::instance()) loader->LoadGame();
    gameObject()->SetActive(false);
}
