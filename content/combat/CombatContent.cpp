/*
 * Equips the heroes for fighting: animator states whose timed events drive the attacks, input
 * components wired to the child objects they control, plus a pooled missile, an enemy template and
 * a scene to try them in. AddCombatStates extends a controller that already holds the locomotion
 * states, because it looks them up by name. AddSpiderCombat and AddIronCombat work on a hero that
 * already has an Animator; each fills in missing hand bones, adds its input component, gives it a
 * melee manager and returns it. The effect parts start inactive and wait for that input to switch
 * them on.
 */
#include "content/combat/CombatContent.h"

#include <string>

#include "content/common/Locomotion.h"
#include "content/common/SceneParts.h"
#include "content/effects/Effects.h"
#include "content/hero/HeroTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/Camera.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/SceneManager.h"
#include "hero/abilities/vCombatMeleeManager.h"
#include "hero/abilities/vCustomCombatSystem.h"
#include "hero/abilities/vCustomIronCombatSystem.h"
#include "hero/addon/mvSpringRope.h"
#include "hero/input/GameInput.h"
#include "hero/vPlayerController.h"
#include "packages/camera/LockOnCamera.h"
#include "packages/camera/LockOnTarget.h"
#include "packages/pool/NamedPool.h"
#include "packages/sound3d/SoundManager3D.h"
#include "packages/tpc/SimpleMeleeAI.h"
#include "world/GameManager.h"
#include "world/city/EnemyController.h"
#include "world/missiles/MissileScript.h"

namespace content::combat {
namespace {

using M = AnimatorConditionMode;

// Both hands as humanoid bones; the rope and the missiles leave from them.
void AddHands(GameObject& hero, Animator& animator) {
    if (!animator.GetBoneTransform(HumanBone::LeftHand))
        animator.SetBoneTransform(HumanBone::LeftHand,
                                  Child("LeftHand", hero, {-0.35f, 1.2f, 0.2f})->transform());
    if (!animator.GetBoneTransform(HumanBone::RightHand))
        animator.SetBoneTransform(HumanBone::RightHand,
                                  Child("RightHand", hero, {0.35f, 1.2f, 0.2f})->transform());
}

// Takes the input as its MeleeCombatInput base, so the spider's and the iron hero's components
// both fit.
void AddMeleeManager(GameObject& hero, tpc::MeleeCombatInput& input) {
    auto* manager = hero.AddComponent<vCombatMeleeManager>();
    // A hero's punch: a gang member or a bomb (100 health) falls to four, before a bomb's two
    // guards (10 each per 1.5 s) bring a fresh hero down.
    manager->defaultDamageValue = kPunchDamage;
    // The punches land on the city's characters and props on the default layer, never on the
    // heroes' own layer.
    manager->hitLayers = 1 << 0;
    input.meleeManager = manager;
}

GameObject* BuildIronMissile() {
    GameObject* g = GameObject::Create(kIronMissile);
    g->tag(BaseMissile::kMissileTag);
    g->layer(kMissileLayer);
    auto* collider = g->AddComponent<SphereCollider>();
    // As a trigger the sphere reports what it overlaps without pushing it, and with gravity off
    // the flight path is not bent towards the ground.
    collider->radius(0.25f);
    collider->isTrigger(true);
    g->AddComponent<Rigidbody>()->useGravity(false);
    g->AddComponent<MissileScript>();
    return g;
}

GameObject* BuildEnemy() {
    GameObject* g = GameObject::Create("testEnemy");
    g->tag("Enemy");
    auto* capsule = g->AddComponent<CapsuleCollider>();
    capsule->radius(0.4f);
    capsule->height(1.8f);
    // The origin is the body's middle: what homes on it meets the body before the ground.
    capsule->center({0, 0, 0});
    // No transition joins the two states here, so the change from Idle to skill1_reaction has to
    // be played directly.
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("ActionState", AnimatorControllerParameterType::Int);
    AnimatorStateMachine* m = controller->AddLayer("Base Layer")->stateMachine();
    m->AddState("Idle")->loop = true;
    m->AddState("skill1_reaction")->length = 2.0f;
    auto* animator = g->AddComponent<Animator>();
    animator->runtimeAnimatorController(controller);
    // The capsule reaches 0.9 below the origin, so a foot at -0.8 sits 0.1 above the sole.
    animator->SetBoneTransform(HumanBone::LeftFoot,
                               Child("LeftFoot", *g, {-0.15f, -0.8f, 0})->transform());
    g->AddComponent<tpc::SimpleMeleeAI>();
    g->AddComponent<tpc::AIBehaviourController>();
    // The marker sits 0.3 above the body's middle, which is 1.2 above the feet.
    g->AddComponent<LockOnTarget>()->offset = {0, 0.3f, 0};
    g->AddComponent<EnemyController>();
    return g;
}

}  // namespace

// Needs layer 0 with a "Free Movement" state, which is used without a null check. WeakAttack and
// AttackID are not added here, so the controller must get them elsewhere. The skills, air_web and
// the shoot state get no incoming transition and are entered by being played by name.
void AddCombatStates(AnimatorController& c) {
    using T = AnimatorControllerParameterType;
    c.AddParameter("IsFly", T::Bool);
    c.AddParameter("air_hit", T::Trigger);
    AnimatorStateMachine* m = c.layers()[0]->stateMachine();
    AnimatorState* free = m->FindState("Free Movement");

    // One attack per attack number; each starts, hits and ends through its events.
    for (int id : {0, 6, 7, 8, HeroCombatInput::kTrashCanAttack}) {
        std::string name = "Attack" + std::to_string(id);
        AnimatorState* s = OneShotState(*m, name.c_str(), id == 9 ? 2.4f : 0.8f);
        s->SetTag("Attack");
        auto* in = free->AddTransition(s);
        // Both conditions must hold: with AttackID 7, WeakAttack leads to Attack7 and to no other
        // attack state.
        in->AddCondition(M::If, 0, "WeakAttack");
        in->AddCondition(M::Equals, static_cast<float>(id), "AttackID");
        // Event times are fractions of the state's length: in a 0.8 second attack, OnEnableAttack
        // at 0.2 comes after 0.16 seconds. Hits count from there until OnDisableAttack at 0.9.
        s->AddEvent(0.0f, "OnStartAttack");
        s->AddEvent(0.2f, "OnEnableAttack");
        // The extra steps run in order around the common ones: the rope leaves before the hit
        // window opens, the pull and roll fall inside it, and the throw at 0.95 comes after it
        // closes but before OnEndAttack.
        if (id == HeroCombatInput::kTrashCanAttack) {
            s->AddEvent(0.1f, "Attack9ThrowRope");
            s->AddEvent(0.45f, "Attack9ThrowPull");
            s->AddEvent(0.5f, "OnStartRollTrash");
            s->AddEvent(0.85f, "OnEndPull");
            s->AddEvent(0.95f, "OnThrowTrash");
        }
        s->AddEvent(0.9f, "OnDisableAttack");
        s->AddEvent(1.0f, "OnEndAttack");
        // Attacks 6, 7 and 8 finish a combo, at the same moment as OnEndAttack; attack 0 and the
        // trash can attack raise no EndCombo.
        if (id != 0 && id != HeroCombatInput::kTrashCanAttack) s->AddEvent(1.0f, "EndCombo");
    }
    // Over 2 seconds the rope flies at 0.4, lets go at 1.2 and the skill ends at 1.9. The test
    // enemy's skill1_reaction has the same length, so change both together.
    AnimatorState* skill1 = OneShotState(*m, "skill1", 2.0f);
    skill1->AddEvent(0.2f, "OnSkill1ThrowRope");
    skill1->AddEvent(0.6f, "Onskill1ReleaseRope");
    skill1->AddEvent(0.95f, "OnEndSkill1");
    AnimatorState* skill2 = OneShotState(*m, "skill2", 1.5f);
    skill2->AddEvent(0.1f, "OnSkill2Charge");
    skill2->AddEvent(0.7f, "OnSkill2Explosion");
    // Loops until air_hit fires. The hit is a one-shot state, so it ends in Free Movement and does
    // not return to air_web.
    AnimatorState* airWeb = m->AddState("air_web");
    airWeb->loop = true;
    AnimatorState* airHit = OneShotState(*m, "air_hit", 0.6f);
    airWeb->AddTransition(airHit)->AddCondition(M::If, 0, "air_hit");
    AnimatorState* glide = m->AddState("Glide");
    glide->loop = true;
    glide->AddEvent(0.0f, "OnFlyEnter");
    AnimatorState* fall = m->FindState("Falling");
    if (fall) fall->AddTransition(glide)->AddCondition(M::If, 0, "IsFly");
    // This short state exists to raise OnFlyExit once when IsFly drops. The full path is Falling,
    // Glide, GlideExit, then Falling again.
    AnimatorState* glideExit = m->AddState("GlideExit");
    glideExit->length = 0.1f;
    glideExit->AddEvent(0.0f, "OnFlyExit");
    glide->AddTransition(glideExit)->AddCondition(M::IfNot, 0, "IsFly");
    // Going back to Falling suits a glide that ends in mid-air; on the ground, Falling itself
    // moves on to Free Movement. Without a Falling state the exit goes straight to Free Movement.
    AtEnd(glideExit, fall ? fall : free);
    AnimatorState* shoot = OneShotState(*m, vCustomIronCombatSystem::kShootState, 0.8f);
    shoot->AddEvent(0.3f, "OnIronShoot");
}

// The Animator must already be on the hero, since AddHands dereferences it. The returned input is
// a component of the hero, not a separate object to free.
tpc::ThirdPersonInput* AddSpiderCombat(GameObject& hero, tpc::ThirdPersonController& cc) {
    Animator* animator = hero.GetComponent<Animator>();
    AddHands(hero, *animator);
    auto* input = hero.AddComponent<vCustomCombatSystem>();
    input->cc = &cc;
    AddMeleeManager(hero, *input);

    // The empty placeholder and the can start at the same spot, 0.5 to the right and 3 ahead, so
    // the spot stays marked relative to the hero when the can moves.
    GameObject* pivot = Child("TrashPivot", hero, {0, 0, 0});
    GameObject* placeholder = Child("TrashCanPlace", *pivot, {0.5f, 0, 3.0f});
    input->transCanPrefab = placeholder;
    GameObject* can = Child("TrashCan", *pivot, {0.5f, 0, 3.0f});
    can->tag("Player");  // the missiles pass it
    can->AddComponent<BoxCollider>()->size({0.6f, 0.9f, 0.6f});
    auto* canBody = can->AddComponent<Rigidbody>();
    canBody->mass(20.0f);
    // While kinematic, the can neither falls nor gets pushed; its mass matters only once this is
    // turned off.
    canBody->isKinematic(true);
    can->SetActive(false);
    input->trashCan = can;

    GameObject* rope = Child("WebRope", hero);
    auto* line = rope->AddComponent<LineRenderer>();
    auto* spring = rope->AddComponent<com::torvane::games::mvSpringRope>();
    spring->lineRenderer = line;
    input->springRope = spring;

    // The name picks the field: TrailL fills trailL, the other one trailR.
    for (const char* name : {"TrailL", "TrailR"}) {
        GameObject* g = Child(name, hero);
        auto* trail = g->AddComponent<TrailRenderer>();
        g->SetActive(false);
        (std::string(name) == "TrailL" ? input->trailL : input->trailR) = trail;
    }
    GameObject* lightning = Child("LightningHand", hero, {0.35f, 1.2f, 0.2f});
    lightning->AddComponent<ParticleSystem>();
    lightning->SetActive(false);
    input->lightningHand = lightning;
    GameObject* phone = Child("SmartPhone", hero, {0.35f, 1.2f, 0.2f});
    phone->SetActive(false);
    input->smartPhone = phone;
    return input;
}

tpc::ThirdPersonInput* AddIronCombat(GameObject& hero, tpc::ThirdPersonController& cc) {
    Animator* animator = hero.GetComponent<Animator>();
    AddHands(hero, *animator);
    auto* input = hero.AddComponent<vCustomIronCombatSystem>();
    input->cc = &cc;
    AddMeleeManager(hero, *input);
    GameObject* start = Child("LaserStart", hero, {0.35f, 1.3f, 0.3f});
    start->AddComponent<ParticleSystem>();
    start->SetActive(false);
    input->laserStart = start;
    GameObject* end = Child("LaserEnd", hero);
    end->AddComponent<ParticleSystem>();
    end->SetActive(false);
    input->laserEnd = end;
    GameObject* beam = Child("Laser", hero);
    auto* line = beam->AddComponent<LineRenderer>();
    // Two points make one straight segment, the beam's start and its end.
    line->positionCount(2);
    beam->SetActive(false);
    input->laser = line;
    // The beam stops at everything but the heroes and the missiles.
    input->laserMask = ~((1 << hero::kHeroLayer) | (1 << kMissileLayer));
    return input;
}

void RegisterCombatSounds() {
    SoundManager3D::RegisterSound(vCustomCombatSystem::kPunchSound,
                                  AudioClip::Create("punch", 0.3f));
    SoundManager3D::RegisterSound(vCustomCombatSystem::kThrowSound,
                                  AudioClip::Create("throw", 0.4f));
}

// Does nothing when the object has no NamedPool. The missile template must be registered first,
// and the pool object ends up active even if it was inactive before.
void AddMissileItem(GameObject& poolObject) {
    auto* pool = poolObject.GetComponent<NamedPool>();
    if (!pool) return;
    // Items are registered when the pool wakes: re-wake it with the missile added.
    poolObject.SetActive(false);
    pool->items.push_back({kIronMissile, Resources::LoadTemplate(kIronMissile), 0});
    poolObject.SetActive(true);
}

// Must run before the missile, the enemy or the test scene is asked for by name.
void RegisterCombatContent() {
    Resources::RegisterTemplate(kIronMissile, BuildIronMissile);
    Resources::RegisterTemplate(kEnemyTemplate, BuildEnemy);
    SceneManager::RegisterScene(kCombatTestScene, BuildCombatTestScene);
}

void BuildCombatTestScene() {
    GameObject* ground = GameObject::Create("Ground");
    // The slab is 1 thick, so a centre at -0.5 puts its top at y = 0, where the hero's feet are
    // placed.
    ground->transform()->position({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size({80, 1, 80});
    GameObject* cameraObject = GameObject::Create("MainCamera");
    cameraObject->tag("MainCamera");
    cameraObject->transform()->position({0, 3, -6});
    auto* camera = cameraObject->AddComponent<Camera>();
    GameObject::Create("GameInput")->AddComponent<GameInput>();
    auto* hub = GameObject::Create("GameManager")->AddComponent<GameManager>();
    hub->mainCamera = camera;
    hub->lockOnTarget = cameraObject->AddComponent<LockOnCamera>();
    RegisterCombatSounds();

    // The hero's template is not registered by RegisterCombatContent, so the hero content has to
    // be registered as well.
    GameObject* hero = Object::Instantiate(Resources::LoadTemplate(hero::kIronHero),
                                           Vector3{0, 0, 0}, Quaternion::identity);
    hub->player = hero->GetComponent<vPlayerController>();
    AddMissileItem(*effects::BuildCitizenPool());
    int n = 0;
    for (const auto& spot : kEnemySpots) {
        // With the origin at 0.9 and a 1.8 high capsule, the feet touch y = 0. The half turn makes
        // the enemies face back towards the hero's side.
        GameObject* enemy =
            Object::Instantiate(Resources::LoadTemplate(kEnemyTemplate),
                                Vector3{spot[0], spot[1], spot[2]}, Quaternion::Euler(0, 180, 0));
        enemy->name("Enemy" + std::to_string(n++));
    }
}

}  // namespace content::combat
