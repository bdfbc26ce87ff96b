#include "content/tutorial/TutorialContent.h"

#include <memory>

#include "content/bus/BusContent.h"
#include "content/common/Locomotion.h"
#include "content/common/SceneParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/Camera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/abilities/vHookController.h"
#include "hero/vPlayerController.h"
#include "world/CrimeBus.h"
#include "world/FirstTutorial.h"
#include "world/GameManager.h"
#include "world/GameMisison.h"
#include "world/LookAtPlayer.h"
#include "world/TriggerHook.h"
#include "world/Tutorial1.h"
#include "world/vPhoneCall.h"
#include "world/vTutorial.h"

namespace content::tutorial {
namespace {

// The bus's road: it slides in from the east to the fixed point and drives on west into the
// city along the same line.
constexpr Vector3 kRoadDirection{-1.0f, 0.0f, 0.0f};
constexpr float kRoadPoints[] = {205.0f, 165.0f, 125.0f, 85.0f};
// The start point's fall: from the roof edge to the bus's hook zone as the bus arrives.
constexpr float kHookHeight = 3.4f;
constexpr float kHookBack = 1.0f;
// The hero's jump clip holds every rope cue; the phone call's clip its two cues.
constexpr float kJumpClip = 2.5f;
constexpr float kPhoneClip = 4.0f;

GameObject* Hidden(GameObject* g) {
    g->SetActive(false);
    return g;
}

// A state held until something plays another.
AnimatorState* Looping(AnimatorStateMachine& m, const char* name) {
    AnimatorState* s = m.AddState(name);
    s->loop = true;
    return s;
}

// The hero's opening states and cut-scene events, on the scene hero's own controller (each
// instance of a hero template builds its controller afresh, so the templates keep none).
void AddHeroStates(Animator& animator) {
    std::shared_ptr<AnimatorController> controller = animator.runtimeAnimatorController();
    if (!controller || controller->layers().empty()) return;
    AnimatorStateMachine* m = controller->layers()[0]->stateMachine();
    AnimatorState* free = m->FindState("Free Movement");
    AnimatorState* fall = m->FindState("Falling");

    AnimatorState* jump = TimedState(*m, "SitJumpTutorial", kJumpClip, nullptr);
    jump->AddEvent(kRopeThrowAt / kJumpClip, "OnRopeThrow");
    jump->AddEvent(kRunAt / kJumpClip, "OnRun");
    jump->AddEvent(kRope1At / kJumpClip, "OnRope1");
    jump->AddEvent(kFly1At / kJumpClip, "OnFly1");
    Looping(*m, FirstTutorial::kLandingState);
    Looping(*m, "StartSit");
    TimedState(*m, "SitJump", 0.8f, fall);
    AnimatorState* call = TimedState(*m, "PhoneCall", kPhoneClip, free);
    call->AddEvent(0.25f, "OnShowMessage");
    call->AddEvent(0.95f, "OnEndCall");

    animator.runtimeAnimatorController(nullptr);
    animator.runtimeAnimatorController(controller);
}

// The start point's animator: at rest until the jump, then the fall, whose later stretches the
// hero's run and fly cues play; all three carry it down to the bus's hook zone in
// kFallSeconds. The fall starts the tutorial camera's follow, the last stretch the landing.
std::shared_ptr<AnimatorController> StartPointAnimator(const Vector3& fallVelocity) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorStateMachine* m = c->AddLayer("Base Layer")->stateMachine();
    Looping(*m, "Idle");
    AnimatorState* fall = TimedState(*m, "TutorialFall", kFallSeconds, nullptr);
    fall->AddEvent(kFollowAt / kFallSeconds, "OnStartFollow");
    AnimatorState* run = TimedState(*m, "_CutScene2", kFallSeconds - kRunAt, nullptr);
    AnimatorState* fly = TimedState(*m, "_CutScene4", kFallSeconds - kFly1At, nullptr);
    fly->AddEvent((kLandingAt - kFly1At) / (kFallSeconds - kFly1At), "OnStartLanding");
    for (AnimatorState* s : {fall, run, fly}) s->rootVelocity = fallVelocity;
    return c;
}

// The first tutorial bus: the bus template at the fixed point, facing along its road, with
// its CrimeBus off until it arrives and its hook zone switched off for the whole opening (the
// hero rides on the zone's transform, so the object itself stays active).
GameObject* BuildBus(Transform* root) {
    GameObject* bus =
        Object::Instantiate(Resources::LoadTemplate(bus::kBusTemplate), vTutorial::kBusTarget,
                            Quaternion::LookRotation(kRoadDirection));
    bus->name("TutorialBus");
    bus->transform()->SetParent(root, true);
    auto* crime = bus->GetComponent<CrimeBus>();
    crime->isTutorial = true;
    crime->enabled(false);
    GameObject* path = Child("TutorialRoad", root);
    for (float x : kRoadPoints) {
        GameObject* p = Child("Point", path->transform(), {x, 0, vTutorial::kBusTarget.z});
        crime->tutPoints.emplace_back(p->transform());
    }
    if (TriggerHook* zone = crime->hook) {
        zone->enabled(false);
        if (auto* trigger = zone->GetComponent<SphereCollider>()) trigger->enabled(false);
        if (zone->transform()->childCount() > 0)
            zone->transform()->GetChild(0)->gameObject()->SetActive(false);
    }
    return Hidden(bus);
}

// The rope button of the demonstration's pause: hidden, on the HUD canvas beside the HUD root
// (which the pause keeps hidden); its click is the only way out of the pause.
GameObject* BuildRopeButton(GameManager& hub) {
    GameObject* canvas = GameObject::Find("HUD");
    RectTransform* rect =
        RectTransform::Create("BtRopeTut", canvas ? canvas->transform() : nullptr);
    rect->anchoredPosition({560, 60});
    rect->sizeDelta({180, 180});
    rect->gameObject()->AddComponent<Image>();
    rect->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(&hub,
                                                                              "OnEndStartTut");
    return Hidden(rect->gameObject());
}

// The goal marker: a root with its circles (hidden until their turn) and the trigger child.
GameObject* BuildGoal() {
    GameObject* root = GameObject::Create(kGoalTemplate);
    root->transform()->position(kGoalPosition);
    GameObject* trigger = Child("Trigger", root->transform(), {0, 1, 0});
    auto* zone = trigger->AddComponent<BoxCollider>();
    zone->size({4, 2, 4});
    zone->isTrigger(true);
    auto* marker = trigger->AddComponent<Tutorial1>();
    for (int i = 0; i < kGoalCircles; ++i) {
        GameObject* circle = Child("Circle", root->transform(), {0, 0.05f, 0});
        circle->transform()->localScale(Vector3::one * (1.0f + i));
        marker->listCircles.emplace_back(Hidden(circle));
    }
    return root;
}

// The scene hero's tutorial parts: the tutorial, the seated pose and the phone call.
void EquipHero(GameManager& hub, vPlayerController& player, Transform* startPoint,
               Transform* ropePoint, GameObject* dust) {
    GameObject* hero = player.gameObject();
    auto* animator = hero->GetComponent<Animator>();
    if (animator) AddHeroStates(*animator);
    auto* tutorial = hero->AddComponent<vTutorial>();
    tutorial->tutorialPoint = startPoint;
    tutorial->tutRopePoint = ropePoint;
    tutorial->animator = animator;
    tutorial->acThrowRope = AudioClip::Create("ThrowRope", 0.3f);
    if (auto* zip = hero->GetComponent<vHookController>()) {
        tutorial->springRopeL = zip->springRopeL;
        tutorial->springRopeR = zip->springRopeR;
    }
    tutorial->dustFx = dust;
    hub.tutorial = tutorial;

    auto* phone = hero->AddComponent<vPhoneCall>();
    phone->animator = animator;
    GameObject* camera = Child("PhoneCamera", hero->transform());
    camera->AddComponent<Camera>();
    phone->cameraPhone = Hidden(camera);
}

}  // namespace

void RegisterTutorialContent() {
    Resources::RegisterTemplate(kGoalTemplate, BuildGoal);
}

void BuildTutorial(GameManager& hub) {
    Transform* root = GameObject::Create(kRoot)->transform();
    // The roof the opening starts on, beside the bus's road, and the road's ground.
    const Vector3 roofSize{12, kStartPosition.y, 12};
    Box("Roof", {kStartPosition.x, kStartPosition.y / 2, kStartPosition.z - 5}, roofSize)
        ->transform()
        ->SetParent(root, true);
    Box("Road", {270, -0.5f, vTutorial::kBusTarget.z}, {160, 1, 20})
        ->transform()
        ->SetParent(root, true);

    GameObject* bus = BuildBus(root);
    // The dust of the landing on the bus's roof.
    GameObject* dust = Child("Dust", bus->transform(), {0, kHookHeight - 0.5f, -kHookBack});
    dust->AddComponent<ParticleSystem>();
    const Vector3 hook =
        vTutorial::kBusTarget + Vector3{0, kHookHeight, 0} - kRoadDirection * kHookBack;
    GameObject* start = Child("TutorialPoint", root, kStartPosition);
    auto* cut = start->AddComponent<Animator>();
    cut->runtimeAnimatorController(StartPointAnimator((hook - kStartPosition) / kFallSeconds));
    cut->applyRootMotion(true);
    GameObject* follow = Child("FollowPoint", start->transform(), {2, 2.5f, -6});

    // The tutorial camera behind the roof, turning to the hero once the jump comes.
    GameObject* camera = Child("TutCamera", root, kStartPosition + Vector3{4, 3, -7});
    camera->AddComponent<Camera>();
    auto* look = camera->AddComponent<LookAtPlayer>();
    look->tmpPoint = Child("TutLookPoint", root)->transform();
    look->isActive = false;
    hub.tutCamera = Hidden(camera);

    auto* hooks = start->AddComponent<FirstTutorial>();
    hooks->lookAtCam = look;
    hooks->followPoint = follow;
    hooks->busTut = bus;

    GameObject* ropePoint = Child("TutRopePoint", root, {245, 40, -112});
    hub.btRopeTut = BuildRopeButton(hub);

    if (vPlayerController* player = hub.player) {
        EquipHero(hub, *player, start->transform(), ropePoint->transform(), Hidden(dust));
        if (Preferences::GetInt(GameMisison::kFirstTutKey, 0) != 1)
            player->transform()->position(kStartPosition);
    }
}

}  // namespace content::tutorial
