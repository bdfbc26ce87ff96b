// EnemyController: on every fightable character (citizens, enemies, bomb guards). It lists its
// object in the hub's enemy list while the object lives, removes a dead character after
// timeDestroy seconds, plays the ground-hit effect and sound, and switches the weapon trail.
// Depends on the hub (world/GameManager), packages/pool and packages/sound3d.
#pragma once

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"

class TrailRenderer;

class EnemyController : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<EnemyController>& c);

    // The pool the ground-hit effect comes from and that pooled characters belong to.
    static constexpr const char* kPoolName = "Citizen";
    static constexpr const char* kHitEffect = "FloorHit0";
    static constexpr const char* kHitSound = "Explosion";

    Ref<TrailRenderer> trailRenderer;
    // Seconds of scaled time from death to removal; the spider's skill sets 12 on its victim.
    float timeDestroy = 5.0f;

    // Bound to the character's death event: "DestroyEnemy" after timeDestroy seconds.
    void OnDead(GameObject* sender);
    // Destroys the object, unless the pool "Citizen" has it out: a pooled character is
    // returned by whoever spawned it, never destroyed.
    void DestroyEnemy();
    // Animation events.
    void OnHitGround();
    void ActiveTrail();
    void DeactiveTrail();

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool IsPooled() const;

    // The death came while the pool had the object out; its removal belongs to the pool.
    bool diedPooled_ = false;
};
