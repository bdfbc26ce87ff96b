// The flight tests' hero: the controller package's test character with the flight's animator
// states, on the add-on's controller and input, with a flight kind, a ragdoll and the hero root;
// the touch-key table; keys pressed where a HUD button's press lands (after the physics steps);
// and a wall on the obstacle layer. Depends on hero/, content/flight and the test character.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "content/flight/FlightContent.h"
#include "engine/anim/Animator.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "hero/abilities/vFreeFlyingBasic.h"
#include "hero/addon/mvThirdPersonController.h"
#include "hero/addon/mvThirdPersonInput.h"
#include "hero/input/GameInput.h"
#include "hero/vPlayerController.h"
#include "tests/packages/tpc/TestCharacter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TouchKeys.h"

namespace flighttest {

using Key = GameInput::LISTKEY;
constexpr int kObstacleLayer = content::flight::kObstacleLayer;

class FlightTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("GameInput")->AddComponent<GameInput>();
        tpctest::MakeGround();
    }

    // A hero of flight kind F with its feet at `feet`, ready (the flight's start has run) and,
    // on the ground, settled.
    template <class F = vFreeFlyingBasic>
    F* Hero(const Vector3& feet = {0, 0, 0}) {
        GameObject* g = tpctest::MakeCharacterObject(feet, "Hero");
        Animator* animator = g->GetComponent<Animator>();
        std::shared_ptr<AnimatorController> controller = animator->runtimeAnimatorController();
        content::flight::AddFreeFlyingStates(*controller);
        animator->runtimeAnimatorController(nullptr);
        animator->runtimeAnimatorController(controller);
        cc = g->AddComponent<com::torvane::games::mvThirdPersonController>();
        input = g->AddComponent<com::torvane::games::mvThirdPersonInput>();
        ragdoll = g->AddComponent<tpc::Ragdoll>();
        root = g->AddComponent<vPlayerController>();
        root->cc = cc;
        root->tpInput = input;
        F* f = g->AddComponent<F>();
        f->obstacleLayerMask = 1 << kObstacleLayer;
        f->moveStopLayerMask = 1 << kObstacleLayer;
        f->OnStartSprinting.AddPersistentListener(f, "BeginSprint");
        flight = f;
        EXPECT_TRUE(StepUntilTrue([&] { return f->IsAvailable(); }, 10));
        if (feet.y <= 0.0f) {
            EXPECT_TRUE(StepUntilTrue([&] { return cc->isGrounded; }, 120));
        }
        return f;
    }

    // A key pressed (and held) from the next frame's input point on; Release lets it go.
    void Press(Key key) { touchkeys::Down(key); }
    void Release(Key key) { touchkeys::Up(key); }
    // Pressed for one frame, then released.
    void Tap(Key key) {
        Press(key);
        StepFrames(1);
        Release(key);
    }
    // Taken off with FLY and hovering `frames` frames later.
    void TakeOff(int frames = 5) {
        Tap(Key::FLY);
        StepFrames(frames);
        ASSERT_TRUE(flight->isOnAction);
    }
    // Flying and sprinting at `height` (the hero placed there, facing +z).
    void SprintAt(float height) {
        flight->transform()->position({0, height, 0});
        flight->rb->velocity(Vector3{});
        TakeOff(2);
        Tap(Key::SPEED);
        StepFrames(1);
        ASSERT_TRUE(cc->isSprinting);
    }
    // A static wall on the obstacle layer, `size` large, centred at `center`.
    BoxCollider* Wall(const Vector3& center, const Vector3& size) {
        BoxCollider* box = tpctest::MakeBox(center, size, "Wall");
        box->gameObject()->layer(kObstacleLayer);
        return box;
    }
    bool InState(const char* state) const {
        return cc->animator()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    vFreeFlying* flight = nullptr;
    com::torvane::games::mvThirdPersonController* cc = nullptr;
    tpc::ThirdPersonInput* input = nullptr;
    tpc::Ragdoll* ragdoll = nullptr;
    vPlayerController* root = nullptr;
};

// Counts the raises of an event. The count lives as long as the listener does, so the event
// may die first (a test that destroys the hero before its counters go out of scope).
struct Counter {
    explicit Counter(tpc::TpcEvent& e) {
        e.AddListener([n = storage] { ++*n; });
    }
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;
    std::shared_ptr<int> storage = std::make_shared<int>(0);
    int& count = *storage;
};

}  // namespace flighttest
