/*
 * Drives the bus and ends its mission. Start picks the first waypoint through the hub, and
 * InitPoint places the bus there and chooses nextPoint; from then on Update steers towards
 * nextPoint each frame and swaps the pair currentPoint and nextPoint on arrival. In the tutorial,
 * index walks tutPoints instead and the hub is left alone at start. Stop sets isStop, which
 * freezes Update, and schedules the removal. Both ways of removal go through ReleaseRider first,
 * because the hero may be parented to the bus and would be destroyed with it.
 */
#include "world/CrimeBus.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "engine/system/Random.h"
#include "hero/abilities/vHookController.h"
#include "hero/abilities/vStopCarController.h"
#include "hero/vPlayerController.h"
#include "packages/camera/LockOnCamera.h"
#include "packages/sound3d/SoundManager3D.h"
#include "world/ArrowController.h"
#include "world/GameManager.h"
#include "world/MissionPanel.h"
#include "world/TriggerHook.h"

namespace {

constexpr float kNearestStart = 1000.0f;
// Negative, so a push along the door's right axis sends the body to the door's left.
constexpr float kDoorPush = -3000.0f;
constexpr float kDoorSpin = 10.0f;

// Points closer than 1e-5 give the zero vector, as there is no direction to normalize.
Vector3 UnitTowards(const Vector3& from, const Vector3& to) {
    const Vector3 d = to - from;
    return d.magnitude() <= 1e-5f ? Vector3::zero : d.normalized();
}

}  // namespace

// Null entries are skipped, and a neighbour listed twice is twice as likely. onlyBack records that
// ignorePoint was really among the neighbours, so a point that isn't linked back never becomes the
// answer.
ConnectedPoint* ConnectedPoint::GetRandomPoint(const ConnectedPoint* ignorePoint) const {
    std::vector<ConnectedPoint*> choices;
    bool onlyBack = false;
    for (const Ref<ConnectedPoint>& p : points) {
        if (!p) continue;
        if (ignorePoint && p.get() == ignorePoint) {
            onlyBack = true;
            continue;
        }
        choices.push_back(p.get());
    }
    if (choices.empty()) return onlyBack ? const_cast<ConnectedPoint*>(ignorePoint) : nullptr;
    return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

ConnectedPoint* CrimeBusPoint::GetNearestPoint() const {
    if (listPoint.empty()) {
        Debug::LogError("CrimeBusPoint: no start waypoint; the bus stands");
        return nullptr;
    }
    GameManager* hub = GameManager::Instance;
    vPlayerController* hero = hub ? hub->player.get() : nullptr;
    Transform* input = hero && hero->tpInput ? hero->tpInput->transform() : nullptr;
    // Without a hub, hero or input there is nothing to measure from, so the first entry is the
    // start.
    ConnectedPoint* best = listPoint[0];
    if (!input) return best;
    float bestDistance = kNearestStart;
    for (const Ref<ConnectedPoint>& p : listPoint) {
        if (!p) continue;
        const float d = Vector3::Distance(p->transform()->position(), input->position());
        if (d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

// Stop schedules DestroyCar by this name, so the string here and the one in Invoke must stay the
// same.
void CrimeBus::DefineClass(ClassDefinition<CrimeBus>& c) {
    c.Method("EndMission", &CrimeBus::EndMission)
        .Method("DestroyCar", &CrimeBus::DestroyCar)
        .Method("OnShowMessage", &CrimeBus::OnShowMessage)
        .Method("OnEndMessage", &CrimeBus::OnEndMessage);
}

// A tutorial bus returns before touching the hub, so it shows no banner and takes neither the
// arrow nor the lock-on camera. If InitPoint has already been given a waypoint, the call here
// changes nothing and the earlier start is kept.
void CrimeBus::Start() {
    if (isTutorial) return;
    GameManager* hub = GameManager::Instance;
    if (!hub) return;
    if (hub->crimeBusPoint) {
        InitPoint(hub->crimeBusPoint->GetNearestPoint());
    } else {
        Debug::LogError("CrimeBus: the hub has no start waypoints; the bus stands");
    }
    if (hub->arrowController) hub->arrowController->targetPoint = gameObject();
    if (hub->missionPanel1)
        hub->missionPanel1->InitMission(kMissionText, kMissionSeconds, false, 0);
    if (busCam) busCam->gameObject()->SetActive(false);
    if (targetPoint && hub->lockOnTarget) hub->lockOnTarget->SetFollowTarget(targetPoint);
}

void CrimeBus::InitPoint(ConnectedPoint* point) {
    // A null point leaves isInit false, so a later call can still set the start.
    if (isInit || !point) return;
    isInit = true;
    currentPoint = point;
    transform()->position(point->transform()->position());
    nextPoint = point->GetRandomPoint(nullptr);
    const Vector3 to = nextPoint ? nextPoint->transform()->position() : transform()->position();
    transform()->forward(UnitTowards(transform()->position(), to));
}

void CrimeBus::InitPoint(int pointIndex) {
    GameManager* hub = GameManager::Instance;
    CrimeBusPoint* starts = hub ? hub->crimeBusPoint.get() : nullptr;
    if (!starts || starts->listPoint.empty()) {
        Debug::LogError("CrimeBus: no start waypoint {}; the bus stands", pointIndex);
        return;
    }
    // The index is clamped: with three entries, 7 becomes 2 and -1 becomes 0.
    const int last = static_cast<int>(starts->listPoint.size()) - 1;
    InitPoint(starts->listPoint[std::clamp(pointIndex, 0, last)].get());
}

bool CrimeBus::DriveTowards(const Vector3& target) {
    Transform* t = transform();
    const Vector3 d = UnitTowards(t->position(), target);
    const Vector3 forward = t->forward();
    // The share of the remaining turn made this frame: at 0.02 s and rotateSpeed 1 it is 0.02, so
    // the bus swings round in a curve. The upper limit of 1 keeps a long frame from turning past
    // the target.
    const float turn = std::clamp(Time::deltaTime() * rotateSpeed, 0.0f, 1.0f);
    t->forward(forward + (d - forward) * turn);
    // Moves along the bus's own forward, not straight at the target; at speed 10 a 0.02 s frame
    // covers 0.2 units.
    t->position(t->position() + t->forward() * speed * Time::deltaTime());
    return Vector3::Distance(t->position(), target) < kReachDistance;
}

void CrimeBus::Update() {
    if (isStop) return;
    if (isTutorial) {
        // Past the last tutorial point the bus stands. A null entry costs one frame and is passed
        // over.
        if (index >= static_cast<int>(tutPoints.size())) return;
        Transform* target = tutPoints[index];
        if (!target) {
            ++index;
            return;
        }
        if (DriveTowards(target->position())) ++index;
        return;
    }
    ConnectedPoint* target = nextPoint;
    if (!target) return;
    if (!DriveTowards(target->transform()->position())) return;
    // currentPoint is still the waypoint the bus came from, so this must run before it is
    // overwritten. Going from A to B, the choice is among B's neighbours except A, and A is taken
    // only at a dead end. A null result leaves the bus standing.
    ConnectedPoint* next = target->GetRandomPoint(currentPoint);
    currentPoint = target;
    nextPoint = next;
}

void CrimeBus::Push(Rigidbody* body, const Vector3& doorRight) {
    if (!body) return;
    body->AddForce(doorRight * kDoorPush, ForceMode::Force);
    const float r = Random::Range(-kDoorSpin, kDoorSpin);
    body->AddTorque(doorRight * kDoorSpin + Vector3::up * r, ForceMode::Force);
}

// Without a door the driver is still thrown, along the world's right axis, but no sound plays.
// Door and driver are detached first so that they no longer move with the bus.
void CrimeBus::CrashDoor() {
    Vector3 doorRight = Vector3::right;
    if (breakDoor) {
        breakDoor->transform()->SetParent(nullptr);
        doorRight = breakDoor->transform()->right();
        Rigidbody* body = breakDoor->GetComponent<Rigidbody>();
        // A kinematic body ignores forces, so this has to come before the push.
        if (body) body->isKinematic(false);
        Push(body, doorRight);
    }
    if (driver) {
        driver->SetParent(nullptr);
        // A running animator would keep posing the bones and fight the ragdoll released below.
        if (auto* animator = driver->gameObject()->GetComponent<Animator>())
            animator->enabled(false);
        std::vector<Rigidbody*> bodies = driver->gameObject()->GetComponentsInChildren<Rigidbody>();
        for (Rigidbody* body : bodies) body->isKinematic(false);
        // Only the hips are pushed and the joints carry the rest along; if another body comes
        // first, the ragdoll simply falls.
        if (!bodies.empty() && bodies.front()->gameObject()->name() == "mixamorig:Hips")
            Push(bodies.front(), doorRight);
    }
    if (breakDoor) SoundManager3D::Play(kExplosionSound, breakDoor->transform(), 1.0f);
}

void CrimeBus::Stop() {
    if (smokeView) smokeView->Stop();
    isStop = true;
    if (busCam) busCam->gameObject()->SetActive(false);
    // Driver and door become children of the bus again, so they are removed together with it in
    // DestroyCar.
    if (driver) driver->SetParent(transform());
    if (breakDoor) breakDoor->transform()->SetParent(transform());
    if (hook) hook->gameObject()->SetActive(false);
    Invoke("DestroyCar", kRemoveDelay);
    if (GameManager* hub = GameManager::Instance)
        if (hub->wind) hub->wind->SetActive(false);
}

void CrimeBus::ReleaseRider() {
    GameManager* hub = GameManager::Instance;
    vPlayerController* hero = hub ? hub->player.get() : nullptr;
    // Riding is judged by parenting alone: a hero who isn't below the bus in the hierarchy keeps
    // his abilities and the kick button as they are.
    if (!hero || !hero->transform()->IsChildOf(transform())) return;
    hero->transform()->SetParent(nullptr, true);
    if (auto* zip = hero->GetAbility<vHookController>()) zip->ExitHook();
    if (auto* takedown = hero->GetAbility<vStopCarController>()) takedown->isActive = false;
    if (hub->btKickCar) hub->btKickCar->SetActive(false);
}

void CrimeBus::EndMission() {
    ReleaseRider();
    Object::Destroy(gameObject());
}

void CrimeBus::DestroyCar() {
    ReleaseRider();
    Object::Destroy(gameObject());
}

void CrimeBus::OnShowMessage() {
    GameManager* hub = GameManager::Instance;
    if (!hub) return;
    if (hub->missionPanel1)
        hub->missionPanel1->InitMission(kMissionText, kMissionSeconds, false, 0);
    if (hub->missionCamera) hub->missionCamera->SetActive(true);
    if (busCam) busCam->gameObject()->SetActive(true);
}

void CrimeBus::OnEndMessage() {
    if (busCam) {
        busCam->targetTexture(nullptr);
        busCam->gameObject()->SetActive(false);
    }
    if (GameManager* hub = GameManager::Instance)
        if (hub->missionCamera) hub->missionCamera->SetActive(false);
}
