// TrafficSystem: the city traffic. It follows a target transform (the anchor on the hero) and
// keeps up to `maxCars` cars on its lanes within `radius` of it: a car appears on a lane point
// in range but at least `minSpawnDistance` away, drives along its lane at the lane's speed
// (less a share drawn per car), waits a gap behind the car ahead on its lane, and goes back to
// the system's pool when it leaves the range or reaches the end of an open lane. Cars are
// copies of `carPrefab`, moved as kinematic bodies in the physics step. Everything runs in lane
// order and pool order; the only randomness (which free lane point a car appears on, its share
// of the speed) comes from the engine's Random. Depends on engine/runtime, engine/physics and
// TrafficLane.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/ScriptComponent.h"
#include "packages/traffic/TrafficLane.h"

class Rigidbody;

class TrafficSystem final : public ScriptComponent {
public:
    // One car of the pool: its object and, while out, where it is.
    struct Car {
        Ref<GameObject> object;
        Ref<Rigidbody> body;
        bool out = false;    // on a lane now (else waiting in the pool, inactive)
        int lane = -1;       // index into `lanes`
        float distance = 0;  // along the lane
        Vector3 position;    // the place on the lane there
        float speed = 1;     // the share of the lane's speed this car drives at
    };

    Ref<Transform> target;
    float radius = 150.0f;
    // The lanes, in the order they are served.
    std::vector<Ref<TrafficLane>> lanes;
    // The car each pooled copy is made from (a kinematic body with a collider); no cars without.
    Ref<ObjectTemplate> carPrefab;
    int maxCars = 8;
    float minSpawnDistance = 40.0f;  // no car appears nearer the target (no pop in view)
    float carLength = 4.5f;          // along the lane, bumper to bumper
    float gap = 3.0f;                // a car waits this far behind the car ahead
    // Each car drives at the lane's speed times a share drawn in [1 - speedVariation, 1] when it
    // appears, so faster cars catch up and queue behind slower ones.
    float speedVariation = 0.0f;
    float spawnInterval = 0.5f;  // seconds between attempts to fill the free places

    void SetTarget(Transform* value);
    bool hasTarget() const { return target.alive(); }
    // The target's position as of the last late update (or SetTarget); kept when it is gone.
    Vector3 center() const { return center_; }
    bool InRange(const Vector3& position) const;

    // The pool, in the order its copies were made; copies never leave it.
    const std::vector<Car>& cars() const { return cars_; }
    int CarsOut() const;

    void FixedUpdate() override;
    void LateUpdate() override;

private:
    TrafficLane* LaneAt(int index) const;
    // Room ahead of `car` on its lane before it must wait behind the next car.
    float RoomAhead(const Car& car, const TrafficLane& lane) const;
    // True when no car on the lane lies within a car length and the gap of `distance`.
    bool PlaceFree(int lane, float distance) const;
    void Drive(float dt);
    void TakeBack();
    void Fill();
    // Puts a car on the lane at `distance`: a waiting copy when there is one, else a new copy.
    void PutOut(int lane, float distance);
    // Moves the car's body to its place on the lane during this physics step, facing its way.
    static void Move(Car& car, const TrafficLane& lane);

    Vector3 center_;
    float untilSpawn_ = 0.0f;  // the first physics step tries at once
    std::vector<Car> cars_;
    struct Place {
        int lane;
        float distance;
    };
    std::vector<Place> places_;  // free spawn places, rebuilt on each attempt
};
