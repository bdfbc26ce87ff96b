/*
 * Keeps the hero's lock-on target and next attack number, and moves the hero during an attack.
 * FindNearestTarget scans the hub's enemies, hands a changed winner to OnLockOnTarget and renews
 * the attack number; FollowTarget then turns and draws the hero toward the same currentTarget.
 * Animation events switch isAttackAnimating and combo, which gate the approach and the close-range
 * draw.
 */
#include "hero/abilities/HeroCombatInput.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"
#include "engine/system/Random.h"
#include "packages/camera/LockOnCamera.h"
#include "packages/camera/LockOnTarget.h"
#include "packages/sound3d/SoundManager3D.h"
#include "packages/tpc/HealthController.h"
#include "world/GameManager.h"

void HeroCombatInput::DefineClass(ClassDefinition<HeroCombatInput>& c) {
    c.Method("OnStartAttack", &HeroCombatInput::OnStartAttack)
        .Method("OnEndAttack", &HeroCombatInput::OnEndAttack)
        .Method("EndCombo", &HeroCombatInput::EndCombo)
        .Method("GetRandomAttackID", &HeroCombatInput::GetRandomAttackID)
        .Method("OnLockOnTarget", &HeroCombatInput::OnLockOnTarget)
        .Method("OnUnlockOnTarget", &HeroCombatInput::OnUnlockOnTarget);
}

int HeroCombatInput::HeroLevel() {
    return GameManager::Instance ? GameManager::Instance->GetCurrentLevel() : 1;
}

Vector3 HeroCombatInput::UnitToward(const Vector3& from, const Vector3& to) {
    Vector3 d = to - from;
    return d.magnitude() < 0.00001f ? Vector3::zero : d / d.magnitude();
}

float HeroCombatInput::DistanceTo(const Transform* target) const {
    return Vector3::Distance(transform()->position(), target->position());
}

void HeroCombatInput::FindNearestTarget(float radius) {
    // A held target also keeps its attack number, since ChooseAttackID is skipped. targetStay
    // without a target does not stop the search.
    if (currentTarget && targetStay) return;
    GameManager* hub = GameManager::Instance.get();
    if (!hub) return;
    std::vector<Ref<GameObject>>& list = hub->listEnemies;
    Transform* winner = nullptr;
    float best = radius;
    for (auto it = list.begin(); it != list.end(); ++it) {
        GameObject* enemy = it->get();
        if (!enemy) {
            // Erasing invalidates the iterator, so the scan cannot go on. Several vanished entries
            // are removed one per call.
            list.erase(it);
            return;
        }
        // A despawned (pooled) character stays listed; it is no target while inactive.
        if (!enemy->activeInHierarchy()) continue;
        float d = DistanceTo(enemy->transform());
        // `best` shrinks with each winner: with radius 15 and enemies at 9, 6 and 6 it goes 15, 9,
        // 6, and the last is skipped as not nearer. Testing distance first spares farther enemies
        // the component lookup.
        if (d >= best) continue;
        auto* health = enemy->GetComponent<tpc::HealthController>();
        if (health && health->isDead()) continue;
        best = d;
        winner = enemy->transform();
    }
    // A null winner counts as a change too, so leaving the radius clears the lock. An unchanged
    // target leaves the camera alone.
    if (winner != currentTarget.get()) OnLockOnTarget(winner);
    ChooseAttackID();
}

void HeroCombatInput::ChooseAttackID() {
    if (!currentTarget) {
        tmpattackID = 0;
        return;
    }
    if (DistanceTo(currentTarget.get()) > kNearDistance) {
        // 400 of the 1000 draws (0 to 399) give attack 9, the other 600 give 6. The draw repeats
        // on each call while the target is far, and clearing combo makes the first call within 4
        // units draw afresh.
        int r = Random::Range(0, 1000);
        tmpattackID = r <= kTrashCanDrawMax ? kTrashCanAttack : kFarAttack;
        combo = false;
        return;
    }
    // The close attack is drawn once and then held until EndCombo or a far target clears combo.
    if (combo) return;
    combo = true;
    static constexpr int kNearAttacks[] = {0, 7, 8};
    tmpattackID = kNearAttacks[Random::Range(0, 3)];
}

void HeroCombatInput::OnStartAttack() {
    Debug::Log("start attack");
    isAttackAnimating = true;
    SoundManager3D::Play(kPunchSound, transform());
}

void HeroCombatInput::OnEndAttack() {
    Debug::Log("end attack");
    isAttackAnimating = false;
}

void HeroCombatInput::OnLockOnTarget(Transform* target) {
    currentTarget = target;
    GameManager* hub = GameManager::Instance.get();
    LockOnCamera* lockOn = hub ? hub->lockOnTarget.get() : nullptr;
    if (!lockOn) return;
    if (target) {
        lockOn->SetFollowTarget(target->gameObject()->GetComponent<LockOnTarget>());
    } else {
        lockOn->ClearFollowTarget();
    }
}

// An unlock for an older target leaves a newer lock in place.
void HeroCombatInput::OnUnlockOnTarget(Transform* target) {
    if (currentTarget.get() == target) currentTarget = nullptr;
}

void HeroCombatInput::Explosion(const Vector3& position, float radius, float power, int layerMask) {
    for (Collider* c : Physics::OverlapSphere(position, radius, layerMask)) {
        if (Rigidbody* body = c->attachedRigidbody())
            body->AddExplosionForce(power, position, radius, kExplosionUpwards);
    }
}

bool HeroCombatInput::AttackRunning() const {
    if (isAttacking) return true;
    Animator* a = cc ? cc->animator() : nullptr;
    return a && a->GetCurrentAnimatorStateInfo(0).IsTag("Attack");
}

// An attack without a target still returns true, but has nothing to turn to or approach. The turn
// lasts for the whole attack, the approach only from OnStartAttack to OnEndAttack.
bool HeroCombatInput::FollowTarget() {
    const bool attacking = AttackRunning();
    Transform* target = currentTarget.get();
    if (!attacking && !target) {
        targetStay = false;
        return false;
    }
    if (!target) return true;
    if (attacking && cc) cc->RotateToPosition(target->position());
    if (isAttackAnimating) {
        Transform* t = transform();
        const Vector3 here = t->position();
        const Vector3 goal =
            target->position() - UnitToward(here, target->position()) * kApproachGap;
        // A 0.02 s frame gives 0.16, so the hero covers 16% of the remaining way. The clamp stops
        // frames longer than 0.125 s from overshooting the goal.
        float k = std::clamp(Time::deltaTime() * kApproachRate, 0.0f, 1.0f);
        t->position(here + (goal - here) * k);
    }
    return true;
}
