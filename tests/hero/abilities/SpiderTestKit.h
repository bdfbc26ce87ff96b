// The rope tests' world: ground, the key table, a hub (wind overlay, hook button shown, HUD
// with the exit-climb button), the spider hero from its template (swing, hook zip, takedown
// seam, free climb, hit effect) ready, and hook points. Keys land where a HUD button's press
// lands. Depends on content/hero, hero/ and the test character's scene builders.
#pragma once

#include <gtest/gtest.h>

#include "content/effects/Effects.h"
#include "content/hero/HeroTemplates.h"
#include "content/hero/SpiderAbilities.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/Time.h"
#include "hero/abilities/vHookController.h"
#include "hero/abilities/vRopeController.h"
#include "hero/abilities/vStopCarController.h"
#include "hero/input/GameInput.h"
#include "hero/input/PlayerButtonController.h"
#include "hero/vPlayerController.h"
#include "packages/tpc/FreeClimbAction.h"
#include "tests/packages/tpc/TestCharacter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TouchKeys.h"
#include "world/GameManager.h"

namespace spidertest {

using Key = GameInput::LISTKEY;

class SpiderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::effects::RegisterEffectTemplates();
        content::hero::RegisterHeroTemplates();
        GameObject::Create("GameInput")->AddComponent<GameInput>();
        tpctest::MakeGround();
    }

    // The hub, then the hero at `feet` (ready, and settled when on the ground).
    void Build(const Vector3& feet = {0, 0, 0}) {
        GameObject* hubObject = GameObject::Create("GameManager");
        hub = hubObject->AddComponent<GameManager>();
        GameObject* wind = GameObject::Create("Wind");
        wind->SetActive(false);
        hub->wind = wind;
        hub->btHook = GameObject::Create("BtHook");
        GameObject* hud = GameObject::Create("uiSpider");
        hud->AddComponent<PlayerButtonController>()->btExitClimb =
            GameObject::Create("BtExitClimb");
        hub->characterUI = hub->uiSpider = hud;
        hub->numberPrefab = Resources::LoadTemplate(content::effects::kDamageNumber);
        hero = Object::Instantiate(Resources::LoadTemplate(content::hero::kSpiderHero), feet,
                                   Quaternion::identity);
        hub->player = hero->GetComponent<vPlayerController>();
        cc = hub->player->cc;
        input = hub->player->tpInput;
        rope = hero->GetComponent<vRopeController>();
        hook = hero->GetComponent<vHookController>();
        climb = hero->GetComponent<tpc::FreeClimbAction>();
        ASSERT_TRUE(StepUntilTrue([&] { return rope->IsAvailable() && hook->IsAvailable(); }, 10));
        rb = cc->rigidBody();
        if (feet.y <= 0.0f) {
            ASSERT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
        }
        StepFrames(2);
    }
    // A key pressed for one frame (down at the next frame's input point, up the frame after).
    void Tap(Key key) {
        touchkeys::Down(key);
        StepFrames(1);
        touchkeys::Up(key);
    }
    // A hook point on its own object at `at`.
    GameObject* Point(const Vector3& at, const char* name = "HookPoint") {
        GameObject* g = GameObject::Create(name);
        g->transform()->position(at);
        return g;
    }
    bool InState(const char* state) const {
        return cc->animator()->GetCurrentAnimatorStateInfo(0).IsName(state) ||
               cc->animator()->GetNextAnimatorStateInfo(0).IsName(state);
    }
    // The animator held still: the throw and web events come only when a test calls them.
    void HoldAnimations() { cc->animator()->speed(0.0f); }

    GameManager* hub = nullptr;
    GameObject* hero = nullptr;
    tpc::ThirdPersonController* cc = nullptr;
    tpc::ThirdPersonInput* input = nullptr;
    vRopeController* rope = nullptr;
    vHookController* hook = nullptr;
    tpc::FreeClimbAction* climb = nullptr;
    Rigidbody* rb = nullptr;
};

}  // namespace spidertest
