/*
 * Runs a per-frame loop that picks a target, plays the shooting animation and drives a timed beam.
 * The salvo is not fired from Update: the animation's event calls OnIronShoot, which starts the
 * Salvo coroutine. The beam's state lives in isLaser and laserCount, which LaserStep sets,
 * advances and clears.
 */
#include "hero/abilities/vCustomIronCombatSystem.h"

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/fx/LineRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Time.h"
#include "hero/input/GameInput.h"
#include "packages/pool/NamedPool.h"
#include "world/GameManager.h"

using Key = GameInput::LISTKEY;

void vCustomIronCombatSystem::DefineClass(ClassDefinition<vCustomIronCombatSystem>& c) {
    c.Method("OnIronShoot", &vCustomIronCombatSystem::OnIronShoot);
}

void vCustomIronCombatSystem::Update() {
    HeroCombatInput::Update();
    FindNearestTarget(kLockOnRadius);
    if (GameInput::GetKey(Key::SHOOT)) {
        if (Animator* a = cc ? cc->animator() : nullptr) a->Play(kShootState);
    }
    // One press latches isLaser, so the step keeps running after the key is released, until the
    // timer clears the flag.
    if (GameInput::GetKey(Key::LASER) || isLaser) LaserStep();
    FollowTarget();
}

void vCustomIronCombatSystem::LaserStep() {
    isLaser = true;
    GameManager* hub = GameManager::Instance.get();
    Camera* cam = hub ? hub->mainCamera.get() : nullptr;
    if (cam && laserEnd) {
        Transform* view = cam->transform();
        RaycastHit hit;
        Vector3 end =
            Physics::Raycast(view->position(), view->forward(), hit, kLaserRange, laserMask)
                ? hit.point
                : view->position() + view->forward() * kLaserRange;
        laserEnd->transform()->position(end);
    }
    if (laserStart && laserEnd) {
        if (laser) {
            laser->SetPosition(0, laserStart->transform()->position());
            laser->SetPosition(1, laserEnd->transform()->position());
        }
        // The aim needs the end point placed first, or the start would face last frame's spot.
        laserStart->transform()->LookAt(laserEnd->transform());
    }
    SetLaserShown(true);
    laserCount += Time::deltaTime();
    // The time is reset with the flag, so the next beam gets its full 10 s again.
    if (laserCount > kLaserTime) {
        isLaser = false;
        laserCount = 0.0f;
        SetLaserShown(false);
    }
}

void vCustomIronCombatSystem::SetLaserShown(bool shown) {
    if (laser && laser->gameObject()->activeSelf() != shown) laser->gameObject()->SetActive(shown);
    for (GameObject* g : {laserStart.get(), laserEnd.get()})
        if (g && g->activeSelf() != shown) g->SetActive(shown);
}

void vCustomIronCombatSystem::OnIronShoot() {
    StartRoutine(Salvo());
}

Routine vCustomIronCombatSystem::Salvo() {
    for (int fired = 0; fired < kSalvoSize; ++fired) {
        // Pool and hand are looked up again for each missile, so the five leave at about 0, 0.15,
        // 0.3, 0.45 and 0.6 s from wherever the hand then is.
        NamedPool* pool = ObjectPools::Get(kPoolName);
        Animator* a = cc ? cc->animator() : nullptr;
        Transform* hand = a ? a->GetBoneTransform(HumanBone::LeftHand) : nullptr;
        if (pool) {
            Vector3 at = hand ? hand->position() : transform()->position();
            pool->Spawn(kMissileItem, at, transform()->rotation());
        }
        co_await WaitForSeconds(kSalvoSpacing);
    }
}
