// CitizenManager: keeps up to MAX_CITIZEN pooled citizens (simple melee AI characters) around
// the hero. It places them on waypoint areas within AppealRadius (out of sight while playing,
// at most one a frame), returns those beyond DestroyRadius and the dead ones 5 s after death.
// Nothing is created or destroyed per citizen. Depends on the hub, packages/pool, packages/tpc.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "packages/tpc/WaypointArea.h"

class CitizenManager : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<CitizenManager>& c);

    static constexpr const char* kPoolName = "Citizen";
    // A hero above this height (a rooftop) gets no initial crowd.
    static constexpr float kCrowdHeight = 50.0f;
    // Seconds of scaled time a dead citizen lies before it goes back to the pool.
    static constexpr float kDeadTime = 5.0f;

    // Set when the manager is created.
    static Ref<CitizenManager> instance;

    std::vector<Ref<tpc::WaypointArea>> waypoints;
    // The hero around whom citizens are placed; taken from the hub when missing.
    Ref<Transform> player;
    // Pool item names; spawning uses the first.
    std::vector<std::string> citizenPrefabs{"CitizenMale", "CitizenFemale"};
    int MAX_CITIZEN = 15;
    int DestroyRadius = 200;
    int AppealRadius = 150;
    // The citizens out of the pool.
    std::vector<Ref<GameObject>> citizens;

    // Subscribed to each spawned citizen's death event.
    void OnCitizenDead(GameObject* citizen);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Placement { Spawned, NoArea, TooNear, Failed };

    // Picks an area in reach and a point in it; while playing the point must lie at least
    // AppealRadius from the hero.
    Placement Place(bool playing);
    bool Spawn(tpc::WaypointArea* area, const Vector3& point);
    // Unsubscribes, unlists and despawns the citizen.
    void Return(GameObject* citizen);
    Routine ReturnWhenDead(Ref<GameObject> citizen, unsigned token);
    void TakePlayer();
    void Unsubscribe(GameObject* citizen);

    // The spawn each citizen is out for; a death routine acts only on its own spawn.
    std::map<int, unsigned> spawnTokens_;
    unsigned nextToken_ = 0;
};
