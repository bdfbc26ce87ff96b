#include "content/city/TrafficContent.h"

#include <fmt/format.h>

#include <vector>

#include "content/bus/BusContent.h"
#include "content/hero/HeroTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "packages/traffic/TrafficSystem.h"

namespace content::city {
namespace {

// Lane points every half block: at each crossing and between, where cars may appear.
constexpr float kPointStep = bus::kGridStep / 2.0f;
// Cars drive at 10 a second, each 0 to 25 % slower, so queues form behind slow cars.
constexpr float kLaneSpeed = 10.0f;

GameObject* BuildCar() {
    GameObject* car = GameObject::Create(kTrafficCarTemplate);
    car->layer(kTrafficLayer);
    auto* box = car->AddComponent<BoxCollider>();
    box->size({kCarWidth, kCarHeight, kCarLength});
    box->center({0, kCarHeight / 2, 0});
    auto* body = car->AddComponent<Rigidbody>();
    body->isKinematic(true);
    body->useGravity(false);
    return car;
}

// The lanes of one direction of a street: the street's points in driving order, cut where they
// come within kStartClearance of the start.
void AddLanes(TrafficSystem& traffic, Transform* parent, const std::string& name,
              const Vector3& from, const Vector3& direction, int points) {
    const Vector3 right = Vector3::Cross(Vector3::up, direction) * kLaneOffset;
    std::vector<std::vector<Vector3>> pieces(1);
    for (int i = 0; i < points; ++i) {
        const Vector3 at = from + right + direction * (kPointStep * i);
        if (at.magnitude() < kStartClearance) {
            if (!pieces.back().empty()) pieces.emplace_back();
            continue;
        }
        pieces.back().push_back(at);
    }
    int piece = 0;
    for (std::vector<Vector3>& lanePoints : pieces) {
        if (lanePoints.size() < 2) continue;
        const std::string laneName = pieces.size() > 1 ? fmt::format("{}_{}", name, ++piece) : name;
        GameObject* g = GameObject::Create(laneName);
        g->transform()->SetParent(parent, false);
        auto* lane = g->AddComponent<TrafficLane>();
        lane->SetPoints(std::move(lanePoints));
        lane->speed = kLaneSpeed;
        traffic.lanes.push_back(lane);
    }
}

}  // namespace

void RegisterTrafficContent() {
    Resources::RegisterTemplate(kTrafficCarTemplate, BuildCar);
}

void BuildTraffic() {
    GameObject* system = GameObject::Find("Traffic");
    auto* traffic = system ? system->GetComponent<TrafficSystem>() : nullptr;
    if (!traffic) return;
    // The cars touch the heroes and nothing else.
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
        Physics::IgnoreLayerCollision(kTrafficLayer, layer, layer != hero::kHeroLayer);

    traffic->carPrefab = Resources::LoadTemplate(kTrafficCarTemplate);
    traffic->maxCars = 8;
    traffic->minSpawnDistance = 40.0f;  // out of the camera's near view of the hero
    traffic->carLength = kCarLength;
    traffic->gap = 3.0f;
    traffic->speedVariation = 0.25f;

    GameObject* lanes = GameObject::Create("Lanes");
    if (GameObject* world = GameObject::Find("World"))
        lanes->transform()->SetParent(world->transform(), false);
    // The route's grid lines, west to east and south to north; per line its north-south street
    // (northbound, then southbound), then its east-west street (eastbound, then westbound).
    const float half = bus::kGridStep * (bus::kGridSide - 1) / 2.0f;
    const int points = (bus::kGridSide - 1) * 2 + 1;
    for (int line = 0; line < bus::kGridSide; ++line) {
        const float c = line * bus::kGridStep - half;
        const int at = static_cast<int>(c);
        Transform* parent = lanes->transform();
        AddLanes(*traffic, parent, fmt::format("Lane_x{}_N", at), {c, 0, -half}, Vector3::forward,
                 points);
        AddLanes(*traffic, parent, fmt::format("Lane_x{}_S", at), {c, 0, half}, Vector3::back,
                 points);
        AddLanes(*traffic, parent, fmt::format("Lane_z{}_E", at), {-half, 0, c}, Vector3::right,
                 points);
        AddLanes(*traffic, parent, fmt::format("Lane_z{}_W", at), {half, 0, c}, Vector3::left,
                 points);
    }
}

}  // namespace content::city
