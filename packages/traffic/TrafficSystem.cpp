/*
 * Runs a pool of cars around a centre point. Each physics step drives the cars that are out, takes
 * back those that ended or left the range, and at intervals fills free lane points. Taking back
 * comes before filling, so a car retired in a step can be reused in that same step. The centre is
 * refreshed in LateUpdate, so physics steps measure from the position last stored there or by
 * SetTarget.
 */
#include "packages/traffic/TrafficSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/system/Random.h"

void TrafficSystem::SetTarget(Transform* value) {
    target = value;
    // Stored at once, so a physics step that runs before the next LateUpdate already measures from
    // the new target.
    if (value) center_ = value->position();
}

bool TrafficSystem::InRange(const Vector3& position) const {
    return Vector3::Distance(center_, position) <= radius;
}

int TrafficSystem::CarsOut() const {
    return static_cast<int>(std::count_if(cars_.begin(), cars_.end(),
                                          [](const Car& c) { return c.out && c.object.alive(); }));
}

void TrafficSystem::LateUpdate() {
    if (Transform* t = target.get()) center_ = t->position();
}

void TrafficSystem::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    Drive(dt);
    TakeBack();
    untilSpawn_ -= dt;
    if (untilSpawn_ <= 0.0f) {
        untilSpawn_ = spawnInterval;
        Fill();
    }
}

TrafficLane* TrafficSystem::LaneAt(int index) const {
    // The -1 of a car waiting in the pool falls out here too and gives null.
    if (index < 0 || index >= static_cast<int>(lanes.size())) return nullptr;
    return lanes[index].get();
}

float TrafficSystem::RoomAhead(const Car& car, const TrafficLane& lane) const {
    // On a closed lane a lone car meets its own tail one lap ahead; on an open lane nothing limits
    // it. With the default sizes, a car at 10 behind one at 30 has 20 - 4.5 - 3 = 12.5 of room.
    float nearest = lane.closed() ? lane.Length() : MathUtil::Infinity;
    for (const Car& other : cars_) {
        if (&other == &car || !other.out || other.lane != car.lane) continue;
        const float ahead = lane.Ahead(car.distance, other.distance);
        if (ahead >= 0.0f) nearest = std::min(nearest, ahead);
    }
    return std::max(0.0f, nearest - carLength - gap);
}

bool TrafficSystem::PlaceFree(int lane, float distance) const {
    const TrafficLane* l = LaneAt(lane);
    for (const Car& other : cars_) {
        if (!other.out || other.lane != lane) continue;
        const float ahead = l->Ahead(distance, other.distance);
        const float behind = l->Ahead(other.distance, distance);
        // On a closed lane the two ways round differ, so the shorter one counts: at length 100,
        // places 95 and 5 are 10 apart one way and 90 the other. On an open lane both have the
        // same size.
        if (std::min(std::abs(ahead), std::abs(behind)) < carLength + gap) return false;
    }
    return true;
}

void TrafficSystem::Move(Car& car, const TrafficLane& lane) {
    Quaternion facing;
    car.position = lane.PointAt(car.distance, nullptr, &facing);
    if (Rigidbody* body = car.body.get()) {
        body->MovePosition(car.position);
        body->MoveRotation(facing);
    } else {
        car.object->transform()->SetPositionAndRotation(car.position, facing);
    }
}

void TrafficSystem::Drive(float dt) {
    for (Car& car : cars_) {
        if (!car.out || !car.object.alive()) continue;
        const TrafficLane* lane = LaneAt(car.lane);
        if (!lane) continue;
        // Cars move one after another in pool order, so the room already reflects the steps of
        // cars earlier in the pool. Capping the step by it keeps a car from running into the gap.
        const float step = std::min(lane->speed * car.speed * dt, RoomAhead(car, *lane));
        if (step <= 0.0f) continue;
        car.distance += step;
        // A closed lane wraps the distance, 100.5 of 100 becoming 0.5. An open lane holds it at
        // exactly Length, which is the value TakeBack tests to find cars that reached the end.
        car.distance = lane->closed() ? lane->Ahead(0.0f, car.distance)
                                      : std::min(car.distance, lane->Length());
        Move(car, *lane);
    }
}

void TrafficSystem::TakeBack() {
    for (Car& car : cars_) {
        if (!car.out) continue;
        GameObject* object = car.object.get();
        const TrafficLane* lane = LaneAt(car.lane);
        const bool ended = !lane || (!lane->closed() && car.distance >= lane->Length());
        // A car stays out only while its object lives, its lane exists and has road left, and its
        // place is in range.
        if (object && !ended && InRange(car.position)) continue;
        car.out = false;
        car.lane = -1;
        if (object) object->SetActive(false);
    }
    // Copies destroyed from outside leave the pool.
    std::erase_if(cars_, [](const Car& c) { return !c.object.alive(); });
}

void TrafficSystem::Fill() {
    if (!carPrefab.alive() || CarsOut() >= maxCars) return;
    places_.clear();
    for (int l = 0; l < static_cast<int>(lanes.size()); ++l) {
        const TrafficLane* lane = LaneAt(l);
        if (!lane) continue;
        // An open lane's last point has no road ahead.
        const int n = static_cast<int>(lane->points().size());
        const int last = lane->closed() ? n : n - 1;
        for (int p = 0; p < last; ++p) {
            const float d = Vector3::Distance(center_, lane->points()[p]);
            if (d < minSpawnDistance || d > radius) continue;
            const float along = lane->DistanceOf(p);
            if (PlaceFree(l, along)) places_.push_back({l, along});
        }
    }
    // One car a place, drawn among the free ones, until the pool is full or no place is left.
    while (!places_.empty() && CarsOut() < maxCars) {
        const Place at = places_[Random::Range(0, static_cast<int>(places_.size()))];
        PutOut(at.lane, at.distance);
        // PutOut must come first: the new car then blocks its own place and others on that lane
        // closer than carLength + gap, so the list shrinks and the loop ends. Other lanes keep
        // their places, since PlaceFree looks at one lane only.
        std::erase_if(places_, [&](const Place& p) {
            return p.lane == at.lane && !PlaceFree(p.lane, p.distance);
        });
    }
}

void TrafficSystem::PutOut(int lane, float distance) {
    Quaternion facing;
    const Vector3 position = LaneAt(lane)->PointAt(distance, nullptr, &facing);
    // A waiting entry has a live object here because TakeBack erases the dead ones earlier in the
    // same step.
    auto waiting = std::find_if(cars_.begin(), cars_.end(), [](const Car& c) { return !c.out; });
    if (waiting == cars_.end()) {
        GameObject* copy = Object::Instantiate(carPrefab.get(), position, facing, transform());
        Car made;
        made.object = copy;
        made.body = copy->GetComponent<Rigidbody>();
        cars_.push_back(made);
        // push_back may move the vector's storage, so the iterator is taken anew.
        waiting = cars_.end() - 1;
    } else {
        // Placed while inactive, so its body wakes where the car stands.
        waiting->object->transform()->SetPositionAndRotation(position, facing);
        waiting->object->SetActive(true);
    }
    waiting->out = true;
    waiting->lane = lane;
    waiting->distance = distance;
    waiting->position = position;
    // Drawn again each time a copy is reused; a variation of 0.2 gives shares from 0.8 to 1.
    waiting->speed = Random::Range(1.0f - speedVariation, 1.0f);
}
