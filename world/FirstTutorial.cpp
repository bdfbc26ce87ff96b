/*
 * Holds two independent callbacks, reached by their registered names: one gives the tutorial
 * camera a new point to follow, the other blends the hero into his landing pose.
 */
#include "world/FirstTutorial.h"

#include "engine/anim/Animator.h"
#include "hero/vPlayerController.h"
#include "packages/sound3d/SoundManager3D.h"
#include "packages/tpc/ThirdPersonInput.h"
#include "world/GameManager.h"
#include "world/LookAtPlayer.h"
#include "world/vTutorial.h"

void FirstTutorial::DefineClass(ClassDefinition<FirstTutorial>& c) {
    c.Method("OnStartFollow", &FirstTutorial::OnStartFollow)
        .Method("OnStartLanding", &FirstTutorial::OnStartLanding);
}

void FirstTutorial::OnStartFollow() {
    if (lookAtCam && followPoint) lookAtCam->followPoint = followPoint->transform();
}

void FirstTutorial::OnStartLanding() {
    GameManager* hub = GameManager::Instance;
    vPlayerController* hero = hub ? hub->player.get() : nullptr;
    if (!hero) return;
    // The animator is sought on the input's object if there is one; without an animator the roll
    // sound still plays.
    GameObject* host = hero->tpInput ? hero->tpInput->gameObject() : hero->gameObject();
    if (auto* animator = host->GetComponent<Animator>())
        animator->CrossFadeInFixedTime(kLandingState, kLandingFade);
    SoundManager3D::Play(vTutorial::kRollSound, hero->transform());
}
