// vCustomCombatSystem: the spider hero's input and combat: the shared lock-on and attack
// choice, the skill-1 button shown for a locked enemy between 3 and 8 away (from level 3), the
// glide pose while FLY is held, the air attack on an airborne ATTACK (from level 5), skill 1
// (web the enemy's foot and slam it), skill 2 (the charged hand and its effect) and the
// trash-can attack, all timed by the attack animations' events. The web line is the add-on's
// spring rope. Depends on HeroCombatInput, hero/addon (mvSpringRope), hero/input, packages/pool,
// packages/slowmo, packages/sound3d, packages/tpc (AI) and the world (hub, EnemyController).
#pragma once

#include "hero/abilities/HeroCombatInput.h"

class TrailRenderer;
class Rigidbody;
namespace com::torvane::games {
class mvSpringRope;
}

class vCustomCombatSystem : public HeroCombatInput {
public:
    static void DefineClass(ClassDefinition<vCustomCombatSystem>& c);

    static constexpr float kAirAttackRadius = 30.0f;
    static constexpr int kSkill1Level = 3;
    static constexpr int kAirAttackLevel = 5;
    static constexpr float kSkill1MinDistance = 3.0f;
    static constexpr float kSkill1MaxDistance = 8.0f;
    static constexpr float kAirAttackTimeScale = 0.5f;
    static constexpr float kGlideFallLimit = -5.0f;
    static constexpr float kFallLimit = -18.0f;
    static constexpr float kTrashCanForce = 50000.0f;
    static constexpr const char* kPoolName = "Citizen";
    static constexpr const char* kSkill2Effect = "Skill2Effect";
    static constexpr const char* kThrowSound = "Throw";

    Ref<GameObject> transCanPrefab;  // where the trash can hangs (its parent and local place)
    Ref<GameObject> trashCan;
    Ref<com::torvane::games::mvSpringRope> springRope;
    Ref<GameObject> girl;
    Ref<GameObject> lightningHand;
    Ref<GameObject> smartPhone;
    Ref<TrailRenderer> trailL;
    Ref<TrailRenderer> trailR;
    bool canReleaseGirl = false;

    void TriggerSkill1() override;
    void TriggerSkill2() override;

    // Trash-can attack events.
    void Attack9ThrowRope();
    void Attack9ThrowPull();
    void OnStartRollTrash();
    void OnEndPull();
    void OnThrowTrash();
    // Skill events.
    void OnSkill1ThrowRope();
    void Onskill1ReleaseRope();
    void OnEndSkill1();
    void OnSkill2Charge();
    void OnSkill2Explosion();
    // Glide events.
    void OnFlyEnter();
    void OnFlyExit();
    // Handlers of the same names as the hero root's; the template binds the root's.
    void OnDead(GameObject* sender);
    void ActiveGirl();
    void OnEnterGround();
    void OnExitGround();
    void ShowSmartPhone() {}
    void HideSmartPhone() {}

    // The airborne attack's conditions (melee manager; airborne, no custom action, jump,
    // crouch or roll; no weapon being equipped; the base layer not in a transition).
    bool AirAttackConditions() const;
    bool airAttackRunning() const { return airAttacking_; }
    Transform* airAttackTarget() const { return tmpTarget.get(); }

protected:
    void Update() override;

private:
    Routine AirAttack();
    // Ends an air attack early: time scale 1, body dynamic, ground check on.
    void EndAirAttack();
    // Skill 1 left without its end event: what the events would have done.
    void WatchSkill1();
    void EndSkill1();
    Rigidbody* Body() const;
    Transform* Bone(int humanBone) const;
    void SetTrails(bool on);

    Ref<Transform> tmpTarget;
    Ref<Transform> enemyLeftFoot;
    Vector3 saveForward;
    bool airAttacking_ = false;
    bool skill1Running_ = false;
    bool skill1Seen_ = false;  // the animator has reached "skill1"
    int skill1Grace_ = 0;      // frames left for it to get there
};
