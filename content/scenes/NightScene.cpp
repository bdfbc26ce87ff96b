// The gameplay scene "scene_night": the ground, a car, rooftops with hook points and their
// hook zones, a climbable wall, a moving platform with a hook point, a training dummy and the
// bus route under "World", the main camera, the key table, the hub with its references, the
// first hero, the hidden pizza bag on the traffic anchor, the hidden mission camera, the HUD, the
// missions and screens, the effect pool "Citizen" the hero, the hub and the city spawn their
// effects from, the scene's LoadingScene, the native-ad canvas and camera with the native slots and
// the natives after an interstitial, the break interstitial's warning and the reward popups.
#include "content/ads/GameplayAds.h"
#include "content/ads/NativePanels.h"
#include "content/ads/RewardPopups.h"
#include "content/bus/BusContent.h"
#include "content/city/CityContent.h"
#include "content/combat/CombatContent.h"
#include "content/common/SceneParts.h"
#include "content/effects/Effects.h"
#include "content/hero/HeroTemplates.h"
#include "content/hero/SpiderAbilities.h"
#include "content/hud/GameplayHud.h"
#include "content/hud/MissionScreens.h"
#include "content/loading/SceneLoading.h"
#include "content/scenes/Scenes.h"
#include "content/tutorial/TutorialContent.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "hero/input/GameInput.h"
#include "hero/vPlayerController.h"
#include "packages/minimap/MinimapCamera.h"
#include "packages/tpc/HitDamageParticle.h"
#include "packages/tpc/ThirdPersonCamera.h"
#include "packages/traffic/TrafficSystem.h"
#include "world/BreakTime.h"
#include "world/DoorScripts.h"
#include "world/GameManager.h"
#include "world/TriggerHook.h"

namespace content::scenes {
namespace {

void BuildWorld() {
    GameObject* world = GameObject::Create("World");
    GameObject* ground = Child("Ground", world->transform());
    ground->transform()->position({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size({400, 1, 400});
    // A parked car; its door's trigger hands the car to the hub when entered.
    GameObject* car = Child("Car", world->transform());
    car->transform()->position({6, 0, 10});
    car->AddComponent<BoxCollider>()->size({2, 1.5f, 4.5f});
    GameObject* door = Child("Door", car->transform());
    door->transform()->localPosition({-1.3f, 0.75f, 0.5f});
    auto* zone = door->AddComponent<BoxCollider>();
    zone->size({1.5f, 2, 1.5f});
    zone->isTrigger(true);
    door->AddComponent<DoorScripts>()->root = car;

    // Rooftops with their hook points on top, each point a hook zone: its marker is its first
    // child, its stay decides the hook button.
    const struct {
        const char* name;
        Vector3 top;
    } roofs[] = {{"RooftopA", {20, 10, 0}}, {"RooftopB", {-20, 15, 20}}};
    for (const auto& roof : roofs) {
        GameObject* building = Child(roof.name, world->transform());
        building->transform()->position(roof.top - Vector3{0, roof.top.y * 0.5f, 0});
        building->AddComponent<BoxCollider>()->size({8, roof.top.y, 8});
        GameObject* point = Child("HookPoint", building->transform());
        point->transform()->position(roof.top);
        auto* sphere = point->AddComponent<SphereCollider>();
        sphere->radius(15.0f);
        sphere->isTrigger(true);
        Child("Marker", point->transform());
        auto* hook = point->AddComponent<TriggerHook>();
        hook->onStay.AddPersistentListener(hook, "OnStayPlayerTrigger");
    }
    // A climbable wall.
    GameObject* wall = Child("ClimbWall", world->transform());
    wall->layer(hero::kClimbLayer);
    wall->transform()->position({0, 5, -8});
    wall->AddComponent<BoxCollider>()->size({6, 10, 1});
    // A moving platform standing in for the bus's hook point: a kinematic body going back and
    // forth, its point on top.
    GameObject* platform = Child("MovingPlatform", world->transform());
    platform->transform()->position({10, 1, -10});
    platform->AddComponent<BoxCollider>()->size({3, 1, 6});
    platform->AddComponent<Rigidbody>()->isKinematic(true);
    GameObject* point = Child("HookPoint", platform->transform());
    point->transform()->localPosition({0, 0.5f, 0});
    Tweens::Move(platform->transform(), {-10, 1, -10}, 6.0f)
        ->SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::Linear);
    // A training dummy: each hit shows the hit effect and a damage number.
    GameObject* dummy = Child("Dummy", world->transform());
    dummy->transform()->position({-4, 0, 6});
    auto* body = dummy->AddComponent<CapsuleCollider>();
    body->height(1.8f);
    body->center({0, 0.9f, 0});
    dummy->AddComponent<tpc::HealthController>();
    dummy->AddComponent<tpc::HitDamageParticle>()->defaultHitEffect =
        Resources::LoadTemplate(effects::kHitEffect);
}

Camera* BuildMainCamera() {
    GameObject* g = GameObject::Create("MainCamera");
    g->tag("MainCamera");
    auto* camera = g->AddComponent<Camera>();
    auto* rig = g->AddComponent<tpc::ThirdPersonCamera>();
    rig->states.clear();
    // The input's states (crouching, strafing, the rest) and the fall camera's.
    for (const char* name : {"Default", "Crouch", "Strafing", "Parachute"}) {
        tpc::CameraState state;
        state.name = name;
        const std::string_view n = name;
        if (n == "Parachute") state.forward = -6.0f;  // pulled back to show the fall
        if (n == "Crouch") state.height = 1.0f;       // down with the crouching hero
        if (n == "Strafing") state.right = 0.6f;      // over the shoulder
        rig->states.push_back(state);
    }
    return camera;
}

}  // namespace

void BuildNightScene() {
    BuildWorld();
    Camera* camera = BuildMainCamera();
    auto* keys = GameObject::Create("GameInput")->AddComponent<GameInput>();
    GameObject* hubObject = GameObject::Create("GameManager");
    auto* hub = hubObject->AddComponent<GameManager>();
    hub->mainCamera = camera;
    hub->numberPrefab = Resources::LoadTemplate(effects::kDamageNumber);
    hub->breakAds = hubObject->AddComponent<BreakTime>();
    hubObject->AddComponent<HeroMenu>();

    // The first hero, before the HUD: the hero's components run first in each frame.
    GameObject* hero = Object::Instantiate(Resources::LoadTemplate(hero::kSpiderHero),
                                           Vector3{0, 0, 0}, Quaternion::identity);
    hub->player = hero->GetComponent<vPlayerController>();
    camera->GetComponent<tpc::ThirdPersonCamera>()->SetMainTarget(hero->transform());
    // The camera a mission call shows.
    GameObject* missionCamera = GameObject::Create("MissionCamera");
    missionCamera->AddComponent<Camera>();
    missionCamera->SetActive(false);
    hub->missionCamera = missionCamera;

    hub->trafficTarget = GameObject::Create("TrafficTarget")->transform();
    // The pizza bag shown on the hero's back during a delivery. It rides on the traffic anchor,
    // which the hub moves to each hero's pelvis (a switch destroys the old hero, not the bag).
    GameObject* pizzaBox = Child("PizzaBox", hub->trafficTarget);
    pizzaBox->transform()->localPosition({0, 0.3f, -0.35f});
    pizzaBox->SetActive(false);
    hub->pizzaBox = pizzaBox;
    GameObject::Create("Traffic")->AddComponent<TrafficSystem>()->SetTarget(hub->trafficTarget);
    hub->minimapCamera = GameObject::Create("MinimapAnchor")->transform();
    GameObject::Create("MinimapCamera")
        ->AddComponent<MinimapCamera>()
        ->SetTarget(hub->minimapCamera);

    combat::AddMissileItem(*effects::BuildCitizenPool());
    combat::RegisterCombatSounds();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    hud::BuildHud(*hub, *keys);
    city::BuildCity(*hub);
    bus::BuildBusRoute(*hub);
    city::BuildGameplayCamera(*hub);
    hud::BuildMissionScreens(*hub);
    loading::BuildLoadingScene();
    ads::BuildGameplayAds(ads::BuildNativeCanvas());
    ads::BuildRewardPopups();
    tutorial::BuildTutorial(*hub);
}

}  // namespace content::scenes
