/*
 * Picks list entries by distance and gives missions guarded access to the hub. NearestEntries does
 * the filtering and sorting, and the two single-entry lookups build on it, so range and tie order
 * are decided in one place. The hub is looked up on each call, not kept. The actions do nothing
 * when the part they need is missing, while functions returning a pointer or optional leave that
 * check to the caller.
 */
#include "world/missions/MissionHelpers.h"

#include <algorithm>

#include "core/lifetime/LifetimeComponents.h"
#include "engine/math/Quaternion.h"
#include "hero/vPlayerController.h"
#include "packages/camera/LockOnCamera.h"
#include "packages/pool/NamedPool.h"
#include "world/ArrowController.h"
#include "world/GameManager.h"

namespace missions {

// The results index the caller's own list. Distances 1200, 40, none, 40 and 10 with a count of 2
// give {4, 1}: entry 0 is too far, entry 2 has no place, and entry 1 beats entry 3 on the tie.
std::vector<int> NearestEntries(const Places& places, const std::optional<Vector3>& point,
                                int count) {
    struct Near {
        float distance;
        int index;
    };
    std::vector<Near> near;
    if (!point) return {};
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        if (!places[i]) continue;
        const float d = Vector3::Distance(*places[i], *point);
        if (d < kNearLimit) near.push_back({d, i});
    }
    // Stable: of equally near entries the earlier stays first.
    std::stable_sort(near.begin(), near.end(),
                     [](const Near& a, const Near& b) { return a.distance < b.distance; });
    std::vector<int> result;
    // The result may be shorter than count, and a count of zero or less gives an empty list.
    for (int i = 0; i < static_cast<int>(near.size()) && i < count; ++i)
        result.push_back(near[i].index);
    return result;
}

int NearestEntry(const Places& places, const std::optional<Vector3>& point) {
    const std::vector<int> nearest = NearestEntries(places, point, 1);
    return nearest.empty() ? -1 : nearest.front();
}

int NearestOrFirst(const Places& places, const std::optional<Vector3>& point) {
    // Index 0 is a valid hit, hence the test against 0. The fallback ignores distance and also
    // serves a missing point.
    if (const int nearest = NearestEntry(places, point); nearest >= 0) return nearest;
    for (int i = 0; i < static_cast<int>(places.size()); ++i)
        if (places[i]) return i;
    return -1;
}

Transform* HeroTransform() {
    GameManager* hub = GameManager::Instance;
    vPlayerController* hero = hub ? hub->player.get() : nullptr;
    if (!hero) return nullptr;
    return hero->tpInput ? hero->tpInput->transform() : hero->transform();
}

std::optional<Vector3> HeroPosition() {
    const Transform* hero = HeroTransform();
    return hero ? std::optional<Vector3>(hero->position()) : std::nullopt;
}

std::optional<Vector3> HeroPelvisPosition() {
    GameManager* hub = GameManager::Instance;
    vPlayerController* hero = hub ? hub->player.get() : nullptr;
    if (hero && hero->pevis) return hero->pevis->position();
    return HeroPosition();
}

MissionPanel* Banner() {
    GameManager* hub = GameManager::Instance;
    return hub ? hub->missionPanel1.get() : nullptr;
}

void PointArrow(GameObject* goal) {
    GameManager* hub = GameManager::Instance;
    // There is one goal for the whole hub, so the latest call replaces what an earlier one set.
    if (hub && hub->arrowController) hub->arrowController->targetPoint = goal;
}

void LockOn(LockOnTarget* marker, const Transform* goal) {
    if (!marker || !goal) return;
    // The position is taken once. If the goal moves later, the marker stays behind until LockOn is
    // called again.
    marker->transform()->position(goal->position());
    GameManager* hub = GameManager::Instance;
    if (hub && hub->cameraLockOn) hub->cameraLockOn->SetFollowTarget(marker);
}

void ClearLockOn() {
    GameManager* hub = GameManager::Instance;
    if (hub && hub->cameraLockOn) hub->cameraLockOn->ClearFollowTarget();
}

void SpawnBuff(const Vector3& position) {
    NamedPool* pool = ObjectPools::Get(kBuffPool);
    Transform* buff = pool ? pool->Spawn(kBuff, position, Quaternion::Euler(-90, 0, 0)) : nullptr;
    if (!buff) return;
    // Set on each spawn, because a pooled object is reused and may not carry this scale.
    buff->localScale(Vector3::one * kBuffScale);
    if (auto* despawn = buff->gameObject()->GetComponent<AutoDespawn>()) despawn->Init();
}

}  // namespace missions
