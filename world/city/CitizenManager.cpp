/*
 * Keeps a crowd of pooled citizens around the hero. Start fills it in one go; Update then forgets
 * destroyed citizens, returns those beyond DestroyRadius and tries to add one per frame. Distance
 * and death both end in Return, which undoes what Spawn set up: the death listener, the list entry
 * and the token. Tokens tell one use of a pooled object from its next, because the object keeps
 * its instance ID.
 */
#include "world/city/CitizenManager.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"
#include "engine/system/Random.h"
#include "hero/vPlayerController.h"
#include "packages/pool/NamedPool.h"
#include "packages/tpc/SimpleMeleeAI.h"
#include "world/GameManager.h"

Ref<CitizenManager> CitizenManager::instance;

void CitizenManager::DefineClass(ClassDefinition<CitizenManager>& c) {
    c.Method("OnCitizenDead", &CitizenManager::OnCitizenDead);
}

void CitizenManager::Awake() {
    instance = this;
}

void CitizenManager::TakePlayer() {
    // Looked up again only once the held transform is gone, as after a hero is destroyed.
    if (player) return;
    GameManager* hub = GameManager::Instance;
    if (hub && hub->player) player = hub->player->transform();
}

void CitizenManager::Start() {
    citizens.clear();
    TakePlayer();
    if (!player || player->position().y > kCrowdHeight) return;
    while (static_cast<int>(citizens.size()) < MAX_CITIZEN) {
        // Stops at the first failure: with no area in reach or no pool, repeating could loop
        // without end.
        if (Place(false) != Placement::Spawned) break;
    }
}

void CitizenManager::Update() {
    TakePlayer();
    if (!player) return;
    // Citizens destroyed from outside leave the list.
    std::erase_if(citizens, [](const Ref<GameObject>& c) { return !c; });
    const Vector3 hero = player->position();
    // Return erases from citizens, which would invalidate a loop over the list itself, so a copy
    // is walked.
    const std::vector<Ref<GameObject>> listed = citizens;
    for (const Ref<GameObject>& c : listed)
        if (c && Vector3::Distance(c->transform()->position(), hero) > DestroyRadius) Return(c);
    if (static_cast<int>(citizens.size()) < MAX_CITIZEN) Place(true);
}

void CitizenManager::OnDestroy() {
    // Citizens can outlive the manager, and their death events must not call into a destroyed one.
    for (const Ref<GameObject>& c : citizens) Unsubscribe(c);
}

CitizenManager::Placement CitizenManager::Place(bool playing) {
    const Vector3 hero = player->position();
    std::vector<tpc::WaypointArea*> inReach;
    for (const Ref<tpc::WaypointArea>& area : waypoints)
        if (area && Vector3::Distance(area->transform()->position(), hero) < AppealRadius)
            inReach.push_back(area);
    if (inReach.empty()) return Placement::NoArea;
    // The upper bound is exclusive: three areas give index 0, 1 or 2.
    tpc::WaypointArea* area = inReach[Random::Range(0, static_cast<int>(inReach.size()))];
    const Vector3 point = area->RandomPointInside(Random::Range(0, area->Count()));
    // The area must lie within AppealRadius but the point outside it, so nobody appears close to
    // the hero. If the radius were 50, an area at 40 with a point at 55 would do, and a point at
    // 45 would wait for another frame's draw.
    if (playing && Vector3::Distance(point, hero) < AppealRadius) return Placement::TooNear;
    return Spawn(area, point) ? Placement::Spawned : Placement::Failed;
}

bool CitizenManager::Spawn(tpc::WaypointArea* area, const Vector3& point) {
    NamedPool* pool = ObjectPools::Get(kPoolName);
    if (!pool || citizenPrefabs.empty()) {
        Debug::LogError("[CitizenManager] no pool \"{}\" with a citizen item to spawn from",
                        kPoolName);
        return false;
    }
    // The pool logs an unknown item itself.
    Transform* spawned = pool->Spawn(citizenPrefabs.front(), point, Quaternion::identity);
    if (!spawned) return false;
    GameObject* citizen = spawned->gameObject();
    if (auto* ai = citizen->GetComponent<tpc::SimpleMeleeAI>()) {
        ai->pathArea = area;
        ai->onDead.AddListener(this, &CitizenManager::OnCitizenDead);
        // A pooled citizen may come back still dead from its last use.
        if (ai->isDead()) ai->ResetHealth();
    }
    // A fresh number per spawn marks any death timer from an earlier use as outdated.
    spawnTokens_[citizen->GetInstanceID()] = ++nextToken_;
    citizens.push_back(citizen);
    return true;
}

void CitizenManager::Unsubscribe(GameObject* citizen) {
    if (!citizen) return;
    if (auto* ai = citizen->GetComponent<tpc::SimpleMeleeAI>())
        ai->onDead.RemoveListener(this, &CitizenManager::OnCitizenDead);
}

void CitizenManager::Return(GameObject* citizen) {
    // Without this, the next Spawn of the same object would add the listener a second time.
    Unsubscribe(citizen);
    std::erase_if(citizens, [&](const Ref<GameObject>& c) { return c.get() == citizen; });
    spawnTokens_.erase(citizen->GetInstanceID());
    if (NamedPool* pool = ObjectPools::Get(kPoolName)) pool->Despawn(citizen->transform());
}

void CitizenManager::OnCitizenDead(GameObject* citizen) {
    if (!citizen) return;
    Debug::Log("Citizen Dead: " + citizen->name());
    auto token = spawnTokens_.find(citizen->GetInstanceID());
    // No token means the citizen is not in use by this manager, or was already returned.
    if (token == spawnTokens_.end()) return;
    StartRoutine(ReturnWhenDead(citizen, token->second));
}

// Takes its arguments by value, since they must survive the wait. If token 7 dies, is returned by
// distance and spawns again as 8 before the time is up, 8 differs from 7 and the new citizen
// stays.
Routine CitizenManager::ReturnWhenDead(Ref<GameObject> citizen, unsigned token) {
    co_await WaitForSeconds(kDeadTime);
    if (!citizen) co_return;
    // Returned by distance meanwhile (and perhaps spawned anew): not this death's to end.
    auto current = spawnTokens_.find(citizen->GetInstanceID());
    if (current == spawnTokens_.end() || current->second != token) co_return;
    Return(citizen);
}

namespace {
const ProcessReset::Entry kProcessReset{"CitizenManager", [] { CitizenManager::instance.reset(); }};
}  // namespace
