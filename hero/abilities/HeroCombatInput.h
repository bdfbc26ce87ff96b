// HeroCombatInput: what the two heroes' combat inputs share on top of the controller package's
// shooter-and-melee input: the lock-on to the nearest living enemy of the hub's list (the
// camera's lock-on follows it), the number of the next melee attack chosen from the distance
// to it, the turn and approach while attacking, and the animation events both heroes' attacks
// call. vCustomCombatSystem (spider) and vCustomIronCombatSystem (iron) derive from it.
// Depends on packages/tpc, packages/camera, packages/sound3d and the hub (world/GameManager).
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "packages/tpc/ShooterMeleeInput.h"

class HeroCombatInput : public tpc::ShooterMeleeInput {
public:
    static void DefineClass(ClassDefinition<HeroCombatInput>& c);
    // The base tables answer the animation events of the subclasses' templates.
    HeroCombatInput() {
        ClassRegistry::Register<tpc::MeleeCombatInput>();
        ClassRegistry::Register<HeroCombatInput>();
    }

    static constexpr float kLockOnRadius = 15.0f;
    // Beyond this distance the far attacks are drawn, within it the close combo.
    static constexpr float kNearDistance = 4.0f;
    static constexpr int kTrashCanAttack = 9;
    static constexpr int kFarAttack = 6;
    // Draws of 0..999 up to this give the trash-can attack.
    static constexpr int kTrashCanDrawMax = 399;
    // The approach stops this short of the target, at this rate per second.
    static constexpr float kApproachGap = 0.1f;
    static constexpr float kApproachRate = 8.0f;
    static constexpr float kExplosionUpwards = 3.0f;
    static constexpr const char* kPunchSound = "Punch";

    // Lock-on and the attack number: the nearest enemy of the hub's list strictly within
    // `radius` that is active and not dead (the earlier of equals), unless targetStay holds a
    // target. An entry that no longer exists is removed and ends the call unchanged.
    void FindNearestTarget(float radius);

    // Animation events and template bindings.
    void OnStartAttack();
    void OnEndAttack();
    void EndCombo() { combo = false; }
    int GetRandomAttackID() const { return tmpattackID; }
    // The target, and the camera's lock-on on its marker (cleared for none).
    void OnLockOnTarget(Transform* target);
    void OnUnlockOnTarget(Transform* target);
    // Every collider within the sphere that has a rigid body is pushed from `position`.
    void Explosion(const Vector3& position, float radius, float power, int layerMask);

    Transform* currentTargetTransform() const { return currentTarget.get(); }
    int attackID() const { return tmpattackID; }
    bool attackAnimating() const { return isAttackAnimating; }
    bool comboRunning() const { return combo; }
    bool targetStaying() const { return targetStay; }

protected:
    // An attack animation runs: the melee input's attack flag, or the base layer in a state
    // tagged "Attack".
    bool AttackRunning() const;
    // The frame's end part: without an attack and a target, targetStay is cleared and false
    // returned (the frame ends); otherwise the turn toward the target while attacking and the
    // approach while the attack animates.
    bool FollowTarget();
    // Distance from the hero to `target`.
    float DistanceTo(const Transform* target) const;
    // The current hero's level (1 without a hub).
    static int HeroLevel();
    // Unit vector from `from` to `to`; zero when they are closer than 0.00001.
    static Vector3 UnitToward(const Vector3& from, const Vector3& to);

    Ref<Transform> currentTarget;
    int tmpattackID = 0;
    bool isAttackAnimating = false;
    bool combo = false;
    bool targetStay = false;

private:
    void ChooseAttackID();
};
