/*
 * Runs a goal marker along two independent paths: a coroutine lights the circles and opens the
 * banner, while the player's first contact closes the banner and destroys the marker.
 */
#include "world/Tutorial1.h"

#include "engine/physics/Collider.h"
#include "world/GameManager.h"
#include "world/MissionPanel.h"
#include "world/vTutorial.h"

void Tutorial1::Start() {
    StartRoutine(ShowCircles());
}

Routine Tutorial1::ShowCircles() {
    for (const Ref<GameObject>& circle : listCircles) {
        co_await WaitForSeconds{kCircleStep};
        if (circle) circle->SetActive(true);
    }
    GameManager* hub = GameManager::Instance;
    if (hub && hub->missionPanel1)
        hub->missionPanel1->InitMission(kMissionText, kMissionSeconds, false, 0);
}

void Tutorial1::OnTriggerEnter(Collider* other) {
    if (reached_ || !other || !other->gameObject()->CompareTag("Player")) return;
    // Latched first, so a second contact before the destruction takes effect does nothing.
    reached_ = true;
    GameManager* hub = GameManager::Instance;
    Ref<vTutorial> tutorial = hub ? hub->tutorial.get() : nullptr;
    if (tutorial && tutorial->enabled() && hub->missionPanel1) {
        // The callback may outlive this marker, so it captures the tutorial and not this.
        hub->missionPanel1->DoneMission(true, [tutorial] {
            if (tutorial) tutorial->InitCriminalCar();
        });
    }
    Transform* parent = transform()->parent();
    Object::Destroy(parent ? parent->gameObject() : gameObject());
}
