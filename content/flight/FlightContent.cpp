/*
 * Gives a hero the ability to fly, either on the iron hero's template or on a small test hero in
 * its own scene. Both routes put the same flight states into the hero's animator controller
 * through AddFreeFlyingStates, then add a flight component and hand it the obstacle masks and the
 * two landing effects. Those effects are loaded by name, so RegisterFlightContent has to run
 * before a hero is built on either route. The flight component reports back through events bound
 * to handlers by method name.
 */
#include "content/flight/FlightContent.h"

#include "content/common/Locomotion.h"
#include "content/common/SceneParts.h"

#include "core/lifetime/LifetimeComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/SceneManager.h"
#include "hero/abilities/vFreeFlyingBasic.h"
#include "hero/abilities/vFreeFlyingMelee.h"
#include "hero/addon/mvThirdPersonController.h"
#include "hero/addon/mvThirdPersonInput.h"
#include "hero/input/GameInput.h"
#include "hero/vPlayerController.h"
#include "packages/tpc/MeleeManager.h"

namespace content::flight {
namespace {

constexpr const char* kLandingStartFx = "Effects/HardLandingStart";
constexpr const char* kLandingCraterFx = "Effects/HardLandingCrater";

// A burst that plays once and removes itself.
GameObject* BuildLandingEffect(const char* name) {
    GameObject* root = GameObject::Create(name);
    auto* particles = root->AddComponent<ParticleSystem>();
    particles->main().loop = false;
    particles->main().duration = 1.0f;
    particles->main().startLifetime = 0.8f;
    // The last particle is gone by 1.0 + 0.8 = 1.8 s, so removal at 2 s does not cut the burst
    // short.
    root->AddComponent<SelfDestruct>()->selfdestruct_in = 2.0f;
    return root;
}

// A dash state: its clip carries the root motion along `local`, then returns to free flying.
void AddDash(AnimatorStateMachine& m, AnimatorState* flying, const char* name, const char* tag,
             const Vector3& local) {
    AnimatorState* s = m.AddState(name);
    s->SetTag(tag);
    s->length = kDashLength;
    // `local` must have length 1, or the dash speed changes with it. A full clip covers 12 * 0.6 =
    // 7.2 units.
    s->rootVelocity = local * kDashSpeed;
    // This is the way out of the dash; no transition into it is added here.
    AtEnd(s, flying)->duration = 0.1f;
}

using content::Box;

// The test hero's controller: the locomotion parameters with a single ground state. The base layer
// has to exist before AddFreeFlyingStates is called, because that function adds its states to the
// first layer.
std::shared_ptr<AnimatorController> MakeFlightHeroController() {
    auto c = std::make_shared<AnimatorController>();
    using T = AnimatorControllerParameterType;
    for (const char* b :
         {"IsGrounded", "IsCrouching", "IsSprinting", "IsStrafing", "IsSliding", "IsDead"})
        c->AddParameter(b, T::Bool);
    for (const char* f : {"GroundDistance", "VerticalVelocity", "InputHorizontal", "InputVertical",
                          "InputMagnitude"})
        c->AddParameter(f, T::Float);
    AnimatorStateMachine* m = c->AddLayer("Base Layer")->stateMachine();
    m->AddState("Free Movement")->loop = true;
    AddFreeFlyingStates(*c);
    return c;
}

}  // namespace

// The controller needs at least one layer, since the first is taken without a test. Call it once
// per controller: it does not look for earlier flight parameters or states, so AddIronFlight
// checks for "FlyingState" before calling.
void AddFreeFlyingStates(AnimatorController& controller) {
    using T = AnimatorControllerParameterType;
    controller.AddParameter("FlyingState", T::Int);
    controller.AddParameter("IdleRandom", T::Int);
    for (const char* f : {"RollingMagnitude", "HorizontalInput", "VerticalInput"})
        controller.AddParameter(f, T::Float);
    AnimatorStateMachine& m = *controller.layers().front()->stateMachine();
    AnimatorState* flying = m.AddState(vFreeFlying::kFreeFlyingState);
    flying->loop = true;
    // The idles loop and get no transition here, unlike the timed state below, which goes back to
    // free flying after 0.3 s.
    for (const char* idle : {vFreeFlying::kIdleHandsOnWaistState, vFreeFlying::kIdleCrossArmsState,
                             vFreeFlying::kIdleHasWeaponState})
        m.AddState(idle)->loop = true;
    TimedState(m, vFreeFlying::kToSprintState, 0.3f, flying);
    const char* escape = vFreeFlying::kEscapeTag;
    AddDash(m, flying, vFreeFlying::kEscapeForwardState, escape, Vector3::forward);
    AddDash(m, flying, vFreeFlying::kEscapeBackState, escape, Vector3::back);
    AddDash(m, flying, vFreeFlying::kEscapeRightState, escape, Vector3::right);
    AddDash(m, flying, vFreeFlying::kEscapeLeftState, escape, Vector3::left);
    // A barrel roll keeps the sprint's heading; the upward one climbs as it rolls.
    const char* roll = vFreeFlying::kSprintRollTag;
    AddDash(m, flying, vFreeFlying::kSprintRollLeftState, roll, Vector3::forward);
    AddDash(m, flying, vFreeFlying::kSprintRollRightState, roll, Vector3::forward);
    // Forward plus up has length 1.41, which would make this roll about 17 units a second.
    // Normalized, it keeps the speed of 12, split into about 8.5 forward and 8.5 up.
    AddDash(m, flying, vFreeFlying::kSprintRollUpState, roll,
            (Vector3::forward + Vector3::up).normalized());
}

// Parts the hero may lack (controller, vPlayerController, animator) are skipped when absent, and
// an existing melee manager is reused. The trails and the flight component are added without such
// a test, so a second call on the same hero would double them. `obstacleLayers` is a bit mask, not
// a layer number.
void AddIronFlight(GameObject& hero, int obstacleLayers) {
    auto* cc = hero.GetComponent<tpc::ThirdPersonController>();
    if (cc) {
        cc->useContinuousSprint = true;  // the boost runs until the gauge or a tap ends it
        cc->sprintStamina = 5.0f;
    }
    auto* manager = hero.GetComponent<tpc::MeleeManager>();
    if (!manager) manager = hero.AddComponent<tpc::MeleeManager>();
    // A draw/hide component that is already there keeps its own manager; a new one is given the
    // manager found or added above.
    if (!hero.GetComponent<tpc::DrawHideMeleeWeapons>())
        hero.AddComponent<tpc::DrawHideMeleeWeapons>()->meleeManager = manager;
    GameObject* trails = GameObject::Create("AirTrails");
    trails->transform()->SetParent(hero.transform(), false);
    trails->AddComponent<ParticleSystem>();

    auto* flight = hero.AddComponent<vFreeFlyingMelee>();
    flight->obstacleLayerMask = obstacleLayers;
    flight->moveStopLayerMask = obstacleLayers;
    flight->sprintStamina = 1.0f;
    flight->airTrailsObj = trails;
    flight->hardLandingStartFxPrefab = Resources::LoadTemplate(kLandingStartFx);
    flight->hardLandingCraterFxPrefab = Resources::LoadTemplate(kLandingCraterFx);
    flight->OnStartSprinting.AddPersistentListener(flight, "BeginSprint");
    // Take-off from the ground and from the air both reach the same OnStartFly handler. The
    // handlers are named by strings, so the compiler does not check them against
    // vPlayerController.
    if (auto* root = hero.GetComponent<vPlayerController>()) {
        flight->OnStartActionOnGround.AddPersistentListener(root, "OnStartFly");
        flight->OnStartActionOnAir.AddPersistentListener(root, "OnStartFly");
        flight->OnStartSprinting.AddPersistentListener(root, "OnStartSprint");
        flight->OnFinishSprinting.AddPersistentListener(root, "OnFinishSprint");
        flight->OnFinishAction.AddPersistentListener(root, "OnFinishAction");
    }
    if (auto* animator = hero.GetComponent<Animator>()) {
        // This shared pointer keeps the controller alive while the animator lets go of it below.
        std::shared_ptr<AnimatorController> controller = animator->runtimeAnimatorController();
        bool hasFlight = false;
        // "FlyingState" marks a controller that already has the flight parts, so they are not
        // added twice.
        for (const AnimatorControllerParameter& p : animator->parameters())
            hasFlight |= p.name == "FlyingState";
        if (controller && !controller->layers().empty() && !hasFlight) {
            AddFreeFlyingStates(*controller);
            // The animator takes a controller's parameters and states when it is given one.
            animator->runtimeAnimatorController(nullptr);
            animator->runtimeAnimatorController(controller);
        }
    }
}

void RegisterFlightContent() {
    Resources::RegisterTemplate(kLandingStartFx,
                                [] { return BuildLandingEffect("HardLandingStart"); });
    Resources::RegisterTemplate(kLandingCraterFx,
                                [] { return BuildLandingEffect("HardLandingCrater"); });
    // The scene is registered as a function, after the two effects it loads.
    SceneManager::RegisterScene(kFlightTestScene, BuildFlightTestScene);
}

void BuildFlightTestScene() {
    // The key table the flight reads (FLY, LAND, SPEED, ...).
    GameObject::Create("GameInput")->AddComponent<GameInput>();
    // The slab is 1 thick and centred at -0.5, so its top is at height 0, where the hero's feet
    // start.
    Box("Ground", {0, -0.5f, 0}, {400, 1, 400});
    // A wall 10 ahead of the start, 20 high, on the obstacle layer.
    Box("Wall", {0, 10, 10.5f}, {20, 20, 1}, kObstacleLayer);

    GameObject* hero = GameObject::Create("FlightHero");
    hero->layer(kHeroLayer);
    auto* capsule = hero->AddComponent<CapsuleCollider>();
    capsule->radius(0.4f);
    capsule->height(1.8f);
    // Half the height of 1.8, so the capsule's bottom lies at the object's origin.
    capsule->center({0, 0.9f, 0});
    auto* rb = hero->AddComponent<Rigidbody>();
    rb->mass(50.0f);
    // Keeps physics from tipping the capsule over when it hits something.
    rb->freezeRotation(true);
    // The controller already holds the flight states when the animator receives it, so it need not
    // be set again as in AddIronFlight.
    hero->AddComponent<Animator>()->runtimeAnimatorController(MakeFlightHeroController());
    hero->AddComponent<com::torvane::games::mvThirdPersonController>();
    hero->AddComponent<com::torvane::games::mvThirdPersonInput>();
    auto* flight = hero->AddComponent<vFreeFlyingBasic>();
    // The mask has the bit of layer 12 set; the hero's layer 8 and the ground's layer 0 stay
    // outside it.
    flight->obstacleLayerMask = 1 << kObstacleLayer;
    flight->moveStopLayerMask = 1 << kObstacleLayer;
    flight->hardLandingStartFxPrefab = Resources::LoadTemplate(kLandingStartFx);
    flight->hardLandingCraterFxPrefab = Resources::LoadTemplate(kLandingCraterFx);
    flight->OnStartSprinting.AddPersistentListener(flight, "BeginSprint");
}

}  // namespace content::flight
