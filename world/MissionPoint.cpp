/*
 * Filters contacts by the "Player" tag and asks the dispatcher for a mission directly, without the
 * tutorial check in StartMission.
 */
#include "world/MissionPoint.h"

#include "engine/physics/Collider.h"
#include "world/GameManager.h"
#include "world/GameMisison.h"

void MissionPoint::OnTriggerEnter(Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    GameManager* hub = GameManager::Instance;
    if (hub && hub->gameMission) hub->gameMission->StartNewMission();
}
