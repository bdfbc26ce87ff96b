/*
 * Equips a finished hero object with web ropes, climbing and the animator states that time the
 * throws. AddSpiderAbilities first makes sure the animator has hand bones, then extends its
 * controller through AddRopeStates, and last adds the components, sharing the sounds and linking
 * the swing to the hook. The bones and the hook's ropes must be in place when Takedown runs
 * afterwards, because it copies them into the takedown component.
 */
#include "content/hero/SpiderAbilities.h"

#include <string>

#include "content/common/Locomotion.h"
#include "content/common/SceneParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/LineRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "hero/abilities/vHookController.h"
#include "hero/abilities/vRopeController.h"
#include "hero/abilities/vStopCarController.h"
#include "hero/addon/mvSpringRope.h"
#include "packages/tpc/FreeClimbAction.h"
#include "packages/tpc/HitDamageParticle.h"
#include "packages/tpc/ThirdPersonMotor.h"

using com::torvane::games::mvSpringRope;

namespace content::hero {
namespace {

// Each call makes a separate child, so the two hook ropes and the swing rope have their own line
// and sound source.
mvSpringRope* Rope(const char* name, GameObject& hero) {
    GameObject* g = Child(name, hero, {});
    g->AddComponent<LineRenderer>();
    g->AddComponent<AudioSource>()->playOnAwake(false);
    auto* rope = g->AddComponent<mvSpringRope>();
    rope->quality = 60;  // enough for the look, cheap for the frame
    return rope;
}

}  // namespace

void AddRopeStates(AnimatorController& controller) {
    using T = AnimatorControllerParameterType;
    controller.AddParameter("GrapplingRopeState", T::Int);
    controller.AddParameter("HookState", T::Int);
    controller.AddParameter("HookCar", T::Bool);
    AnimatorStateMachine* m = controller.layers()[0]->stateMachine();
    AnimatorState* free = m->FindState("Free Movement");
    AnimatorState* fall = m->FindState("Falling");
    // The loop runs from -1 to 3: -1 makes "_rope", 0 to 3 make "_swin0" to "_swin3".
    for (int i = -1; i < 4; ++i) {
        const std::string name = i < 0 ? "_rope" : "_swin" + std::to_string(i);
        AnimatorState* s = TimedState(*m, name.c_str(), kThrowLength, fall);
        // In C++ -1 % 2 is -1, not 0, so "_rope" throws with the right hand, as 1 and 3 do; 0 and
        // 2 throw with the left. At a length of 0.8 s a quarter is 0.2 s in, and the end event
        // comes at 0.6 s.
        s->AddEvent(0.25f, i % 2 == 0 ? "ThrowRopeLeft" : "ThrowRopeRight");
        s->AddEvent(0.75f, "ThrowRopeEnd");
    }
    for (const char* web : {vHookController::kWebLandState, vHookController::kWebAirState}) {
        // The std::string makes this compare the text; two plain char pointers would compare
        // addresses.
        const bool land = std::string(web) == vHookController::kWebLandState;
        AnimatorState* s = TimedState(*m, web, kThrowLength, land ? free : fall);
        s->SetTag(tpc::ThirdPersonMotor::kCustomActionTag);
        s->AddEvent(0.25f, "OnRopeThrow");
    }
}

// The hero must already carry an animator with a controller, as neither is tested for null.
void AddSpiderAbilities(GameObject& hero) {
    auto* animator = hero.GetComponent<Animator>();
    // The hands, unless the combat parts gave the hero his hands already.
    if (!animator->GetBoneTransform(HumanBone::RightHand))
        animator->SetBoneTransform(HumanBone::RightHand,
                                   Child("RightHand", hero, {0.35f, 1.3f, 0.1f})->transform());
    if (!animator->GetBoneTransform(HumanBone::LeftHand))
        animator->SetBoneTransform(HumanBone::LeftHand,
                                   Child("LeftHand", hero, {-0.35f, 1.3f, 0.1f})->transform());
    // The animator takes a controller's parameters and states when it is given one.
    std::shared_ptr<AnimatorController> controller = animator->runtimeAnimatorController();
    AddRopeStates(*controller);
    animator->runtimeAnimatorController(nullptr);
    animator->runtimeAnimatorController(controller);

    // The web sounds: the throw, and the pull when the swing flings the hero.
    AudioClip* throwClip = AudioClip::Create("WebThrow", 0.4f);
    AudioClip* pullClip = AudioClip::Create("WebPull", 0.6f);
    auto* hook = hero.AddComponent<vHookController>();
    hook->springRopeL = Rope("HookRopeL", hero);
    hook->springRopeR = Rope("HookRopeR", hero);
    hook->acThrowRope = throwClip;
    hook->acStartGrappling = pullClip;  // kept for the template; the zip plays the throw only
    auto* swing = hero.AddComponent<vRopeController>();
    swing->springRope = Rope("SwingRope", hero);
    // The swing refers to the hook, so the hook is added first.
    swing->hookController = hook;
    swing->ropeForce = kSpiderRopeForce;
    swing->acThrowRope = throwClip;
    swing->acStartGrappling = pullClip;
    // Takedown finds this component and fills it in instead of adding another.
    hero.AddComponent<vStopCarController>();
    hero.AddComponent<tpc::FreeClimbAction>()->climbLayer = 1 << kClimbLayer;
    hero.AddComponent<tpc::HitDamageParticle>();
}

}  // namespace content::hero
