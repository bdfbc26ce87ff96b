// The combat tests' scene: the controller package's test character on the ground with the
// combat states, the heroes' melee manager and a combat input of kind C, a hub listing the
// enemies with a lock-on camera and a main camera, the key table, and enemies (health, a
// lock-on marker, tag "Enemy"). Depends on hero/, world/ and the test character.
#pragma once

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "hero/abilities/vCombatMeleeManager.h"
#include "hero/addon/mvThirdPersonController.h"
#include "hero/input/GameInput.h"
#include "hero/vPlayerController.h"
#include "packages/camera/LockOnCamera.h"
#include "packages/camera/LockOnTarget.h"
#include "packages/tpc/HealthController.h"
#include "tests/packages/tpc/TestCharacter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TouchKeys.h"
#include "world/GameManager.h"

namespace combattest {

using Key = GameInput::LISTKEY;

// The combat states a test plays or checks, on the test character's controller.
inline void AddCombatStates(AnimatorController& c) {
    using T = AnimatorControllerParameterType;
    for (const char* trigger : {"air_hit"}) c.AddParameter(trigger, T::Trigger);
    c.AddParameter("IsFly", T::Bool);
    AnimatorStateMachine* m = c.layers()[0]->stateMachine();
    for (const char* name : {"iron_shoot", "skill1", "skill2", "air_web"}) {
        AnimatorState* s = m->AddState(name);
        s->loop = true;
    }
    AnimatorState* attack = m->AddState("Attack");
    attack->loop = true;
    attack->SetTag("Attack");
}

class CombatTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("GameInput")->AddComponent<GameInput>();
        tpctest::MakeGround();
        GameObject* camera = GameObject::Create("MainCamera");
        camera->transform()->position({0, 10, -50});
        mainCamera = camera->AddComponent<Camera>();
        hub = GameObject::Create("GameManager")->AddComponent<GameManager>();
        hub->mainCamera = mainCamera;
        hub->lockOnTarget = GameObject::Create("LockOn")->AddComponent<LockOnCamera>();
    }

    template <class C>
    C* Hero(const Vector3& feet = {}) {
        GameObject* g = tpctest::MakeCharacterObject(feet, "Hero");
        g->tag("Player");
        Animator* animator = g->GetComponent<Animator>();
        std::shared_ptr<AnimatorController> controller = animator->runtimeAnimatorController();
        AddCombatStates(*controller);
        animator->runtimeAnimatorController(nullptr);
        animator->runtimeAnimatorController(controller);
        cc = g->AddComponent<com::torvane::games::mvThirdPersonController>();
        manager = g->AddComponent<vCombatMeleeManager>();
        C* input = g->AddComponent<C>();
        input->cc = cc;
        input->meleeManager = manager;
        root = g->AddComponent<vPlayerController>();
        root->cc = cc;
        root->tpInput = input;
        hub->player = root;
        StepFrames(1);
        EXPECT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
        return input;
    }

    // An enemy standing at `at` and listed in the hub (health, marker, tag).
    GameObject* Enemy(const Vector3& at, const char* name = "Enemy") {
        GameObject* g = GameObject::Create(name);
        g->tag("Enemy");
        g->transform()->position(at);
        g->AddComponent<tpc::HealthController>();
        g->AddComponent<LockOnTarget>();
        hub->AddEnemies(g);
        return g;
    }
    LockOnTarget* Marker(GameObject* enemy) const { return enemy->GetComponent<LockOnTarget>(); }
    LockOnTarget* CameraLock() const { return hub->lockOnTarget->FollowTarget(); }
    bool InState(const char* state) const {
        return cc->animator()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    void Tap(Key key) {
        touchkeys::Down(key);
        StepFrames(1);
        touchkeys::Up(key);
    }

    GameManager* hub = nullptr;
    Camera* mainCamera = nullptr;
    com::torvane::games::mvThirdPersonController* cc = nullptr;
    vCombatMeleeManager* manager = nullptr;
    vPlayerController* root = nullptr;
};

}  // namespace combattest
