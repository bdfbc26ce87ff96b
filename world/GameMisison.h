// GameMisison: the mission dispatcher. It holds the mission templates and instantiates them
// one at a time, at random without repeats within a cycle of all templates; StartMission is
// the delayed start after a claim, gated on the finished tutorial. Depends on the engine
// runtime and the hub (the navigation arrow).
#pragma once

#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/ScriptComponent.h"

class GameMisison : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<GameMisison>& c);

    // Scaled seconds between a claim and the next mission.
    static constexpr float kStartDelay = 5.0f;
    // The preference the tutorial sets to 1 once it is done; no mission starts before.
    static constexpr const char* kFirstTutKey = "FirstTut";

    // Set when created, overwritten by the next gameplay scene; none once its scene is gone.
    static Ref<GameMisison> instance;

    // Editor-set mission templates.
    std::vector<Ref<ObjectTemplate>> missionPrefab;
    // The mission object last instantiated.
    Ref<GameObject> currentMission;
    // The templates not used yet in this cycle; a copy of missionPrefab when created.
    std::vector<Ref<ObjectTemplate>> tmpPrefabs;

    // Instantiates a random unused template at once (the bag refills when empty). An empty
    // missionPrefab starts nothing.
    void StartNewMission();
    // Waits kStartDelay of scaled time, then starts a mission when "FirstTut" is 1. Callers
    // start it as a routine on the dispatcher.
    Routine StartMission();
    // Sends "EndMission" to the live mission (each answers by destroying itself) and clears
    // the arrow's target.
    void ForceEndMission();

protected:
    void Awake() override;
};
