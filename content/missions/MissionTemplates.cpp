#include "content/missions/MissionTemplates.h"

#include "content/city/CityContent.h"
#include "content/common/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/Camera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/SceneManager.h"
#include "packages/camera/LockOnTarget.h"
#include "packages/sound3d/SoundManager3D.h"
#include "packages/tpc/HealthController.h"
#include "world/GameMisison.h"
#include "world/missions/FireQuest.h"
#include "world/missions/MissionBomb.h"
#include "world/missions/PizzaQuest.h"

namespace content::missions {
namespace {

GameObject* Child(const char* name, Transform* parent, const Vector3& local = {},
                  bool shown = true) {
    GameObject* g = content::Child(name, parent, local);
    g->SetActive(shown);
    return g;
}

void Trigger(GameObject* g, const Vector3& size, const Vector3& center) {
    auto* box = g->AddComponent<BoxCollider>();
    box->size(size);
    box->center(center);
    box->isTrigger(true);
}

// A city character (the package's AI with its EnemyController, tagged "Enemy").
tpc::SimpleMeleeAI* Character(const char* name, Transform* parent, const Vector3& local) {
    GameObject* g = Object::Instantiate(Resources::LoadTemplate(city::kCitizenTemplate));
    g->name(name);
    g->transform()->SetParent(parent, false);
    g->transform()->localPosition(local);
    return g->GetComponent<tpc::SimpleMeleeAI>();
}

// A hidden fire site: its trigger, five fires round the house, the trapped girl and her pick-up
// trigger, the marker.
GameObject* FireSite(Transform* parent, const char* name, const Vector3& at) {
    GameObject* site = Child(name, parent, at, false);
    Trigger(site, {16, 8, 16}, {0, 4, 0});
    auto* point = site->AddComponent<FirePoint>();
    const Vector3 fires[] = {{-5, 0, -5}, {5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {0, 3, 0}};
    int i = 0;
    for (const Vector3& local : fires) {
        GameObject* fire =
            Child(("RedFire" + std::to_string(i++)).c_str(), site->transform(), local);
        fire->AddComponent<ParticleSystem>();
        point->redFires.emplace_back(fire->transform());
    }
    point->girl = Child("Girl", site->transform(), {0, 0, 2})->transform();
    GameObject* pickUp = Child("FireGirl", site->transform(), {0, 0, 2});
    Trigger(pickUp, {1.5f, 2, 1.5f}, {0, 1, 0});
    pickUp->AddComponent<FireGirl>();
    point->indicator = Child("Indicator", site->transform(), {0, 6, 0});
    return site;
}

GameObject* BuildFireRescue() {
    GameObject* root = GameObject::Create("FireRescue");
    auto* quest = root->AddComponent<FireQuest>();
    quest->questName = "Rescue the girl from the fire";
    quest->target = Child("Target", root->transform())->AddComponent<LockOnTarget>();
    quest->target->offset = {0, 2, 0};
    quest->firePoints.emplace_back(FireSite(root->transform(), "FireSite0", {120, 0, 80}));
    quest->firePoints.emplace_back(FireSite(root->transform(), "FireSite1", {-200, 0, 300}));
    quest->firePoints.emplace_back(FireSite(root->transform(), "FireSite2", {400, 0, -150}));
    // Straight ahead of the hero's start, the girl a few seconds' run away.
    quest->firePoints.emplace_back(FireSite(root->transform(), "FireSite3", {0, 0, 14}));
    return root;
}

// A hidden police site whose point lists three city characters.
GameObject* PoliceSite(Transform* parent, FireQuest* quest, const char* name, const Vector3& at) {
    GameObject* site = Child(name, parent, at, false);
    auto* point = site->AddComponent<PolicePoint>();
    point->controller = quest;
    for (int i = 0; i < 3; ++i)
        point->listEnemies.emplace_back(
            Character(("Robber" + std::to_string(i)).c_str(), site->transform(), {i * 2.0f, 0, 0}));
    return site;
}

GameObject* BuildPolice() {
    GameObject* root = GameObject::Create("Police");
    auto* quest = root->AddComponent<FireQuest>();
    quest->questName = "Stop the street gang";
    quest->target = Child("Target", root->transform())->AddComponent<LockOnTarget>();
    quest->firePoints.emplace_back(
        PoliceSite(root->transform(), quest, "PoliceSite", {60, 0, -90}));
    // A short run ahead of the hero's start.
    quest->firePoints.emplace_back(PoliceSite(root->transform(), quest, "PoliceSite1", {0, 0, 16}));
    return root;
}

// A hidden bomb site: the bomb (its health events bound to its controller) with smoke, body and
// marker, and two guards.
tpc::HealthController* BombSite(Transform* parent, const char* name, const Vector3& at) {
    GameObject* site = Child(name, parent, at, false);
    GameObject* bomb = Child("Bomb", site->transform());
    bomb->AddComponent<BoxCollider>()->size({1, 1, 1});
    auto* health = bomb->AddComponent<tpc::HealthController>();
    auto* boom = bomb->AddComponent<vBoomController>();
    boom->healthController = health;
    health->onReceiveDamage.AddPersistentListener(boom, "OnTakeDamage");
    health->onDead.AddPersistentListener(boom, "OnDead");
    boom->smoke = Child("Smoke", bomb->transform(), {0, 1, 0})->AddComponent<ParticleSystem>();
    boom->smoke->main().playOnAwake = false;
    boom->body = Child("Body", bomb->transform());
    boom->indicator = Child("Indicator", bomb->transform(), {0, 3, 0});
    for (int i = 0; i < 2; ++i)
        boom->simpleMeleeController.emplace_back(Character(
            ("Guard" + std::to_string(i)).c_str(), site->transform(), {i ? 3.0f : -3.0f, 0, 2}));
    return health;
}

GameObject* BuildBomb() {
    GameObject* root = GameObject::Create("Bomb");
    auto* mission = root->AddComponent<MissionBomb>();
    mission->missionCam = Child("MissionCam", root->transform(), {}, false)->AddComponent<Camera>();
    mission->targetable = Child("Target", root->transform())->AddComponent<LockOnTarget>();
    mission->healthController.emplace_back(BombSite(root->transform(), "BombSite0", {150, 0, 150}));
    mission->healthController.emplace_back(
        BombSite(root->transform(), "BombSite1", {-250, 0, -100}));
    // A short run ahead of the hero's start.
    mission->healthController.emplace_back(BombSite(root->transform(), "BombSite2", {0, 0, 14}));
    return root;
}

// "Idle" until served, then "carry".
std::shared_ptr<AnimatorController> CustomerAnimator() {
    auto c = std::make_shared<AnimatorController>();
    AnimatorStateMachine* m = c->AddLayer("Base Layer")->stateMachine();
    m->AddState("Idle")->loop = true;
    m->AddState(CitizenPizza::kServedState)->loop = true;
    return c;
}

// A hidden customer: a trigger the hero's size, the animator, the marker above the head.
Transform* Customer(Transform* parent, const char* name, const Vector3& at,
                    const std::shared_ptr<AnimatorController>& animator) {
    GameObject* g = Child(name, parent, at);
    auto* capsule = g->AddComponent<CapsuleCollider>();
    capsule->radius(0.6f);
    capsule->height(2.0f);
    capsule->center({0, 1, 0});
    capsule->isTrigger(true);
    g->AddComponent<Animator>()->runtimeAnimatorController(animator);
    g->AddComponent<CitizenPizza>()->indicator = Child("Indicator", g->transform(), {0, 2.6f, 0});
    return g->transform();
}

GameObject* BuildPizza() {
    GameObject* root = GameObject::Create("Pizza");
    auto* quest = root->AddComponent<PizzaQuest>();
    // The pickup, where it stands without a location within reach.
    GameObject* pickup = Child("PizzaPoint", root->transform(), {30, 0, 30});
    Trigger(pickup, {3, 3, 3}, {0, 1.5f, 0});
    pickup->AddComponent<PizzaPoint>()->controller = quest;
    Child("Bag", pickup->transform(), {0, 1, 0});
    quest->pizzaPoint = pickup;
    GameObject* camera = Child("PizzaCamera", root->transform(), {30, 8, 18}, false);
    camera->AddComponent<Camera>();
    camera->transform()->LookAt(Vector3{30, 1, 30});
    quest->pizzaCamera = camera;
    quest->targetable = Child("Target", root->transform())->AddComponent<LockOnTarget>();
    quest->targetable->offset = {0, 1.5f, 0};
    // The last one a few steps ahead of the hero's start.
    const Vector3 locations[] = {{40, 0, -60}, {-90, 0, 120}, {220, 0, 40}, {0, 0, 8}};
    int i = 0;
    for (const Vector3& at : locations)
        quest->pizzaPointLocations.emplace_back(
            Child(("PizzaLocation" + std::to_string(i++)).c_str(), root->transform(), at)
                ->transform());
    // More spots than customers, all within reach of the start and of each other; the last
    // three in a line ahead of the near pickup, each the nearest free one once the one before
    // is served.
    const Vector3 spots[] = {{60, 0, 20},    {-40, 0, 80}, {120, 0, -90},
                             {-150, 0, -30}, {10, 0, 200}, {250, 0, 150},
                             {0, 0, 16},     {0, 0, 24},   {0, 0, 32}};
    i = 0;
    for (const Vector3& at : spots)
        quest->listCustomerPoints.emplace_back(
            Child(("CustomerPoint" + std::to_string(i++)).c_str(), root->transform(), at)
                ->transform());
    const auto animator = CustomerAnimator();
    for (int k = 0; k < 3; ++k)
        quest->listCustomer.emplace_back(Customer(root->transform(),
                                                  ("Customer" + std::to_string(k)).c_str(),
                                                  {-20.0f + 4.0f * k, 0, 40}, animator));
    return root;
}

// The gameplay scene whose dispatcher picks among `paths` only.
void BuildFamilyScene(std::initializer_list<const char*> paths) {
    scenes::BuildNightScene();
    // The scene's objects wake once it is built: the dispatcher is found, not taken from its
    // instance.
    auto* dispatcher = Object::FindObjectOfType<GameMisison>();
    if (!dispatcher) return;
    dispatcher->missionPrefab.clear();
    for (const char* path : paths)
        dispatcher->missionPrefab.emplace_back(Resources::LoadTemplate(path));
    dispatcher->tmpPrefabs = dispatcher->missionPrefab;
}

}  // namespace

void RegisterMissionContent() {
    SceneManager::RegisterScene(kFireTestScene, [] { BuildFamilyScene({kFireRescue, kPolice}); });
    SceneManager::RegisterScene(kBombTestScene, [] { BuildFamilyScene({kBomb}); });
    SceneManager::RegisterScene(kPizzaTestScene, [] { BuildFamilyScene({kPizza}); });
    Resources::RegisterTemplate(kPizza, BuildPizza);
    Resources::RegisterTemplate(kFireRescue, BuildFireRescue);
    Resources::RegisterTemplate(kPolice, BuildPolice);
    Resources::RegisterTemplate(kBomb, BuildBomb);
    if (!SoundManager3D::HasSound(vBoomController::kHitSound))
        SoundManager3D::RegisterSound(vBoomController::kHitSound, AudioClip::Create("Hit", 0.8f));
}

}  // namespace content::missions
