#include "content/city/CityContent.h"

#include <algorithm>

#include "content/city/TrafficContent.h"
#include "content/common/Locomotion.h"
#include "content/common/SceneParts.h"
#include "content/flight/FlightContent.h"
#include "content/hero/SpiderAbilities.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/ui/Button.h"
#include "hero/CarComponents.h"
#include "hero/vPlayerController.h"
#include "packages/camera/CameraFollow.h"
#include "packages/camera/LockOnCamera.h"
#include "packages/camera/LockOnTarget.h"
#include "packages/camera/OrbitCamera.h"
#include "packages/camera/ShoulderCamera.h"
#include "packages/pool/NamedPool.h"
#include "packages/sound3d/SoundManager3D.h"
#include "packages/tpc/SimpleMeleeAI.h"
#include "packages/tpc/SimpleTrigger.h"
#include "packages/tpc/WaypointArea.h"
#include "world/DoorScripts.h"
#include "world/GameManager.h"
#include "world/TriggerHook.h"
#include "world/camera/CameraInputSampling_FreeForm.h"
#include "world/camera/CameraInputSampling_LockOn.h"
#include "world/camera/CameraInputSampling_Shoulder.h"
#include "world/city/CitizenManager.h"
#include "world/city/EnemyController.h"
#include "world/city/RandomCharacter.h"

namespace content::city {
namespace {

// "Idle", "Attack" (the weapon trail on and off), "Dead" (the body hits the ground) and the
// spider's skill-1 reaction "skill1_reaction" (held up by the web, then down as "Dead"), with
// the integer "ActionState" the skill writes.
std::shared_ptr<AnimatorController> CitizenAnimator() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("ActionState", AnimatorControllerParameterType::Int);
    AnimatorStateMachine* m = c->AddLayer("Base Layer")->stateMachine();
    m->AddState("Idle")->loop = true;
    AnimatorState* attack = m->AddState("Attack");
    attack->length = 1.0f;
    attack->AddEvent(0.2f, "ActiveTrail");
    attack->AddEvent(0.7f, "DeactiveTrail");
    AnimatorState* dead = m->AddState("Dead");
    dead->length = 1.2f;
    dead->AddEvent(0.6f, "OnHitGround");
    TimedState(*m, "skill1_reaction", 2.0f, dead);
    return c;
}

GameObject* BuildCitizen() {
    GameObject* g = GameObject::Create(kCitizenItem);
    g->tag("Enemy");
    auto* capsule = g->AddComponent<CapsuleCollider>();
    capsule->radius(0.35f);
    capsule->height(1.8f);
    capsule->center({0, 0.9f, 0});
    auto* animator = g->AddComponent<Animator>();
    animator->runtimeAnimatorController(CitizenAnimator());
    // The spider's skill 1 ropes the victim by its left foot.
    animator->SetBoneTransform(HumanBone::LeftFoot,
                               Child("LeftFoot", g->transform(), {-0.15f, 0.1f, 0})->transform());
    // The camera's lock-on marker, at the chest.
    g->AddComponent<LockOnTarget>()->offset = {0, 1.2f, 0};
    g->AddComponent<NavMeshAgent>();
    auto* ai = g->AddComponent<tpc::SimpleMeleeAI>();
    auto* enemy = g->AddComponent<EnemyController>();
    GameObject* trail = Child("Trail", g->transform(), {0.3f, 1.1f, 0.4f});
    enemy->trailRenderer = trail->AddComponent<TrailRenderer>();
    trail->SetActive(false);
    ai->onDead.AddPersistentListener(enemy, "OnDead");
    auto* look = g->AddComponent<RandomCharacter>();
    for (const char* model : {"Model_Jacket", "Model_Hoodie", "Model_Suit"}) {
        GameObject* m = Child(model, g->transform());
        m->SetActive(look->listModels.empty());
        look->listModels.push_back(m);
    }
    return g;
}

// An area at `at` with waypoints at the offsets (radius 4 each).
tpc::WaypointArea* Area(const char* name, Transform* parent, const Vector3& at,
                        std::initializer_list<Vector3> offsets, bool ownStreets = true) {
    GameObject* g = Child(name, parent, at);
    if (ownStreets) NavMesh::AddWalkableArea(at + Vector3{5, 0, 5}, {40, 40});
    auto* area = g->AddComponent<tpc::WaypointArea>();
    int i = 0;
    for (const Vector3& offset : offsets) {
        GameObject* wp = Child(("Waypoint" + std::to_string(i++)).c_str(), g->transform(), offset);
        area->waypoints.push_back({wp->transform(), 4.0f});
    }
    return area;
}

// One city block's building: the walls on the climb layer (the spider climbs them; the iron
// hero's flight stops at them) or, for the towers, on the obstacle layer (flight only), a roof
// slab on the ground layer the controller stands on, and on the low blocks a hook point on the
// roof whose zone reaches the sidewalk below.
struct Block {
    const char* name;
    float x, z;          // centre of the footprint
    float width, depth;  // along x and z
    float height;        // of the roof's top
    bool climbable;
};

// The roof slab's thickness.
constexpr float kRoofThickness = 0.5f;
// A roof's hook zone reaches the sidewalk beside the building, and stays short of the next
// block's zone (centres 60 apart), so no two zones overlap.
constexpr float kHookZoneMax = 28.0f;

// Streets run 8 either side of the bus route's grid lines (60 apart); every footprint keeps
// out of them. The ring of blocks round the four open blocks at the hero's start (kept free for
// mission sites, the car, the plaza and the market). The block north-west at (-30, 90) stays open:
// a pizza customer's spot lies there.
constexpr Block kBlocks[] = {
    {"Block_SW", -90, -90, 24, 24, 18, true}, {"Block_S1", -30, -90, 24, 20, 14, true},
    {"Block_S2", 30, -90, 20, 24, 22, true},  {"Block_SE", 90, -90, 24, 24, 40, false},
    {"Block_W1", -90, -30, 20, 24, 12, true}, {"Block_E1", 90, -30, 24, 20, 16, true},
    {"Block_W2", -90, 30, 24, 20, 36, false}, {"Block_E2", 90, 30, 20, 24, 20, true},
    {"Block_NW", -90, 90, 24, 24, 14, true},  {"Block_N2", 30, 90, 24, 24, 45, false},
    {"Block_NE", 90, 90, 20, 20, 18, true},
};

void BuildBlocks(Transform* world) {
    GameObject* blocks = Child("Blocks", world);
    for (const Block& b : kBlocks) {
        const float walls = b.height - kRoofThickness;
        GameObject* building = Child(b.name, blocks->transform(), {b.x, walls * 0.5f, b.z});
        building->layer(b.climbable ? hero::kClimbLayer : flight::kObstacleLayer);
        building->AddComponent<BoxCollider>()->size({b.width, walls, b.depth});
        GameObject* roof =
            Child("Roof", building->transform(), {0, (walls + kRoofThickness) * 0.5f, 0});
        roof->AddComponent<BoxCollider>()->size({b.width, kRoofThickness, b.depth});
        if (!b.climbable) continue;
        GameObject* point = Child("HookPoint", roof->transform(), {0, kRoofThickness * 0.5f, 0});
        auto* zone = point->AddComponent<SphereCollider>();
        zone->radius(std::min(kHookZoneMax, b.height + 6.0f));
        zone->isTrigger(true);
        Child("Marker", point->transform());
        auto* hook = point->AddComponent<TriggerHook>();
        hook->onStay.AddPersistentListener(hook, "OnStayPlayerTrigger");
    }
}

void DescribeCar(GameManager& hub) {
    GameObject* car = GameObject::Find("World/Car");
    if (!car) return;
    Transform* t = car->transform();
    auto* parts = car->AddComponent<CarComponents>();
    // Door points at ground level beside the front doors; the doors turn on their hinges.
    parts->handleTrigger = Child("HandleLeft", t, {-1.6f, 0, 0.6f})->transform();
    parts->handleTriggerAlt = Child("HandleRight", t, {1.6f, 0, 0.6f})->transform();
    parts->door = Child("DoorLeft", t, {-1.0f, 0.75f, 1.0f})->transform();
    parts->doorAlt = Child("DoorRight", t, {1.0f, 0.75f, 1.0f})->transform();
    parts->sitPoint = Child("Seat", t, {-0.4f, 0.45f, 0.3f})->transform();
    parts->ikHandL = Child("HandL", parts->door, {0, 0.2f, -0.6f})->transform();
    parts->ikHandR = Child("HandR", parts->doorAlt, {0, 0.2f, -0.6f})->transform();
    parts->driver = Child("Driver", t, {-0.4f, 0.45f, 0.3f});
    parts->driver->SetActive(false);
    parts->destroyedCar = Child("DestroyedCar", t);
    parts->destroyedCar->SetActive(false);
    parts->damageSmoke = Child("DamageSmoke", t, {0, 0.9f, 2.0f});
    parts->damageSmoke->SetActive(false);
    parts->maxHealth = 1000.0f;

    // The door's zone shows the car button while the hero stands in it; the button gets in.
    GameObject* door = GameObject::Find("World/Car/Door");
    if (!door) return;
    auto* zone = door->AddComponent<tpc::SimpleTrigger>();
    zone->onTriggerEnter.AddPersistentListener(&hub, "OnPlayerNearVehicle");
    zone->onTriggerExit.AddPersistentListener(&hub, "OnPlayerFarVehicle");
    if (hub.btCar)
        if (auto* doorScript = door->GetComponent<DoorScripts>()) {
            Button* button = hub.btCar->GetComponent<Button>();
            if (!button) button = hub.btCar->AddComponent<Button>();
            // The hub ignores the hero argument.
            button->onClick.AddPersistentListener(doorScript, "OnPressEnterCar", Ref<Object>());
        }
}

}  // namespace

void RegisterCityContent() {
    Resources::RegisterTemplate(kCitizenTemplate, BuildCitizen);
    RegisterTrafficContent();
    if (!SoundManager3D::HasSound("Explosion"))
        SoundManager3D::RegisterSound("Explosion", AudioClip::Create("Explosion", 1.5f));
    // The opening's jump off the rooftop and the landing on the bus.
    for (const char* name : {"Jump", "Roll"})
        if (!SoundManager3D::HasSound(name))
            SoundManager3D::RegisterSound(name, AudioClip::Create(name, 0.6f));
}

void BuildCity(GameManager& hub) {
    GameObject* world = GameObject::Find("World");
    Transform* root = world ? world->transform() : nullptr;
    // Walkable ground: the blocks around the hero's start and the car, and each far area's
    // streets (the whole ground in cells would cost a lot at every load).
    NavMesh::AddWalkableArea({0, 0, 0}, {100, 100});

    BuildBlocks(root);
    BuildTraffic();
    GameObject* city = Child("City", root);
    auto* manager = city->AddComponent<CitizenManager>();
    // Within 150 of the hero's start (the origin) ...
    manager->waypoints.push_back(Area("Area_Plaza", city->transform(), {20, 0, 25},
                                      {{0, 0, 0}, {10, 0, 6}, {-8, 0, 10}}, false));
    manager->waypoints.push_back(
        Area("Area_Market", city->transform(), {-35, 0, -20}, {{0, 0, 0}, {-12, 0, 4}}, false));
    manager->waypoints.push_back(
        Area("Area_Park", city->transform(), {60, 0, 70}, {{0, 0, 0}, {8, 0, -10}}));
    // ... one whose walks lie beyond 150, where citizens appear while playing ...
    manager->waypoints.push_back(
        Area("Area_Avenue", city->transform(), {140, 0, 0}, {{14, 0, 0}, {13, 0, 12}}));
    // ... and two out of reach until the hero comes near.
    manager->waypoints.push_back(
        Area("Area_Harbour", city->transform(), {0, 0, 185}, {{0, 0, 0}, {10, 0, 0}}));
    manager->waypoints.push_back(
        Area("Area_Station", city->transform(), {-180, 0, -60}, {{0, 0, 0}, {0, 0, 10}}));

    // The pool object is built before; it wakes (and registers its items) once the scene is up.
    if (GameObject* poolObject = GameObject::Find("Citizen"))
        if (auto* pool = poolObject->GetComponent<NamedPool>())
            pool->items.push_back({kCitizenItem, Resources::LoadTemplate(kCitizenTemplate), 0});
    DescribeCar(hub);
}

void BuildGameplayCamera(GameManager& hub) {
    for (const auto& [name, number] : {std::pair{kRightAxisX, 3}, std::pair{kRightAxisY, 4}}) {
        if (Input::HasAxis(name)) continue;
        InputAxis axis;
        axis.name = name;
        axis.type = AxisType::JoystickAxis;
        axis.axis = number;
        Input::AddAxis(axis);
    }
    Transform* hero = hub.player ? hub.player->transform() : nullptr;
    GameObject* rig = GameObject::Create("GameplayCamera");
    auto* orbit = rig->AddComponent<OrbitCamera>();
    orbit->SetTarget(hero);
    auto* lockOn = rig->AddComponent<LockOnCamera>();
    rig->AddComponent<ShoulderCamera>()->target = hero;
    rig->AddComponent<CameraInputSampling_FreeForm>();
    rig->AddComponent<CameraInputSampling_LockOn>();
    rig->AddComponent<CameraInputSampling_Shoulder>();
    hub.lockOnTarget = lockOn;
    hub.cameraLockOn = lockOn;
    // The follow-with-cancel of the bus zip and the takedown moves the main camera.
    if (hub.mainCamera) {
        GameObject* main = hub.mainCamera->gameObject();
        auto* follow = main->GetComponent<CameraFollow>();
        hub.cameraFollow = follow ? follow : main->AddComponent<CameraFollow>();
    }
}

}  // namespace content::city
