/*
 * Builds the bus template and, separately, the grid of waypoints for the gameplay scene. The bus
 * builder creates each part as a child and stores it in the matching field of the bus component,
 * so game code reaches parts through those fields. The route builder creates all the points first,
 * then links neighbours and hands the start list to the hub.
 */
#include "content/bus/BusContent.h"

#include <vector>

#include "content/common/SceneParts.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "packages/camera/LockOnTarget.h"
#include "world/CrimeBus.h"
#include "world/GameManager.h"
#include "world/LookAtPlayer.h"
#include "world/TriggerHook.h"

namespace content::bus {
namespace {

// Kinematic bodies ignore forces and gravity, so the door and the driver's bones stay in place on
// the bus until something clears the flag.
Rigidbody* Body(GameObject* g) {
    auto* body = g->AddComponent<Rigidbody>();
    body->isKinematic(true);
    return body;
}

GameObject* BuildBus() {
    GameObject* root = GameObject::Create(kBusTemplate);
    root->AddComponent<BoxCollider>()->size({2.6f, 3.2f, 10});
    auto* bus = root->AddComponent<CrimeBus>();
    Transform* t = root->transform();

    // The hook zone, a direct child: the zip lands on it and the takedown finds the bus as
    // its parent. Its trigger reaches past the end of the slow-motion band.
    GameObject* hook = Child("Hook", t, {0, 3.4f, -1});
    auto* zone = hook->AddComponent<SphereCollider>();
    // Centred 3.4 above the bus's origin, the sphere still reaches about 21.7 sideways at the
    // origin's own height.
    zone->radius(22.0f);
    zone->isTrigger(true);
    Child("Marker", hook->transform());
    bus->hook = hook->AddComponent<TriggerHook>();
    bus->hook->isCar = true;

    GameObject* cam = Child("BusCam", t, {1.28f, 3, -2.45f});
    bus->busCam = cam->AddComponent<Camera>();
    auto* look = cam->AddComponent<LookAtPlayer>();
    // The look point hangs on the bus rather than on the camera, so turning the camera does not
    // move it.
    look->tmpPoint = Child("LookPoint", t)->transform();
    cam->SetActive(false);

    bus->webL = Child("WebL", t, {-1.4f, 3, 3})->transform();
    bus->webR = Child("WebR", t, {1.4f, 3, 3})->transform();
    GameObject* trail = Child("Trail", t, {0, 1, -5});
    trail->SetActive(false);
    bus->trailView = trail;
    GameObject* smoke = Child("Smoke", t, {0, 1, 5});
    auto* particles = smoke->AddComponent<ParticleSystem>();
    // The smoke object stays active and merely doesn't start by itself, whereas the trail is
    // hidden by switching its object off.
    particles->main().playOnAwake = false;
    bus->smokeView = particles;

    // At x 1.3 the door sits on the bus's side face, half of the 2.6 width, with a collider and
    // body of its own.
    GameObject* door = Child("BreakDoor", t, {1.3f, 1.2f, 3});
    door->AddComponent<BoxCollider>()->size({0.1f, 2.2f, 1.2f});
    Body(door);
    bus->breakDoor = door;
    GameObject* driver = Child("Driver", t, {-0.6f, 1, 4});
    driver->AddComponent<Animator>();
    Body(Child("mixamorig:Hips", driver->transform(), {0, 0.9f, 0}));
    Body(Child("mixamorig:Spine", driver->transform(), {0, 1.3f, 0}));
    bus->driver = driver->transform();

    bus->targetPoint = Child("Target", t, {0, 1.5f, 0})->AddComponent<LockOnTarget>();
    return root;
}

}  // namespace

void RegisterBusTemplate() {
    Resources::RegisterTemplate(kBusTemplate, BuildBus);
}

void BuildBusRoute(GameManager& hub) {
    GameObject* root = GameObject::Create("BusRoute");
    if (GameObject* world = GameObject::Find("World"))
        root->transform()->SetParent(world->transform());
    auto* starts = root->AddComponent<CrimeBusPoint>();
    std::vector<ConnectedPoint*> grid;
    // Centres the grid on its parent: 60 * 6 / 2 = 180, so coordinates run from -180 to 180 and
    // row 3, column 3 lies at the origin.
    const float half = kGridStep * (kGridSide - 1) / 2.0f;
    for (int row = 0; row < kGridSide; ++row) {
        for (int col = 0; col < kGridSide; ++col) {
            GameObject* g = Child("Waypoint", root->transform(),
                                  {col * kGridStep - half, 0, row * kGridStep - half});
            grid.push_back(g->AddComponent<ConnectedPoint>());
        }
    }
    // Relies on the points having been added row by row: row 2, column 5 is index 19, at x 120, z
    // -60.
    auto at = [&](int row, int col) { return grid[row * kGridSide + col]; };
    // Linking needs a second pass because a point's next neighbours don't exist yet while the grid
    // is being filled.
    for (int row = 0; row < kGridSide; ++row) {
        for (int col = 0; col < kGridSide; ++col) {
            ConnectedPoint* p = at(row, col);
            // The bounds checks keep links from wrapping between rows: without the column check,
            // the left neighbour of row 1, column 0 would be index 6, the far end of row 0.
            // Corners get two links, edges three and inner points four.
            if (row > 0) p->points.emplace_back(at(row - 1, col));
            if (row + 1 < kGridSide) p->points.emplace_back(at(row + 1, col));
            if (col > 0) p->points.emplace_back(at(row, col - 1));
            if (col + 1 < kGridSide) p->points.emplace_back(at(row, col + 1));
            starts->listPoint.emplace_back(p);
        }
    }
    hub.crimeBusPoint = starts;
}

}  // namespace content::bus
