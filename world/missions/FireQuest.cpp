/*
 * Two quest flows share one controller. FireQuest activates a chosen site at start, and the
 * scripts on the sites then run on their own. FirePoint drops the arrow and lock-on when the hero
 * arrives and grants the girl's release when he leaves. PolicePoint polls its characters and calls
 * MissionDone itself. The scripts reach the hero, arrow, lock-on and banner through the hub.
 */
#include "world/missions/FireQuest.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "hero/vPlayerController.h"
#include "world/GameManager.h"
#include "world/MissionPanel.h"
#include "world/missions/MissionHelpers.h"

namespace {

vPlayerController* Hero() {
    GameManager* hub = GameManager::Instance;
    return hub ? hub->player.get() : nullptr;
}

bool IsPlayer(const Collider* other) {
    return other && other->CompareTag("Player");
}

}  // namespace

void FireQuest::DefineClass(ClassDefinition<FireQuest>& c) {
    c.Method("MissionDone", &FireQuest::MissionDone).Method("EndMission", &FireQuest::EndMission);
}

void FireQuest::Start() {
    const missions::Places places =
        missions::PlacesOf(firePoints, [](const Ref<GameObject>& g) { return g->transform(); });
    // NearestOrFirst still yields the first existing site when the hero is missing or 1000 or more
    // from them all. With -1 no site is shown, yet the banner still opens.
    const int chosen = missions::NearestOrFirst(places, missions::HeroPosition());
    if (chosen >= 0) {
        site_ = firePoints[chosen];
        site_->SetActive(true);
        missions::PointArrow(site_);
        missions::LockOn(target, site_->transform());
    }
    if (MissionPanel* banner = missions::Banner())
        banner->InitMission(questName, kSeconds, false, 0);
}

void FireQuest::MissionDone() {
    // The girl check and a police site may both report within one frame; the quest ends once.
    if (done_) return;
    done_ = true;
    missions::ClearLockOn();
    if (MissionPanel* banner = missions::Banner()) banner->DoneMission(true);
    Object::Destroy(gameObject());
    missions::PointArrow(nullptr);
}

void FireQuest::EndMission() {
    if (vPlayerController* hero = Hero(); hero && hero->girl) hero->girl->SetActive(false);
    Object::Destroy(gameObject());
}

void FirePoint::Update() {
    if (const Camera* camera = Camera::main()) {
        const missions::Places places =
            missions::PlacesOf(redFires, [](const Ref<Transform>& t) { return t.get(); });
        // Distance is taken from the camera, not the hero. Fires at 30, 12, 1500 and 20 give
        // indices 1 and 3, so fires 0 and 2 are switched off.
        const std::vector<int> burning =
            missions::NearestEntries(places, camera->transform()->position(), kBurning);
        for (int i = 0; i < static_cast<int>(redFires.size()); ++i) {
            if (!redFires[i]) continue;
            GameObject* fire = redFires[i]->gameObject();
            const bool on = std::find(burning.begin(), burning.end(), i) != burning.end();
            // This runs every frame, so a fire is switched only when its state differs.
            if (fire->activeSelf() != on) fire->SetActive(on);
        }
    }
    if (const Transform* hero = missions::HeroTransform(); hero && girl)
        girl->LookAt(hero->position(), Vector3::up);
}

void FirePoint::OnTriggerEnter(Collider* other) {
    if (!IsPlayer(other)) return;
    missions::PointArrow(nullptr);
    missions::ClearLockOn();
}

void FirePoint::OnTriggerExit(Collider* other) {
    // Leaving a second time grants nothing again.
    if (!IsPlayer(other) || isDone) return;
    isDone = true;
    if (vPlayerController* hero = Hero()) hero->canReleaseGirl = true;
    if (indicator) indicator->SetActive(false);
}

void FireGirl::OnTriggerEnter(Collider* other) {
    if (!IsPlayer(other)) return;
    gameObject()->SetActive(false);
    if (vPlayerController* hero = Hero()) hero->ActiveGirl();
}

void PolicePoint::Start() {
    // Set first as a gate: Update returns early until Grace clears it.
    isDone = true;
    StartRoutine(Grace());
}

Routine PolicePoint::Grace() {
    co_await WaitForSeconds{kGrace};
    isDone = false;
}

void PolicePoint::Update() {
    if (isDone) return;
    // Missing entries are skipped, so an empty list counts as cleared once the gate opens.
    for (const Ref<tpc::SimpleMeleeAI>& enemy : listEnemies)
        if (enemy && !enemy->isDead()) return;
    isDone = true;
    if (controller) controller->MissionDone();
}
