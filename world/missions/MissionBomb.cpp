/*
 * Success is found by polling. A start-up coroutine selects one bomb, and Update watches that
 * bomb's health, reports to the banner and destroys the mission object. vBoomController answers
 * the bomb's own damage and death events and never calls the mission. The phone-call hooks frame
 * the selected bomb, so they rely on the selection made at start.
 */
#include "world/missions/MissionBomb.h"

#include "engine/camera/Camera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "packages/sound3d/SoundManager3D.h"
#include "world/GameManager.h"
#include "world/MissionPanel.h"
#include "world/missions/MissionHelpers.h"

void MissionBomb::DefineClass(ClassDefinition<MissionBomb>& c) {
    c.Method("EndMission", &MissionBomb::EndMission)
        .Method("OnShowMess", &MissionBomb::OnShowMess)
        .Method("OnPhoneEnd", &MissionBomb::OnPhoneEnd);
}

void MissionBomb::Start() {
    StartRoutine(StartUp());
}

Routine MissionBomb::StartUp() {
    const missions::Places places = missions::PlacesOf(
        healthController, [](const Ref<tpc::HealthController>& h) { return h->transform(); });
    const int chosen = missions::NearestOrFirst(places, missions::HeroPosition());
    if (chosen >= 0) {
        selectedBomb = healthController[chosen];
        // A bomb without a parent has no site to reveal, but it is still selected and pointed at.
        if (Transform* site = selectedBomb->transform()->parent())
            site->gameObject()->SetActive(true);
        missions::PointArrow(selectedBomb->gameObject());
    }
    co_await WaitForSeconds{kRevealWait};
    // Checked again because the bomb may have gone during the wait. The banner opens either way.
    if (selectedBomb) missions::LockOn(targetable, selectedBomb->transform());
    if (MissionPanel* banner = missions::Banner()) banner->InitMission(kText, kSeconds, false, 0);
}

void MissionBomb::Update() {
    // A selected bomb that no longer exists does not count as dead, so it brings no success.
    if (isDone || !selectedBomb || !selectedBomb->isDead()) return;
    isDone = true;
    // The banner's ending outlives the mission object: its panel opens after the object is gone.
    if (MissionPanel* banner = missions::Banner()) banner->DoneMission(true);
    Object::Destroy(gameObject());
    missions::PointArrow(nullptr);
}

void MissionBomb::EndMission() {
    Object::Destroy(gameObject());
}

void MissionBomb::OnShowMess() {
    GameManager* hub = GameManager::Instance;
    if (missionCam && selectedBomb) {
        const Vector3 bomb = selectedBomb->transform()->position();
        Transform* cam = missionCam->transform();
        // The offsets follow world axes, whatever way the bomb is turned. With Y up and Z forward,
        // a bomb at (10, 0, 5) puts the camera at (10, 4, 11), looking at (10, 1, 5).
        cam->position(bomb + Vector3::up * 4.0f + Vector3::forward * 6.0f);
        cam->LookAt(bomb + Vector3::up, Vector3::up);
        missionCam->gameObject()->SetActive(true);
    }
    if (hub && hub->missionCamera) hub->missionCamera->SetActive(true);
}

void MissionBomb::OnPhoneEnd() {
    GameManager* hub = GameManager::Instance;
    if (hub && hub->missionCamera) hub->missionCamera->SetActive(false);
}

void vBoomController::DefineClass(ClassDefinition<vBoomController>& c) {
    c.Method("OnTakeDamage", &vBoomController::OnTakeDamage)
        .Method("OnDead", &vBoomController::OnDead);
}

void vBoomController::Start() {
    if (GameManager* hub = GameManager::Instance) hub->AddEnemies(gameObject());
}

void vBoomController::OnTakeDamage(tpc::Damage /*damage*/) {
    // Health is read when the event arrives: 49 plays the smoke, 50 does not. Further hits below
    // the limit call Play again.
    if (smoke && healthController && healthController->currentHealth < kSmokeHealth) smoke->Play();
    if (Transform* hero = missions::HeroTransform())
        for (const Ref<tpc::SimpleMeleeAI>& guard : simpleMeleeController)
            if (guard) guard->SetCurrentTarget(hero);
    SoundManager3D::Play(kHitSound, transform(), 1.0f);
}

void vBoomController::OnDead(GameObject* /*sender*/) {
    if (body) body->SetActive(false);
    // Pairs with AddEnemies in Start and must pass the same object. The bomb object itself is not
    // destroyed here.
    if (GameManager* hub = GameManager::Instance) hub->RemoveEnemies(gameObject());
    if (indicator) indicator->SetActive(false);
    if (MissionPanel* banner = missions::Banner()) banner->UpdateProcess();
}

namespace {
// Returns true just when the hero's touch hid the object, which lets the caller tie further
// effects to that touch.
bool HiddenByPlayer(ScriptComponent& self, const Collider* other) {
    if (!other || !other->CompareTag("Player")) return false;
    self.gameObject()->SetActive(false);
    return true;
}
}  // namespace

void TriggerObject::OnTriggerEnter(Collider* other) {
    if (!HiddenByPlayer(*this, other)) return;
    if (MissionPanel* banner = missions::Banner()) banner->UpdateProcess();
}

void vTargetPoint::OnTriggerEnter(Collider* other) {
    // The result is dropped: reaching this marker does not advance the banner's count.
    HiddenByPlayer(*this, other);
}
