#include "content/hero/HeroTemplates.h"

#include "content/common/SceneParts.h"

#include <string>

#include "content/combat/CombatContent.h"
#include "content/common/Locomotion.h"
#include "content/flight/FlightContent.h"
#include "content/hero/SpiderAbilities.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "hero/abilities/vCustomCombatSystem.h"
#include "hero/abilities/vHookController.h"
#include "hero/abilities/vStopCarController.h"
#include "hero/addon/mvThirdPersonController.h"
#include "hero/vDriveVehicle.h"
#include "hero/vLandingRoll.h"
#include "hero/vPlayerController.h"

namespace content::hero {
namespace {

ParticleSystem* JetFlame(const char* name, GameObject* hero, float side) {
    auto* flame = Child(name, hero, {side, 0.1f, -0.1f})->AddComponent<ParticleSystem>();
    flame->main().playOnAwake = false;
    return flame;
}

// The bus takedown. The spider hero's uses his hook zip, its two web lines and his hand bones;
// the iron hero's (the hub's hand-over) has neither.
void Takedown(GameObject& hero) {
    auto* takedown = hero.GetComponent<vStopCarController>();
    if (!takedown) takedown = hero.AddComponent<vStopCarController>();
    auto* zip = hero.GetComponent<vHookController>();
    if (!zip) return;
    takedown->hookController = zip;
    takedown->springRopeL = zip->springRopeL;
    takedown->springRopeR = zip->springRopeR;
    if (auto* animator = hero.GetComponent<Animator>()) {
        takedown->rightHandTransform = animator->GetBoneTransform(HumanBone::RightHand);
        takedown->leftHandTransform = animator->GetBoneTransform(HumanBone::LeftHand);
    }
}

using AddCombat = tpc::ThirdPersonInput* (*)(GameObject&, tpc::ThirdPersonController&);

GameObject* BuildHero(const std::string& name, AddCombat addCombat) {
    GameObject* g = GameObject::Create(name);
    g->tag("Player");
    g->layer(kHeroLayer);
    content::AddCharacterBody(g);
    std::shared_ptr<AnimatorController> animator = MakeHeroAnimator();
    combat::AddCombatStates(*animator);
    g->AddComponent<Animator>()->runtimeAnimatorController(animator);
    auto* cc = g->AddComponent<com::torvane::games::mvThirdPersonController>();
    // The hero's input is its combat component.
    tpc::ThirdPersonInput* input = addCombat(*g, *cc);
    auto* root = g->AddComponent<vPlayerController>();
    root->cc = cc;
    root->tpInput = input;
    root->pevis = Child("Pelvis", g, {0, 1.0f, 0})->transform();
    GameObject* girl = Child("Girl", g, {0, 1.2f, 0.3f});
    girl->SetActive(false);
    root->girl = girl;
    // The spider's combat keeps its own reference to the same figure.
    if (auto* spider = dynamic_cast<vCustomCombatSystem*>(input)) spider->girl = girl;
    root->jetFlame = JetFlame("JetFlame", g, -0.15f);
    root->jetFlame1 = JetFlame("JetFlame1", g, 0.15f);
    g->AddComponent<vLandingRoll>();
    // The car entry's walk to the door; the agent runs only during that walk.
    auto* agent = g->AddComponent<NavMeshAgent>();
    agent->enabled(false);
    g->AddComponent<vDriveVehicle>()->agent = agent;
    cc->onGrounded.AddPersistentListener(root, "OnEnterGround");
    cc->onExitGround.AddPersistentListener(root, "OnExitGround");
    cc->onDead.AddPersistentListener(root, "OnDead");
    return g;
}

}  // namespace

std::shared_ptr<AnimatorController> MakeHeroAnimator() {
    auto c = std::make_shared<AnimatorController>();
    using T = AnimatorControllerParameterType;
    const LocomotionStates locomotion = AddLocomotionLayer(*c);
    c->AddParameter("IsBlocking", T::Bool);
    c->AddParameter("AttackID", T::Int);
    c->AddParameter("WeakAttack", T::Trigger);
    c->AddParameter("StrongAttack", T::Trigger);
    c->AddParameter("OpenCarDoor", T::Trigger);
    c->AddParameter(vStopCarController::kEndTrigger, T::Trigger);

    AnimatorStateMachine* m = locomotion.machine;
    AnimatorState* free = locomotion.free;
    // The death screen's revive clears "isDead" (the package's own "IsDead" plays "Dead").
    c->AddParameter("isDead", T::Bool);

    // The landing roll: a hard fall (faster than kRollFallSpeed down) that comes within the
    // roll's reach of the ground rolls; the state's events start and finish the action.
    using M = AnimatorConditionMode;
    AnimatorState* landing = m->AddState("LandingRoll");
    landing->length = 0.8f;
    landing->AddEvent(0.0f, "StartAction");
    landing->AddEvent(0.95f, "FinishAction");
    auto* roll = locomotion.fall->AddTransition(landing);
    roll->AddCondition(M::Less, kRollGroundDistance, "GroundDistance");
    roll->AddCondition(M::Less, -kRollFallSpeed, "VerticalVelocity");
    AtEnd(landing, free);

    // The car entry: the walk to the door, then the door opens, the hero gets in and the door
    // closes; the hero stays seated.
    AnimatorState* carWalk = m->AddState("CarWalk");
    carWalk->loop = true;
    AnimatorState* openDoor = m->AddState("OpenDoor");
    openDoor->length = 1.5f;
    openDoor->AddEvent(0.1f, "OnStartOpenDoor");
    openDoor->AddEvent(0.5f, "OnStartGetInCar");
    AnimatorState* closeDoor = m->AddState("CloseCarDoor");
    closeDoor->length = 0.8f;
    closeDoor->AddEvent(0.2f, "OnStartCloseDoor");
    AnimatorState* seated = m->AddState("InCar");
    seated->loop = true;
    carWalk->AddTransition(openDoor)->AddCondition(M::If, 0, "OpenCarDoor");
    AtEnd(openDoor, closeDoor);
    AtEnd(closeDoor, seated);

    // The bus takedown: the kick throws the two web lines before the swing, which holds until
    // the takedown ends.
    AnimatorState* kick = m->AddState(vStopCarController::kKickState);
    kick->length = 1.6f;
    kick->AddEvent(0.72f, "OnSpawnWebL");
    kick->AddEvent(0.75f, "OnSpawnWebR");
    AnimatorState* swing = m->AddState(vStopCarController::kSwingState);
    swing->loop = true;
    swing->AddTransition(free)->AddCondition(M::If, 0, vStopCarController::kEndTrigger);
    return c;
}

void RegisterHeroTemplates() {
    Resources::RegisterTemplate(kSpiderHero, [] {
        GameObject* hero = BuildHero("spiderHero", combat::AddSpiderCombat);
        AddSpiderAbilities(*hero);
        Takedown(*hero);
        return hero;
    });
    Resources::RegisterTemplate(kIronHero, [] {
        GameObject* hero = BuildHero("ironHero", combat::AddIronCombat);
        // The flight stops at and crashes into every building: towers and climbable blocks.
        flight::AddIronFlight(*hero, (1 << flight::kObstacleLayer) | (1 << kClimbLayer));
        Takedown(*hero);
        return hero;
    });
}

}  // namespace content::hero
