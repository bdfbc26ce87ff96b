/*
 * Ties one mission object to the shared banner and arrow. Start announces it, and it is destroyed
 * either by the banner's success callback or by EndMission.
 */
#include "world/SampleMission.h"

#include "world/ArrowController.h"
#include "world/GameManager.h"
#include "world/MissionPanel.h"

void SampleMission::DefineClass(ClassDefinition<SampleMission>& c) {
    c.Method("Complete", &SampleMission::Complete).Method("EndMission", &SampleMission::EndMission);
}

void SampleMission::Start() {
    GameManager* hub = GameManager::Instance;
    if (!hub) return;
    // No progress count is wanted, so the amount of 0 is ignored.
    if (hub->missionPanel1) hub->missionPanel1->InitMission(text, seconds, false, 0);
    if (hub->arrowController) hub->arrowController->SetTarget(gameObject());
}

void SampleMission::Complete() {
    GameManager* hub = GameManager::Instance;
    if (!hub || !hub->missionPanel1) return;
    // The callback runs after the banner's wait, when the object may already have been destroyed,
    // so it checks the reference first.
    Ref<GameObject> self(gameObject());
    hub->missionPanel1->DoneMission(true, [self] {
        if (self) Object::Destroy(self.get());
    });
}

void SampleMission::EndMission() {
    Object::Destroy(gameObject());
}
