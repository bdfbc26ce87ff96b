/*
 * Runs the spider hero's gliding, air attack, two skills and trash-can throw on top of the shared
 * lock-on. Update ends a finished skill, renews the target, sets the skill button and glide state,
 * and may start the AirAttack coroutine. Skill 1 and the trash-can throw begin in one method and
 * continue through animation events, which pass state along in members such as enemyLeftFoot,
 * saveForward and targetStay. The rope is shared by the air attack, skill 1 and the throw, so each
 * sets the hand it starts from.
 */
#include "hero/abilities/vCustomCombatSystem.h"

#include "core/lifetime/LifetimeComponents.h"
#include "engine/anim/Animator.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Coroutine.h"
#include "engine/tween/TransformTweens.h"
#include "hero/addon/mvSpringRope.h"
#include "hero/input/GameInput.h"
#include "hero/input/SkillButtons.h"
#include "packages/camera/LockOnCamera.h"
#include "packages/pool/NamedPool.h"
#include "packages/slowmo/SlowMotion.h"
#include "packages/sound3d/SoundManager3D.h"
#include "packages/tpc/SimpleMeleeAI.h"
#include "world/GameManager.h"
#include "world/GameOver.h"
#include "world/city/EnemyController.h"

using Key = GameInput::LISTKEY;

namespace {

// Puts the time scale back to 1 when an air attack's routine ends in its slowed part, also
// when the routine dies with the hero.
struct SlowMotionGuard {
    // True only while the routine owes the scale a reset. AirAttack clears it just before
    // restoring the scale itself, so the destructor acts only if the routine is destroyed during
    // one of the slowed waits.
    bool slowed = false;
    ~SlowMotionGuard() {
        if (slowed) SlowMotion::SetTimeScale(1.0f);
    }
};

}  // namespace

// Animation events and template bindings find methods by these strings, so they must stay letter
// for letter, including the small s in Onskill1ReleaseRope.
void vCustomCombatSystem::DefineClass(ClassDefinition<vCustomCombatSystem>& c) {
    c.Method("Attack9ThrowRope", &vCustomCombatSystem::Attack9ThrowRope)
        .Method("Attack9ThrowPull", &vCustomCombatSystem::Attack9ThrowPull)
        .Method("OnStartRollTrash", &vCustomCombatSystem::OnStartRollTrash)
        .Method("OnEndPull", &vCustomCombatSystem::OnEndPull)
        .Method("OnThrowTrash", &vCustomCombatSystem::OnThrowTrash)
        .Method("OnSkill1ThrowRope", &vCustomCombatSystem::OnSkill1ThrowRope)
        .Method("Onskill1ReleaseRope", &vCustomCombatSystem::Onskill1ReleaseRope)
        .Method("OnEndSkill1", &vCustomCombatSystem::OnEndSkill1)
        .Method("OnSkill2Charge", &vCustomCombatSystem::OnSkill2Charge)
        .Method("OnSkill2Explosion", &vCustomCombatSystem::OnSkill2Explosion)
        .Method("OnFlyEnter", &vCustomCombatSystem::OnFlyEnter)
        .Method("OnFlyExit", &vCustomCombatSystem::OnFlyExit)
        .Method("OnDead", &vCustomCombatSystem::OnDead)
        .Method("ActiveGirl", &vCustomCombatSystem::ActiveGirl)
        .Method("OnEnterGround", &vCustomCombatSystem::OnEnterGround)
        .Method("OnExitGround", &vCustomCombatSystem::OnExitGround)
        .Method("ShowSmartPhone", &vCustomCombatSystem::ShowSmartPhone)
        .Method("HideSmartPhone", &vCustomCombatSystem::HideSmartPhone);
}

Rigidbody* vCustomCombatSystem::Body() const {
    return cc ? cc->rigidBody() : gameObject()->GetComponent<Rigidbody>();
}

Transform* vCustomCombatSystem::Bone(int humanBone) const {
    Animator* a = cc ? cc->animator() : nullptr;
    return a ? a->GetBoneTransform(static_cast<HumanBone>(humanBone)) : nullptr;
}

void vCustomCombatSystem::SetTrails(bool on) {
    for (TrailRenderer* t : {trailL.get(), trailR.get()})
        if (t && t->gameObject()->activeSelf() != on) t->gameObject()->SetActive(on);
}

void vCustomCombatSystem::Update() {
    HeroCombatInput::Update();
    // Comes before the search: a skill that ends in this frame drops targetStay first, so
    // FindNearestTarget can already pick a new enemy.
    WatchSkill1();
    FindNearestTarget(kLockOnRadius);

    GameManager* hub = GameManager::Instance.get();
    if (hub && hub->btSkill1) {
        bool show = false;
        if (currentTarget && HeroLevel() >= kSkill1Level) {
            float d = DistanceTo(currentTarget.get());
            // Both bounds are exclusive, and the button stays hidden without a target or below the
            // skill's level.
            show = d > kSkill1MinDistance && d < kSkill1MaxDistance;
        }
        if (hub->btSkill1->activeSelf() != show) hub->btSkill1->SetActive(show);
    }

    const bool glide = GameInput::GetKeyPress(Key::FLY);
    if (Animator* a = cc ? cc->animator() : nullptr) {
        if (cc->HasAnimatorParameter("IsFly")) a->SetBool("IsFly", glide);
    }
    SetTrails(glide);

    // The air attack below is therefore reached only with a target locked or an attack running.
    if (!FollowTarget()) return;

    if (HeroLevel() >= kAirAttackLevel && GameInput::GetKey(Key::ATTACK) && AirAttackConditions()) {
        FindNearestTarget(kAirAttackRadius);
        if (currentTarget) {
            // The coroutine reads its target from tmpTarget, so this is set before the start.
            // currentTarget may change in a later frame's search while the strike goes on.
            tmpTarget = currentTarget.get();
            StartRoutine(AirAttack());
            OnLockOnTarget(tmpTarget.get());
        }
    }
}

bool vCustomCombatSystem::AirAttackConditions() const {
    if (!meleeManager || !cc) return false;
    // AirAttack itself sets isGrounded, so while that holds this test also refuses a second
    // strike.
    if (cc->isGrounded || cc->customAction || cc->isJumping || cc->isCrouching || cc->isRolling)
        return false;
    if (isEquipping) return false;
    Animator* a = cc->animator();
    return !(a && a->IsInTransition(0));
}

// The way out for a strike whose target vanished during a wait. It undoes the slow motion, the
// kinematic body and the disabled ground check; the enemy's behaviour is not restarted because the
// enemy is gone.
void vCustomCombatSystem::EndAirAttack() {
    SlowMotion::SetTimeScale(1.0f);
    if (Rigidbody* body = Body()) body->isKinematic(false);
    if (cc) cc->disableCheckGround = false;
    airAttacking_ = false;
}

// The strike freezes the hero in slow motion, throws the rope after the first wait, and after the
// second restores the time scale and moves the hero to the enemy. The enemy's behaviour stays
// stopped until the move's time is over.
Routine vCustomCombatSystem::AirAttack() {
    airAttacking_ = true;
    SlowMotionGuard guard;
    // Held as Refs because the enemy can be destroyed during the waits; the target is tested again
    // after each of the first two, `ai` after the last.
    Ref<Transform> target = tmpTarget.get();
    Ref<tpc::AIBehaviourController> ai =
        target ? target->GetComponent<tpc::AIBehaviourController>() : nullptr;
    SlowMotion::SetTimeScale(kAirAttackTimeScale);
    guard.slowed = true;
    if (ai) ai->StopBehaviour();
    // A kinematic body is not moved by gravity or forces, which leaves the hero's position to the
    // tween.
    if (Rigidbody* body = Body()) body->isKinematic(true);
    cc->isGrounded = true;
    cc->disableCheckGround = true;
    if (Animator* a = cc->animator()) a->Play("air_web", 0);
    SoundManager3D::Play(kThrowSound, transform());
    if (springRope) springRope->SetThrowTransform(Bone(static_cast<int>(HumanBone::RightHand)));
    co_await WaitForSeconds(0.1f);

    if (!target) {
        guard.slowed = false;
        EndAirAttack();
        co_return;
    }
    if (springRope) springRope->Throw(target.get());
    co_await WaitForSeconds(0.1f);

    // Cleared before the test because both ways on restore the scale themselves, with no wait in
    // between.
    guard.slowed = false;
    if (!target) {
        EndAirAttack();
        co_return;
    }
    SlowMotion::SetTimeScale(1.0f);
    if (springRope) springRope->Release(true);
    const Vector3 at = target->position();
    const Vector3 d = UnitToward(at, transform()->position());
    // Only x and z are offset; the height is the enemy's own. With a gap of 0.1, an enemy at (10,
    // 0, 0) and the hero at (4, 8, 0), d is (-0.6, 0.8, 0) and the goal (9.94, 0, 0).
    const Vector3 goal{at.x + d.x * kApproachGap, at.y, at.z + d.z * kApproachGap};
    // The callback runs after this point in the routine, so it holds a Ref and tests it in case
    // the hero is gone by then.
    Ref<vCustomCombatSystem> self = this;
    Tweens::Move(transform(), goal, 0.3f)->OnComplete([self] {
        if (!self) return;
        if (Rigidbody* body = self->Body()) body->isKinematic(false);
        if (Animator* a = self->cc ? self->cc->animator() : nullptr) a->SetTrigger("air_hit");
        if (self->cc) self->cc->disableCheckGround = false;
        SoundManager3D::Play(kPunchSound, self->transform());
    });
    // Equals the tween's duration, so the enemy wakes as the hero arrives. Change the two
    // together.
    co_await WaitForSeconds(0.3f);
    if (ai) ai->StartBehaviour();
    airAttacking_ = false;
}

void vCustomCombatSystem::TriggerSkill1() {
    HeroCombatInput::TriggerSkill1();
    Transform* target = currentTarget.get();
    auto* ai = target ? target->GetComponent<tpc::SimpleMeleeAI>() : nullptr;
    // Without a living melee AI as target nothing below happens, though the base call has already
    // been made.
    if (!ai || ai->isDead()) return;
    Transform* t = transform();
    t->LookAt(target->position(), Vector3::up);
    if (Animator* a = cc ? cc->animator() : nullptr) a->Play("skill1");
    // Uses the forward direction just set by LookAt: the enemy is put 6 units straight ahead and
    // then faces the same way as the hero, its back to him.
    target->position(t->position() + t->forward() * 6.0f);
    target->forward(t->forward());
    target->SetParent(nullptr);
    if (auto* enemy = target->GetComponent<EnemyController>()) enemy->timeDestroy = 12.0f;
    ai->ChangeHealth(-100);
    Animator* enemyAnimator = target->GetComponent<Animator>();
    if (enemyAnimator) {
        enemyAnimator->speed(1.0f);
        enemyAnimator->SetInteger("ActionState", 1);
        enemyAnimator->Play("skill1_reaction");
    }
    if (Rigidbody* body = Body()) body->isKinematic(true);
    // Kept for OnSkill1ThrowRope, which throws the rope at this foot when its event arrives.
    enemyLeftFoot = enemyAnimator ? enemyAnimator->GetBoneTransform(HumanBone::LeftFoot) : nullptr;
    // Holds the enemy as target through the skill; otherwise FindNearestTarget would drop it once
    // it counts as dead.
    targetStay = true;
    skill1Running_ = true;
    skill1Seen_ = false;
    // Allows for the state not being visible yet: the first check without it lowers this to 1 and
    // waits, the second reaches 0 and ends the skill.
    skill1Grace_ = 2;
}

// Backs up the animation events. If skill1 is cut short before OnEndSkill1, this still frees the
// body, the target and the rope; if that event comes first, it clears skill1Running_ and the watch
// stops.
void vCustomCombatSystem::WatchSkill1() {
    if (!skill1Running_) return;
    Animator* a = cc ? cc->animator() : nullptr;
    // The next state counts during a transition, so blending into skill1 is not taken for having
    // left it.
    const bool inSkill =
        a && (a->GetCurrentAnimatorStateInfo(0).IsName("skill1") ||
              (a->IsInTransition(0) && a->GetNextAnimatorStateInfo(0).IsName("skill1")));
    if (inSkill) {
        skill1Seen_ = true;
    } else if (skill1Seen_ || --skill1Grace_ <= 0) {
        // Left, or never reached (the play lands at the animator's next update).
        EndSkill1();
    }
}

void vCustomCombatSystem::EndSkill1() {
    skill1Running_ = false;
    if (Rigidbody* body = Body()) body->isKinematic(false);
    targetStay = false;
    if (springRope) springRope->Release(true);
}

void vCustomCombatSystem::OnSkill1ThrowRope() {
    if (springRope) {
        springRope->SetThrowTransform(Bone(static_cast<int>(HumanBone::RightHand)));
        springRope->ropeSpeed = 50.0f;
        springRope->Throw(enemyLeftFoot.get());
    }
    GameManager* hub = GameManager::Instance.get();
    // Only the camera lets go here; currentTarget stays until the search is free to change it.
    if (hub && hub->lockOnTarget) hub->lockOnTarget->ClearFollowTarget();
}

void vCustomCombatSystem::Onskill1ReleaseRope() {
    if (springRope) springRope->Release(true);
    targetStay = false;
}

void vCustomCombatSystem::OnEndSkill1() {
    skill1Running_ = false;
    if (Rigidbody* body = Body()) body->isKinematic(false);
}

void vCustomCombatSystem::TriggerSkill2() {
    HeroCombatInput::TriggerSkill2();
    if (Animator* a = cc ? cc->animator() : nullptr) a->Play("skill2");
    if (NamedPool* pool = ObjectPools::Get(kPoolName)) {
        Vector3 at = transform()->position() + Vector3::up * 0.03f;
        if (Transform* effect = pool->Spawn(kSkill2Effect, at, Quaternion::identity)) {
            if (auto* despawn = effect->gameObject()->GetComponent<AutoDespawn>()) despawn->Init();
        }
    }
    GameManager* hub = GameManager::Instance.get();
    if (hub && hub->btSkill2) {
        // The countdown restarts even when no pool or effect was found.
        if (auto* button = hub->btSkill2->GetComponent<ButtonSkill2>()) button->ResetCountDown();
    }
}

void vCustomCombatSystem::OnSkill2Charge() {
    if (lightningHand) lightningHand->SetActive(true);
}

void vCustomCombatSystem::OnSkill2Explosion() {
    if (lightningHand) lightningHand->SetActive(false);
}

void vCustomCombatSystem::Attack9ThrowRope() {
    // Saved before the early return, since OnThrowTrash falls back on this direction when there is
    // no target.
    saveForward = transform()->forward();
    if (!trashCan || !transCanPrefab) return;
    Transform* can = trashCan->transform();
    trashCan->SetActive(true);
    can->SetParent(transCanPrefab->transform()->parent());
    if (auto* body = trashCan->GetComponent<Rigidbody>()) {
        // The same can is used for each throw and was left loose by the last one, so its old
        // motion is cleared before it is held kinematic.
        body->velocity(Vector3::zero);
        body->angularVelocity(Vector3::zero);
        body->isKinematic(true);
    }
    // Both objects now share a parent, so copying the local position puts the can exactly at the
    // prefab's place. This must follow SetParent.
    can->localPosition(transCanPrefab->transform()->localPosition());
    if (springRope) {
        springRope->SetThrowTransform(Bone(static_cast<int>(HumanBone::RightHand)));
        // Slow for the first throw; OnStartRollTrash raises it to 50 for the swing.
        springRope->ropeSpeed = 3.0f;
        springRope->Throw(can);
    }
    Tweens::LocalMoveZ(can, 5.0f, 1.0f);
}

void vCustomCombatSystem::Attack9ThrowPull() {
    if (springRope) springRope->SetThrowTransform(Bone(static_cast<int>(HumanBone::RightHand)));
}

void vCustomCombatSystem::OnStartRollTrash() {
    if (springRope) springRope->ropeSpeed = 50.0f;
    Transform* parent = trashCan ? trashCan->transform()->parent() : nullptr;
    // Turning the parent swings the can around it. The 720 degrees are two full turns added to the
    // present angle; FastBeyond360 keeps them from being shortened to no turn at all.
    if (parent) Tweens::Rotate(parent, {0, 720, 0}, 1.0f, RotateMode::FastBeyond360)->SetRelative();
}

void vCustomCombatSystem::OnEndPull() {
    if (trashCan) Tweens::LocalMove(trashCan->transform(), {0, 4, -2}, 0.2f);
}

void vCustomCombatSystem::OnThrowTrash() {
    if (!trashCan) return;
    Transform* can = trashCan->transform();
    // Detached first, so that turning the hero or the parent no longer carries the can along.
    can->SetParent(nullptr);
    if (springRope) springRope->Release(true);
    auto* body = trashCan->GetComponent<Rigidbody>();
    // Must come before AddForce below, because a kinematic body ignores forces.
    if (body) body->isKinematic(false);
    Vector3 push;
    if (currentTarget) {
        const Vector3 aim = currentTarget->position();
        // The hero faces along the line from the can to a point one unit above the target, while
        // the push goes to the target's position itself.
        transform()->forward(UnitToward(can->position(), aim + Vector3::up));
        push = UnitToward(can->position(), aim);
    } else {
        transform()->forward(saveForward);
        push = transform()->forward();
    }
    if (body) body->AddForce(push * kTrashCanForce);
}

void vCustomCombatSystem::OnFlyEnter() {
    const std::pair<TrailRenderer*, HumanBone> hands[] = {{trailL.get(), HumanBone::LeftHand},
                                                          {trailR.get(), HumanBone::RightHand}};
    for (auto [trail, bone] : hands) {
        Transform* b = Bone(static_cast<int>(bone));
        if (!trail || !b) continue;
        // With false the trail keeps its local values under the new parent, and the zero position
        // then centres it on the hand bone.
        trail->transform()->SetParent(b, false);
        trail->transform()->localPosition(Vector3::zero);
    }
    if (cc) cc->limitFallVelocity = kGlideFallLimit;
}

void vCustomCombatSystem::OnFlyExit() {
    // Puts back the fixed normal limit, not the value found on entering, so a limit set elsewhere
    // before the glide is lost.
    if (cc) cc->limitFallVelocity = kFallLimit;
}

void vCustomCombatSystem::OnDead(GameObject*) {
    GameManager* hub = GameManager::Instance.get();
    if (hub && hub->gameoverView) hub->gameoverView->Init();
}

void vCustomCombatSystem::ActiveGirl() {
    if (girl) girl->SetActive(true);
    // Cleared even when no girl object is set.
    canReleaseGirl = false;
}

// Ground events are passed on to the hub and dropped when there is none.
void vCustomCombatSystem::OnEnterGround() {
    if (GameManager::Instance) GameManager::Instance->OnEnterGround();
}

void vCustomCombatSystem::OnExitGround() {
    if (GameManager::Instance) GameManager::Instance->OnExitGround();
}
