// What the missions share: the nearest-entry rule (of a list of places, the ones strictly closer
// than kNearLimit to a point, nearest first, the earlier of equally near entries first; entries
// without a place (gone) never count; NearestOrFirst falls back to the first entry with a place),
// the hero's points they measure from, and the hub's arrow, lock-on and banner as they use them.
// Depends on the engine's math, the hub, the banner, the arrow and the object pool.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

class GameObject;
class LockOnTarget;
class MissionPanel;
class Transform;

namespace missions {

// Places at this distance or farther never count as near.
constexpr float kNearLimit = 1000.0f;
// The pickup effect and where it comes from.
constexpr const char* kBuffPool = "Citizen";
constexpr const char* kBuff = "YellowBuff";
constexpr float kBuffScale = 0.7f;

using Places = std::vector<std::optional<Vector3>>;

// Indices of up to `count` entries closer than kNearLimit to `point`, nearest first. Without a
// point (no hero to measure from) nothing is near.
std::vector<int> NearestEntries(const Places& places, const std::optional<Vector3>& point,
                                int count);
// The nearest such entry, or -1.
int NearestEntry(const Places& places, const std::optional<Vector3>& point);
// The nearest such entry, else the first entry with a place, else -1.
int NearestOrFirst(const Places& places, const std::optional<Vector3>& point);

// The places of a list of references, through `transformOf` (none for an entry that is gone).
template <class List, class TransformOf>
Places PlacesOf(const List& list, TransformOf transformOf);

// The hero's input component (the hero root without one); none without a hero.
Transform* HeroTransform();
// Its position, and the pelvis anchor's (the input component's without one).
std::optional<Vector3> HeroPosition();
std::optional<Vector3> HeroPelvisPosition();

// The hub's banner, or none.
MissionPanel* Banner();
// Points the arrow at `goal` (none clears it).
void PointArrow(GameObject* goal);
// Moves `marker` onto `goal` and makes it the lock-on's follow target (nothing without either).
void LockOn(LockOnTarget* marker, const Transform* goal);
void ClearLockOn();
// The pickup effect "YellowBuff" from the pool "Citizen" at `position`: turned -90 about X,
// scale 0.7, played until it returns to the pool.
void SpawnBuff(const Vector3& position);

}  // namespace missions

#include "engine/runtime/Transform.h"

template <class List, class TransformOf>
missions::Places missions::PlacesOf(const List& list, TransformOf transformOf) {
    Places places;
    places.reserve(list.size());
    for (const auto& entry : list) {
        const Transform* t = entry ? transformOf(entry) : nullptr;
        places.push_back(t ? std::optional<Vector3>(t->position()) : std::nullopt);
    }
    return places;
}
