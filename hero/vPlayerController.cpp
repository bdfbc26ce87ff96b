/*
 * Turns events bound by name in DefineClass into effects on the jet flames, the hub's wind object
 * and the game-over view, and watches each frame for the moment to let the carried girl go.
 * Ground, death and wind handling goes through GameManager::Instance, looked up on each call and
 * skipped when there is none. ActiveGirl begins a carry and Update ends it.
 */
#include "hero/vPlayerController.h"

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "world/GameManager.h"
#include "world/GameMisison.h"
#include "world/GameOver.h"
#include "world/missions/FireQuest.h"

void vPlayerController::DefineClass(ClassDefinition<vPlayerController>& c) {
    c.Method("OnEnterGround", &vPlayerController::OnEnterGround)
        .Method("OnExitGround", &vPlayerController::OnExitGround)
        .Method("OnDead", &vPlayerController::OnDead)
        .Method("ActiveGirl", &vPlayerController::ActiveGirl)
        .Method("OnStartFly", &vPlayerController::OnStartFly)
        .Method("OnStartSprint", &vPlayerController::OnStartSprint)
        .Method("OnFinishSprint", &vPlayerController::OnFinishSprint)
        .Method("OnFinishAction", &vPlayerController::OnFinishAction);
}

void vPlayerController::OnEnterGround() {
    if (GameManager* hub = GameManager::Instance) hub->OnEnterGround();
    // Landing also ends the wind, whether or not a sprint finish was reported.
    SetWind(false);
}

void vPlayerController::OnExitGround() {
    if (GameManager* hub = GameManager::Instance) hub->OnExitGround();
}

void vPlayerController::OnDead(GameObject* sender) {
    GameManager* hub = GameManager::Instance;
    if (hub && hub->gameoverView) hub->gameoverView->Init();
}

void vPlayerController::ActiveGirl() {
    if (girl) girl->SetActive(true);
    // Withdraws a permission left from an earlier carry, so each new one starts under the height
    // rule.
    canReleaseGirl = false;
}

void vPlayerController::OnStartFly() {
    PlayFlames();
}

void vPlayerController::OnStartSprint() {
    SetWind(true);
    EmitFlames(5);
    PlayFlames();
}

// Emits one last particle per flame and drops the wind; the flames are not stopped here but in
// OnFinishAction.
void vPlayerController::OnFinishSprint() {
    EmitFlames(1);
    SetWind(false);
}

void vPlayerController::OnFinishAction() {
    for (ParticleSystem* flame : {jetFlame.get(), jetFlame1.get()})
        if (flame) flame->Stop();
    SetWind(false);
}

void vPlayerController::PlayFlames() {
    for (ParticleSystem* flame : {jetFlame.get(), jetFlame1.get()})
        if (flame) flame->Play();
}

void vPlayerController::EmitFlames(int count) {
    for (ParticleSystem* flame : {jetFlame.get(), jetFlame1.get()})
        if (flame) flame->Emit(count);
}

void vPlayerController::SetWind(bool on) {
    GameManager* hub = GameManager::Instance;
    if (hub && hub->wind) hub->wind->SetActive(on);
}

void vPlayerController::Update() {
    if (!girl || !girl->activeInHierarchy() || !cc || !cc->isGrounded) return;
    Animator* animator = cc->animator();
    // Being grounded is not enough: layer 0 must also be back in "Free Movement", so the girl
    // stays while another state plays there.
    if (!animator || !animator->GetCurrentAnimatorStateInfo(0).IsName("Free Movement")) return;
    // Without canReleaseGirl the hero must be below 3: at y 2.9 the girl is released, at exactly
    // 3.0 she is kept. With the flag set, height does not matter.
    if (!canReleaseGirl && transform()->position().y >= kReleaseHeight) return;
    // Hiding her makes the next Update return at its first test, so MissionDone is called once per
    // carry and not every frame.
    girl->SetActive(false);
    // Only the fire mission hands the hero the girl; without it there is nothing to complete.
    GameMisison* missions = GameMisison::instance;
    GameObject* mission = missions ? missions->currentMission.get() : nullptr;
    if (FireQuest* quest = mission ? mission->GetComponent<FireQuest>() : nullptr)
        quest->MissionDone();
}
