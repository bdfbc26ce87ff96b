/*
 * Draws missions from a bag of templates and remembers the newest one so that it can be ended from
 * outside. Awake publishes the component through the static instance and fills the bag.
 * StartMission ends in StartNewMission after its wait, and ForceEndMission acts on whatever
 * StartNewMission stored last.
 */
#include "world/GameMisison.h"

#include "engine/system/Preferences.h"
#include "engine/system/ProcessReset.h"
#include "engine/system/Random.h"
#include "world/ArrowController.h"
#include "world/GameManager.h"

Ref<GameMisison> GameMisison::instance;

namespace {
const ProcessReset::Entry kProcessReset{"GameMisison", [] { GameMisison::instance = nullptr; }};
}  // namespace

void GameMisison::DefineClass(ClassDefinition<GameMisison>& c) {
    c.Method("StartNewMission", &GameMisison::StartNewMission)
        .Method("ForceEndMission", &GameMisison::ForceEndMission);
}

void GameMisison::Awake() {
    instance = this;
    tmpPrefabs = missionPrefab;
}

void GameMisison::StartNewMission() {
    if (tmpPrefabs.empty()) tmpPrefabs = missionPrefab;
    if (tmpPrefabs.empty()) return;
    // The result indexes the bag directly, so the upper bound has to be exclusive: three templates
    // give 0, 1 or 2.
    const int i = Random::Range(0, static_cast<int>(tmpPrefabs.size()));
    if (const ObjectTemplate* mission = tmpPrefabs[i]) currentMission = Instantiate(mission);
    // Erased even when the slot held no template; such a draw leaves currentMission as it was.
    tmpPrefabs.erase(tmpPrefabs.begin() + i);
}

Routine GameMisison::StartMission() {
    co_await WaitForSeconds{kStartDelay};
    // Read after the wait, so a tutorial finished during those seconds counts.
    if (Preferences::GetInt(kFirstTutKey, 0) == 1) StartNewMission();
}

void GameMisison::ForceEndMission() {
    if (currentMission) currentMission->SendMessage("EndMission");
    GameManager* hub = GameManager::Instance;
    if (hub && hub->arrowController) hub->arrowController->targetPoint = nullptr;
}
