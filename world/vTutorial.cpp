/*
 * Stages the first-run opening, or skips it when the saved flag is 1. Start waits briefly, then
 * InitTutorial either starts the mission cycle at once or runs Opening, a timed chain that ends by
 * sliding a bus into place. The slide's completion hangs the hero on the bus and hands him to the
 * takedown controller. The rope scenes are separate entry points called from outside, and they
 * share the ropes, the audio source and the main camera cached earlier. DoneTutorial saves the
 * flag and disables the component.
 */
#include "world/vTutorial.h"

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Resources.h"
#include "engine/system/Debug.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "hero/abilities/vStopCarController.h"
#include "packages/camera/CameraFollow.h"
#include "packages/slowmo/SlowMotion.h"
#include "packages/sound3d/SoundManager3D.h"
#include "world/CrimeBus.h"
#include "world/FirstTutorial.h"
#include "world/GameManager.h"
#include "world/GameMisison.h"
#include "world/LookAtPlayer.h"
#include "world/TriggerHook.h"

namespace {

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

Camera* CameraOf(GameObject* object) {
    return object ? object->GetComponent<Camera>() : nullptr;
}

// Needs a non-null hub. The routine is started on the dispatcher, not on this component, which
// both callers go on to disable.
void StartMissionCycle(GameManager* hub) {
    if (GameMisison* dispatcher = hub->gameMission)
        dispatcher->StartRoutine(dispatcher->StartMission());
}

}  // namespace

void vTutorial::DefineClass(ClassDefinition<vTutorial>& c) {
    c.Method("OnRopeThrow", &vTutorial::OnRopeThrow)
        .Method("OnRun", &vTutorial::OnRun)
        .Method("OnRope1", &vTutorial::OnRope1)
        .Method("OnFly1", &vTutorial::OnFly1)
        .Method("UnPauseGame", &vTutorial::UnPauseGame)
        .Method("InitCriminalCar", &vTutorial::InitCriminalCar)
        .Method("DoneTutorial", &vTutorial::DoneTutorial);
}

void vTutorial::Start() {
    StartRoutine(StartUp());
}

Routine vTutorial::StartUp() {
    // Cached before the wait because InitTutorial, Opening and OnRope1 all read mainCam; each
    // copes with it being null.
    if (GameManager* hub = GameManager::Instance) mainCam = hub->mainCamera;
    co_await WaitForSeconds{kStartWait};
    InitTutorial();
}

void vTutorial::InitTutorial() {
    GameManager* hub = GameManager::Instance;
    if (!hub) return;
    // The default of 0 makes a missing key count as a first run.
    if (Preferences::GetInt(GameMisison::kFirstTutKey, 0) != 1) {
        StartRoutine(Opening());
        return;
    }
    transform()->SetParent(nullptr);
    StartMissionCycle(hub);
    Show(hub->characterUI, true);
    Show(hub->joyStick, true);
    Show(hub->tutCamera, false);
    if (mainCam) mainCam->enabled(true);
    enabled(false);
    // Drops the follow camera's pending action under the takedown's key, so it can't fire once
    // normal play has begun.
    if (CameraFollow* follow = hub->cameraFollow) follow->Cancel(vStopCarController::kFollowCancel);
}

Routine vTutorial::Opening() {
    GameManager* hub = GameManager::Instance;
    if (!hub) co_return;
    // As a child of the start point, the hero is carried along when that point's own animator
    // plays the fall.
    transform()->SetParent(tutorialPoint);
    Show(hub->characterUI, false);
    Show(hub->joyStick, false);
    if (animator) {
        if (springRopeR)
            springRopeR->SetThrowTransform(animator->GetBoneTransform(HumanBone::RightHand));
        if (springRopeL)
            springRopeL->SetThrowTransform(animator->GetBoneTransform(HumanBone::LeftHand));
    }
    // The throw sound borrows the left rope's source; without it PlayThrowSound stays silent.
    if (springRopeL) audioSource = springRopeL->GetComponent<AudioSource>();
    Show(hub->tutCamera, true);
    if (Camera* cam = CameraOf(hub->tutCamera)) cam->farClipPlane(kTutCameraFar);

    co_await WaitForSeconds{kCameraWait};
    if (mainCam) mainCam->enabled(false);
    // Kinematic, so gravity and collisions don't push the hero while animation and parenting move
    // him.
    if (auto* body = GetComponent<Rigidbody>()) body->isKinematic(true);

    co_await WaitForSeconds{kJumpWait};
    // Fetched again because the hub may have been destroyed during the waits; the pointer from
    // before them can't be relied on.
    if (!(hub = GameManager::Instance)) co_return;
    if (auto* look = hub->tutCamera ? hub->tutCamera->GetComponent<LookAtPlayer>() : nullptr)
        look->isActive = true;
    if (animator) {
        animator->Play("SitJumpTutorial");
        SoundManager3D::Play(kJumpSound, animator->transform());
    }
    FirstTutorial* start = tutorialPoint ? tutorialPoint->GetComponent<FirstTutorial>() : nullptr;
    if (auto* fall = tutorialPoint ? tutorialPoint->GetComponent<Animator>() : nullptr)
        fall->Play("TutorialFall");
    if (Camera* cam = CameraOf(hub->tutCamera)) cam->farClipPlane(kFallCameraFar);

    GameObject* bus = start ? start->busTut.get() : nullptr;
    if (!bus) {
        Debug::LogError("vTutorial: the start point has no tutorial bus; the opening stops");
        co_return;
    }
    bus->SetActive(true);
    Transform* busTransform = bus->transform();
    // Backs the bus up along its own heading before the slide. If its placed position were the
    // target itself, it would cover 84 units in 7 seconds, an average of 12 per second.
    busTransform->position(busTransform->position() - busTransform->forward() * kBusBack);
    Show(hub->wind, true);
    // The callback runs seconds later, so it holds Refs and tests both: either the bus or this
    // component may be gone by then.
    Ref<GameObject> busRef = bus;
    Ref<vTutorial> self = this;
    busTween_ = Tweens::Move(busTransform, kBusTarget, kBusSlide);
    busTween_->OnComplete([self, busRef] {
        if (!self) return;
        // Cleared before OnBusArrived, so busTween() already reports no slide while the arrival is
        // handled.
        self->busTween_.reset();
        if (busRef) self->OnBusArrived(busRef);
    });
}

void vTutorial::OnBusArrived(GameObject* bus) {
    GameManager* hub = GameManager::Instance;
    auto* crime = bus->GetComponent<CrimeBus>();
    if (crime) crime->enabled(true);
    Transform* hook = crime && crime->hook ? crime->hook->transform() : nullptr;
    if (hook) {
        // Not keeping the world position and then zeroing the local one puts the hero exactly on
        // the hook's origin, wherever the fall left him. The takedown starts only after that.
        transform()->SetParent(hook, false);
        transform()->localPosition({0, 0, 0});
        if (auto* takedown = GetComponent<vStopCarController>()) takedown->Init(hook);
    } else {
        Debug::LogError("vTutorial: the tutorial bus has no hook zone; the hero stays");
    }
    if (hub) {
        Show(hub->tutCamera, false);
        Show(hub->wind, false);
    }
    Show(dustFx, true);
}

void vTutorial::PlayThrowSound() {
    if (!acThrowRope || !audioSource) return;
    // Varies the pitch so repeated throws don't sound identical: a pitchRange of 0.2 gives values
    // from 0.8 to 1.2.
    audioSource->pitch(Random::Range(1.0f - pitchRange, 1.0f + pitchRange));
    audioSource->PlayOneShot(acThrowRope);
}

void vTutorial::PlayOnParent(const char* state) {
    // The parent is read at each call, so the state plays on whatever the hero hangs under at that
    // moment; with no parent or no animator there, nothing happens.
    Transform* parent = transform()->parent();
    if (auto* cut = parent ? parent->GetComponent<Animator>() : nullptr) cut->Play(state);
}

void vTutorial::OnRopeThrow() {
    // The hook zip's web states raise the same event: once the tutorial is over it is theirs.
    if (!enabled()) return;
    PlayThrowSound();
    // Either rope may be unset; the other is still thrown.
    for (auto* rope : {springRopeL.get(), springRopeR.get()})
        if (rope) rope->Throw(tutRopePoint);
}

void vTutorial::OnRun() {
    for (auto* rope : {springRopeL.get(), springRopeR.get()})
        if (rope) rope->Release(true);
    PlayOnParent("_CutScene2");
}

void vTutorial::OnRope1() {
    PlayThrowSound();
    if (!springRopeR || !tutRopePoint) return;
    if (animator)
        springRopeR->SetThrowTransform(animator->GetBoneTransform(HumanBone::RightHand),
                                       animator->GetBoneTransform(HumanBone::LeftHand));
    // Aims along the camera's view, so the rope goes where the player is looking; the hero's own
    // heading is the fallback.
    const Vector3 ahead = mainCam ? mainCam->transform()->forward() : transform()->forward();
    // With a level view, 10 up and 10 ahead put the anchor 45 degrees above the hero, about 14.1
    // units away. It must move before Throw, which is given this transform.
    tutRopePoint->position(transform()->position() + Vector3::up * 10.0f + ahead * 10.0f);
    springRopeR->ropeSpeed = 5.0f;
    springRopeR->Throw(tutRopePoint);
}

void vTutorial::OnFly1() {
    for (auto* rope : {springRopeL.get(), springRopeR.get()})
        if (rope) rope->Release(true);
    // The ropes are let go first, then the parent's cut-scene moves on and the delayed pause is
    // started.
    PlayOnParent("_CutScene4");
    StartRoutine(PauseAfterFly());
}

Routine vTutorial::PauseAfterFly() {
    co_await WaitForSeconds{kPauseWait};
    // Slows time rather than stopping it, so animation and scaled waits still creep forward until
    // UnPauseGame. The joystick and the rope button appear here; characterUI stays hidden until
    // then.
    SlowMotion::SetTimeScale(kPauseScale);
    if (GameManager* hub = GameManager::Instance) {
        Show(hub->joyStick, true);
        Show(hub->btRopeTut, true);
    }
}

void vTutorial::UnPauseGame() {
    // Restored before GoalAfterDelay starts: its wait is in scaled time, so at 0.1 the one second
    // would last ten.
    SlowMotion::SetTimeScale(1.0f);
    if (GameManager* hub = GameManager::Instance) {
        Show(hub->characterUI, true);
        Show(hub->btRopeTut, false);
    }
    transform()->SetParent(nullptr);
    StartRoutine(GoalAfterDelay());
}

Routine vTutorial::GoalAfterDelay() {
    co_await WaitForSeconds{kGoalDelay};
    ObjectTemplate* goal = Resources::LoadTemplate(kGoalTemplate);
    if (!goal) {
        Debug::LogError("vTutorial: no template \"{}\"", kGoalTemplate);
        co_return;
    }
    Object::Instantiate(goal);
}

void vTutorial::InitCriminalCar() {
    ObjectTemplate* busTemplate = Resources::LoadTemplate(kBusTemplate);
    // A missing template, a failed spawn and a spawned object without a CrimeBus all leave aBus
    // null and end in the same error.
    GameObject* bus = busTemplate ? Object::Instantiate(busTemplate) : nullptr;
    aBus = bus ? bus->GetComponent<CrimeBus>() : nullptr;
    if (!aBus) {
        Debug::LogError("vTutorial: no template \"{}\" with a CrimeBus", kBusTemplate);
        return;
    }
    aBus->InitPoint(kSecondBusPoint);
}

void vTutorial::DoneTutorial() {
    // Saved first and without needing the hub, so the next InitTutorial skips the opening even if
    // the hub is gone.
    Preferences::SetInt(GameMisison::kFirstTutKey, 1);
    GameManager* hub = GameManager::Instance;
    if (hub) StartMissionCycle(hub);
    // Also makes OnRopeThrow ignore later events, since it returns while the component is
    // disabled.
    enabled(false);
    if (hub) hub->RateUs();
}
