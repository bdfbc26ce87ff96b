// The bomb mission: MissionBomb, on the mission's root, picks the bomb nearest the hero (the
// first when none lies within 1000), reveals its site and points the arrow at it, then a second
// later locks on and opens the banner; the bomb's death is the success. vBoomController is a
// bomb: listed as an enemy, smoking when badly hurt, turning its guards on the hero when hit.
// TriggerObject and vTargetPoint are marker triggers of mission templates. Depends on the hub,
// the banner, the arrow, packages/tpc and packages/sound3d.
#pragma once

#include <vector>

#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "packages/camera/LockOnTarget.h"
#include "packages/tpc/SimpleMeleeAI.h"

class Camera;
class Collider;
class ParticleSystem;

class MissionBomb : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<MissionBomb>& c);

    static constexpr const char* kText = "Destroy all bombs in the city";
    static constexpr float kSeconds = 120.0f;
    // Scaled seconds between the reveal and the lock-on with the banner.
    static constexpr float kRevealWait = 1.0f;

    Ref<Camera> missionCam;
    // The bombs, one per site: each bomb's parent is its site, hidden until chosen.
    std::vector<Ref<tpc::HealthController>> healthController;
    Ref<tpc::HealthController> selectedBomb;
    Ref<LockOnTarget> targetable;
    bool isDone = false;

    // Time-up: the mission object goes.
    void EndMission();
    // Phone-call hooks: the mission camera above and ahead of the bomb, looking at it, shown with
    // the hub's; then the hub's hidden again.
    void OnShowMess();
    void OnPhoneEnd();

    void Update() override;

protected:
    void Start() override;

private:
    Routine StartUp();
};

class vBoomController : public ScriptComponent {
public:
    static void DefineClass(ClassDefinition<vBoomController>& c);

    // Below this health a hit starts the smoke.
    static constexpr float kSmokeHealth = 50.0f;
    static constexpr const char* kHitSound = "Hit";

    Ref<ParticleSystem> smoke;
    Ref<GameObject> indicator;
    Ref<GameObject> body;
    Ref<tpc::HealthController> healthController;
    std::vector<Ref<tpc::SimpleMeleeAI>> simpleMeleeController;

    // Bound to the bomb's receive-damage and dead events.
    void OnTakeDamage(tpc::Damage damage);
    void OnDead(GameObject* sender);

protected:
    void Start() override;
};

// A collectible: the hero's touch hides it and counts one on the banner.
class TriggerObject : public ScriptComponent {
public:
    void OnTriggerEnter(Collider* other) override;
};

// A marker that hides itself when the hero reaches it.
class vTargetPoint : public ScriptComponent {
public:
    void OnTriggerEnter(Collider* other) override;
};
