/*
 * Runs the bus takedown as one timed coroutine between two hand-overs of control. Init or
 * SetTargetBus arms it with a bus, Update waits for the kick, and Kick prepares the hands and
 * ropes and starts Cinematic, which locks input and moves the hero by tweens in his parent's
 * space. The bus can vanish at any wait, so both Update and the coroutine watch for that. Whatever
 * the ending, GiveControlBack is the path that unlocks the hero, and OnStopCarEnd adds the reward
 * to it.
 */
#include "hero/abilities/vStopCarController.h"

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "hero/abilities/vHookController.h"
#include "hero/input/GameInput.h"
#include "packages/camera/CameraFollow.h"
#include "packages/slowmo/SlowMotion.h"
#include "packages/sound3d/SoundManager3D.h"
#include "world/ArrowController.h"
#include "world/CrimeBus.h"
#include "world/GameManager.h"
#include "world/LookAtPlayer.h"
#include "world/MissionPanel.h"
#include "world/vTutorial.h"

namespace {

// The bus camera's first shot, where the kick prompt shows and the cinematic starts.
constexpr Vector3 kCamStart{1.28f, 3.0f, -2.45f};
constexpr Vector3 kCamStartAngles{14.0f, -6.0f, 0.0f};
// The swing's end, in the bus's space.
constexpr Vector3 kSwingEnd{0.0f, -2.27f, -8.19f};

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives null when the bus, its camera or the component is missing; Look then does nothing, so
// callers need no checks of their own.
LookAtPlayer* LookOf(CrimeBus* bus) {
    return bus && bus->busCam ? bus->busCam->GetComponent<LookAtPlayer>() : nullptr;
}

void Look(CrimeBus* bus, bool on) {
    if (LookAtPlayer* look = LookOf(bus)) look->isActive = on;
}

Transform* CamOf(CrimeBus* bus) {
    return bus && bus->busCam ? bus->busCam->transform() : nullptr;
}

void CamMove(CrimeBus* bus, const Vector3& to, float seconds) {
    if (Transform* cam = CamOf(bus)) Tweens::LocalMove(cam, to, seconds);
}

// A hard cut, not a tween. Init calls it for the prompt, and Cinematic calls it again because a
// bus taken through SetTargetBus has had no camera shown yet.
void ShowCamAtStart(CrimeBus* bus) {
    Transform* cam = CamOf(bus);
    if (!cam) return;
    cam->gameObject()->SetActive(true);
    cam->localPosition(kCamStart);
    cam->localEulerAngles(kCamStartAngles);
}

}  // namespace

void vStopCarController::DefineClass(ClassDefinition<vStopCarController>& c) {
    c.Method("OnSpawnWebL", &vStopCarController::OnSpawnWebL)
        .Method("OnSpawnWebR", &vStopCarController::OnSpawnWebR)
        .Method("OnStopCarEnd", &vStopCarController::OnStopCarEnd);
}

void vStopCarController::Start() {
    tpInput = gameObject()->GetComponent<tpc::ThirdPersonInput>();
    // The controller on the object itself is used only when there is no input component. cc may
    // still be null after this, so later uses test it.
    cc = tpInput ? tpInput->cc.get() : gameObject()->GetComponent<tpc::ThirdPersonController>();
}

Animator* vStopCarController::animator() const {
    if (cc && cc->animator()) return cc->animator();
    return gameObject()->GetComponent<Animator>();
}

CrimeBus* vStopCarController::BusOf(Transform* hookPoint) {
    Transform* parent = hookPoint ? hookPoint->parent() : nullptr;
    // Only the direct parent is searched: a hook point nested one level deeper under the bus
    // yields null.
    return parent ? parent->gameObject()->GetComponent<CrimeBus>() : nullptr;
}

void vStopCarController::Init(Transform* hookPoint) {
    CrimeBus* bus = BusOf(hookPoint);
    if (!bus) {
        isActive = false;
        return;
    }
    targetBus = bus;
    isActive = true;
    ShowCamAtStart(bus);
    // Following the player is switched off while the prompt waits, so the start angles stay as
    // set; Cinematic switches it on with the kick.
    Look(bus, false);
    if (GameManager* hub = GameManager::Instance) Show(hub->btKickCar, true);
}

void vStopCarController::SetTargetBus(Transform* hookPoint) {
    // Unlike Init, a point that is not on a bus changes nothing here: an earlier target and its
    // armed state remain.
    if (CrimeBus* bus = BusOf(hookPoint)) {
        targetBus = bus;
        isActive = true;
    }
}

void vStopCarController::Update() {
    // The bus went during the cinematic (time-up): control back at once.
    if (cinematic_.isRunning() && !targetBus) {
        GiveControlBack();
        return;
    }
    // Kick clears isActive, so a second press cannot start the cinematic twice. For the same
    // reason the lost-bus test has to stand above this line, since isActive is false throughout
    // the cinematic.
    if (!isActive) return;
    // Without a live bus the kick does nothing.
    if (!targetBus) return;
    if (inputKick.GetButtonDown() || GameInput::GetKey(GameInput::LISTKEY::KICK)) Kick();
}

void vStopCarController::Kick() {
    isActive = false;
    if (Animator* a = animator()) {
        // A hand assigned beforehand is kept when the skeleton has no such bone. Both ropes get
        // their hands before the animation starts, as its events throw from them.
        if (Transform* right = a->GetBoneTransform(HumanBone::RightHand))
            rightHandTransform = right;
        if (Transform* left = a->GetBoneTransform(HumanBone::LeftHand)) leftHandTransform = left;
    }
    if (springRopeR && rightHandTransform) springRopeR->SetThrowTransform(rightHandTransform);
    if (springRopeL && leftHandTransform) springRopeL->SetThrowTransform(leftHandTransform);
    GameManager* hub = GameManager::Instance;
    if (hub) Show(hub->btKickCar, false);
    GameInput::ResetAllKey();
    if (hub && hub->missionPanel1) hub->missionPanel1->hasCountDown = false;
    cinematic_ = StartRoutine(Cinematic());
    if (hub && hub->arrowController) hub->arrowController->RemoveTarget();
}

Routine vStopCarController::Cinematic() {
    Transform* hero = transform();
    Ref<CrimeBus> bus = targetBus;
    // The bus gone (time-up) ends the cinematic with control given back.
    auto gone = [&] {
        if (bus) return false;
        // With the handle cleared, GiveControlBack sees no running cinematic and does not stop the
        // coroutine it is being called from. It then skips its own CutShort too, hence the
        // explicit call here.
        cinematic_ = Coroutine{};  // this routine ends by returning, not by a stop
        CutShort();
        GiveControlBack();
        return true;
    };

    // 0: the kick.
    ShowCamAtStart(bus);
    if (tpInput) tpInput->SetLockAllInput(true);
    if (hookController) hookController->ExitHook();
    if (cc) {
        cc->disableCheckGround = true;
        cc->disableAnimations = true;
        cc->useRootMotion = false;
        cc->ResetInputAnimatorParameters();
        cc->isCrouching = true;
        // A kinematic body is not moved by gravity or collisions, which would otherwise fight the
        // tweens that place the hero.
        if (Rigidbody* rb = cc->rigidBody()) rb->isKinematic(true);
    }
    if (Animator* a = animator()) a->CrossFadeInFixedTime(kKickState, 0.1f);
    SoundManager3D::Play(kPunchSound, hero, 1.0f);
    Look(bus, true);
    CamMove(bus, {-1.0f, 2.6f, -3.45f}, 0.5f);
    co_await WaitForSeconds{0.3f};
    if (gone()) co_return;

    // 1: round the door.
    Tweens::LocalMove(hero, {3.3f, -1.5f, 1.3f}, 0.5f);
    Tweens::LocalRotate(hero, {0.0f, -90.0f, 0.0f}, 0.55f);
    // Shorter than the 0.5 s move on purpose of overlap: the slow beat begins with the hero still
    // on his way round.
    co_await WaitForSeconds{0.35f};
    if (gone()) co_return;

    // 2: the first slow beat.
    SlowMotion::SetTimeScale(kSlowScale);
    // Counted in real time because the clock is slowed: at scale 0.2 this second covers 0.2 s of
    // game time, while a one-second game-time wait would last five real seconds.
    co_await WaitForRealSeconds{1.0f};
    if (gone()) co_return;

    // 3.
    SlowMotion::SetTimeScale(1.0f);
    CamMove(bus, {-2.6f, 2.4f, -3.5f}, 0.4f);
    Tweens::LocalMove(hero, {-2.65f, -1.47f, 1.15f}, 0.5f);
    co_await WaitForSeconds{0.25f};
    if (gone()) co_return;

    // 4: the door goes, slowed.
    SlowMotion::SetTimeScale(kSlowScale);
    bus->CrashDoor();
    co_await WaitForRealSeconds{0.8f};
    if (gone()) co_return;

    // 5.
    SlowMotion::SetTimeScale(1.0f);
    co_await WaitForSeconds{0.25f};
    if (gone()) co_return;

    // 6: the swing about the bus.
    Tweens::KillByTarget(hero);
    if (Animator* a = animator()) a->CrossFadeInFixedTime(kSwingState, 0.1f);
    // Read after the older tweens are killed, so none of them can pull the hero away from the
    // path's first point.
    const Vector3 p = hero->localPosition();
    const Vector3 way = kSwingEnd - p;
    // Catmull-Rom needs a neighbour on both sides of a segment, so the end points are doubled. The
    // inner points lie on the straight line at a quarter, half and three quarters, raised by 1.0,
    // 0.75 and 0.3 to bend it into an arc. From (-2.65, -1.47, 1.15) the middle one is about
    // (-1.33, -1.12, -3.52).
    std::vector<Vector3> spline{p,
                                p,
                                p + way * 0.25f + Vector3{0, 1.0f, 0},
                                p + way * 0.5f + Vector3{0, 0.75f, 0},
                                p + way * 0.75f + Vector3{0, 0.3f, 0},
                                kSwingEnd,
                                kSwingEnd};
    Tweens::LocalPath(hero, std::move(spline), 1.0f, PathType::CatmullRom);
    Tweens::LocalRotate(hero, Vector3::zero, 1.0f);
    CamMove(bus, {0.85f, 1.43f, -10.13f}, 0.8f);
    co_await WaitForSeconds{0.5f};
    if (gone()) co_return;

    // 7.
    Look(bus, false);
    // The look component is off by now, so it and this tween do not both set the camera's
    // rotation.
    if (Transform* cam = CamOf(bus)) Tweens::LocalRotate(cam, {16.0f, 2.0f, 0.0f}, 1.0f);
    // Outlasts the one-second tweens, so the button appears on a settled picture. The coroutine
    // then ends with input still locked; GiveControlBack lifts the lock.
    co_await WaitForSeconds{2.0f};
    if (gone()) co_return;

    // 8: the gauge.
    if (GameManager* hub = GameManager::Instance) Show(hub->btStopCar, true);
}

void vStopCarController::OnSpawnWebL() {
    // An animation event can still arrive once the bus is gone, so the target is tested again
    // here.
    if (!targetBus) return;
    if (springRopeL) springRopeL->Throw(targetBus->webL);
    Show(targetBus->trailView, true);
    if (targetBus->smokeView) targetBus->smokeView->Play();
}

void vStopCarController::OnSpawnWebR() {
    if (targetBus && springRopeR) springRopeR->Throw(targetBus->webR);
}

void vStopCarController::CutShort() {
    // No slow beat or move of the cinematic outlives it.
    Tweens::KillByTarget(transform());
    // A cinematic cut during a slow beat would otherwise leave the whole game at a fifth of its
    // speed.
    SlowMotion::SetTimeScale(1.0f);
}

void vStopCarController::GiveControlBack() {
    isActive = false;
    // Stopped before anything is restored, so the coroutine cannot resume and move the hero again.
    // After a cinematic that ran to its end, this block is skipped.
    if (cinematic_.isRunning()) {
        StopRoutine(cinematic_);
        CutShort();
    }
    if (springRopeL) springRopeL->Release(true);
    if (springRopeR) springRopeR->Release(true);
    if (tpInput) {
        tpInput->SetLockAllInput(false);
        tpInput->lockMoveInput = false;
    }
    if (cc) {
        cc->isCrouching = false;
        cc->isJumping = false;
        cc->isSprinting = false;
        cc->isStrafing = false;
        cc->lockMovement = false;
        cc->lockRotation = false;
        cc->isGrounded = true;
        cc->disableCheckGround = false;
        cc->disableAnimations = false;
        cc->ResetInputAnimatorParameters();
        cc->customAction = false;
        if (Rigidbody* rb = cc->rigidBody()) {
            rb->useGravity(true);
            rb->isKinematic(false);
        }
    }
    // Until now his position was relative to a parent; from here he moves in world space, and
    // OnStopCarEnd stops the bus only after this.
    transform()->SetParent(nullptr);
    GameManager* hub = GameManager::Instance;
    // Body, input lock and ropes are already restored at this point, so a missing hub costs only
    // the HUD and camera part.
    if (!hub) return;
    Show(hub->characterUI, true);
    Show(hub->joyStick, true);
    if (tpInput) {
        tpInput->lockCameraInput = false;
        tpInput->ResetCameraAngleSmooth();
    }
    if (hub->mainCamera) hub->mainCamera->enabled(true);
    if (hub->cameraFollow) hub->cameraFollow->Cancel(kFollowCancel);
    Show(hub->wind, false);
    // The prompt is still showing if the takedown ends before the kick was pressed.
    Show(hub->btKickCar, false);
}

void vStopCarController::OnStopCarEnd() {
    Ref<CrimeBus> bus = targetBus;
    GiveControlBack();
    if (bus) bus->Stop();
    // Sent after GiveControlBack has cleared disableAnimations and reset the animator's input
    // parameters.
    if (Animator* a = animator()) a->SetTrigger(carStopEndHash);
    GameManager* hub = GameManager::Instance;
    if (!hub) return;
    vTutorial* tutorial = hub->tutorial;
    // Exactly one of the two can be completed: an enabled tutorial takes precedence, and a
    // tutorial that is present but disabled leaves the result to the mission panel.
    if (tutorial && tutorial->enabled()) {
        tutorial->DoneTutorial();
    } else if (hub->missionPanel1) {
        hub->missionPanel1->DoneMission(true, {});
    }
}
