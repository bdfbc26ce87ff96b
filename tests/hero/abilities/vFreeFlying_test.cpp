// The flight core on the test hero: take-off, refusal and exit, the soft exit against the hard
// landing (with the stuck start on the ground), the physics step (ceiling, slow mode, decay,
// banking, capsule), the crash against a wall through the forward test, and time scale 0.
#include "hero/abilities/vFreeFlying.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/runtime/Resources.h"
#include "tests/hero/abilities/FlightTestKit.h"

using namespace flighttest;
using State = vFreeFlying::FreeFlyingState;

namespace {

class FreeFlyingTest : public FlightTest {};

TEST_F(FreeFlyingTest, TakeOffPushesUpOnlyFromTheGroundAndMirrorsTheState) {
    struct Case {
        const char* name;
        float height, yaw;
        bool fromGround;
        float push;  // vertical speed the take-off adds (mass 50)
    };
    // The push comes from the hero's Euler angles: any heading but exactly 0 gives (0, 1, 0).
    const Case cases[] = {
        {"from the ground, heading 90", 0.0f, 90.0f, true, 2 * 6 * 31 / 50.0f},
        {"from the ground, heading 0", 0.0f, 0.0f, true, 2 * 6 * 30 / 50.0f},
        {"from the air", 3.0f, 90.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hero({0, c.height, 0});
        flight->transform()->rotation(Quaternion::Euler(0, c.yaw, 0));
        Counter ground(flight->OnStartActionOnGround);
        Counter air(flight->OnStartActionOnAir);
        Tap(Key::FLY);  // taken by this frame's flight step
        EXPECT_TRUE(flight->isOnAction);
        EXPECT_EQ(ground.count, c.fromGround ? 1 : 0);
        EXPECT_EQ(air.count, c.fromGround ? 0 : 1);
        EXPECT_EQ(cc->animator()->GetInteger("FlyingState"), 1);
        EXPECT_FALSE(flight->rb->useGravity());
        EXPECT_TRUE(input->lockInput);
        // A physics step sets the hovering velocity, then the push acts (drag 1 takes its
        // share); the steps after it hover again.
        float top = 0.0f;
        for (int i = 0; i < 6; ++i) {
            StepFrames(1);
            top = std::max(top, flight->rb->velocity().y);
        }
        EXPECT_NEAR(top, c.push / 1.02f, 0.05f);
        StepFrames(20);
        EXPECT_TRUE(InState(vFreeFlying::kFreeFlyingState));
        Object::Destroy(flight->gameObject());
        StepFrames(1);
    }
}

TEST_F(FreeFlyingTest, HealthOrStaminaRefuseAndEndTheFlight) {
    Hero();
    cc->staminaRecovery = 0.0f;
    cc->currentStamina = 1.9f;
    Tap(Key::FLY);
    EXPECT_FALSE(flight->isOnAction) << "refused below 2 stamina";
    EXPECT_FALSE(GameInput::GetKeyPress(Key::FLY)) << "the refused press is still taken";

    struct Case {
        const char* name;
        float stamina;
        int health;
        bool flies;
    };
    const Case cases[] = {
        // The frame step ends the flight on the first frame below 2, not at 0.
        {"stamina just below 2 after the frame's cost", 2.01f, 100, false},
        {"stamina enough", 50.0f, 100, true},
        {"health out", 50.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cc->currentStamina = 100.0f;
        cc->currentHealth = 100.0f;
        TakeOff();
        Counter finished(flight->OnFinishAction);
        cc->currentStamina = c.stamina;
        cc->currentHealth = static_cast<float>(c.health);
        StepFrames(2);
        EXPECT_EQ(flight->isOnAction, c.flies);
        EXPECT_EQ(finished.count, c.flies ? 0 : 1);
        if (!c.flies) {
            EXPECT_TRUE(flight->rb->useGravity());
            EXPECT_FALSE(input->lockInput);
            EXPECT_EQ(cc->animator()->GetInteger("FlyingState"), 0);
        }
        flight->ExitActionState();
        StepUntilTrue([&] { return cc->isGrounded; }, 200);
    }
}

TEST_F(FreeFlyingTest, LandLowExitsAndLandHighLandsHardWithItsCrater) {
    Resources::RegisterTemplate("Test/Crater", [] { return GameObject::Create("Crater"); });
    Resources::RegisterTemplate("Test/LandingStart", [] { return GameObject::Create("Start"); });
    Hero({0, 2, 0});
    flight->hardLandingCraterFxPrefab = Resources::LoadTemplate("Test/Crater");
    flight->hardLandingStartFxPrefab = Resources::LoadTemplate("Test/LandingStart");
    Counter started(flight->OnStartLanding);
    Counter finished(flight->OnFinishLanding);

    // 2 above the ground: the LAND press reaches the frame step (no physics step spends it as
    // a slow input first) and ends the flight at once.
    TakeOff();
    Tap(Key::LAND);
    EXPECT_FALSE(flight->isOnAction);
    EXPECT_EQ(started.count, 0);

    // 20 above: the hard landing.
    flight->transform()->position({0, 20, 0});
    TakeOff();
    Tap(Key::LAND);
    ASSERT_EQ(flight->FlyingState(), State::HardLanding);
    EXPECT_EQ(started.count, 1);
    EXPECT_TRUE(flight->lockInput && flight->lockMovement && flight->lockRotation);
    EXPECT_TRUE(flight->rb->useGravity());
    EXPECT_EQ(cc->animator()->GetInteger("FlyingState"), 2);
    EXPECT_NE(GameObject::Find("Hero/Start(Clone)"), nullptr);
    EXPECT_EQ(GameObject::Find("Hero/Start(Clone)")->transform()->parent(), flight->transform());
    Tap(Key::FLY);
    EXPECT_EQ(flight->FlyingState(), State::HardLanding) << "input is locked";
    StepFrames(10);
    // 150 downward on top of gravity and the controller's extra gravity.
    EXPECT_LT(flight->rb->velocity().y, -15.0f);

    ASSERT_TRUE(StepUntilTrue([&] { return flight->FlyingState() == State::None; }, 300));
    EXPECT_EQ(finished.count, 1);
    EXPECT_FALSE(flight->lockInput);
    GameObject* crater = GameObject::Find("Crater(Clone)");
    ASSERT_NE(crater, nullptr);
    EXPECT_NEAR(crater->transform()->position().y, 0.1f, 0.15f);
}

TEST_F(FreeFlyingTest, AHardLandingStartedOnTheGroundEnds) {
    // The ground cast starts touching the ground there and finds nothing; the controller's
    // ground contact ends the landing.
    Hero();
    TakeOff(1);
    flight->transform()->position({0, 0, 0});
    flight->EnterHardLandingState();
    StepFrames(5);
    EXPECT_EQ(flight->FlyingState(), State::None);
    EXPECT_FALSE(flight->lockInput);
    EXPECT_FALSE(input->lockInput);
}

TEST_F(FreeFlyingTest, TheExitBindingLandsLikeLand) {
    Hero({0, 2, 0});
    TakeOff();
    InputSimulator::KeyDown(KeyCode::LeftControl);
    InputSimulator::KeyDown(KeyCode::Space);
    StepFrames(1);
    InputSimulator::KeyUp(KeyCode::Space);
    InputSimulator::KeyUp(KeyCode::LeftControl);
    EXPECT_FALSE(flight->isOnAction);
    StepFrames(1);
    // The same binding (with the sub-binding held) takes off again, and only takes off.
    InputSimulator::KeyDown(KeyCode::LeftControl);
    InputSimulator::KeyDown(KeyCode::Space);
    StepFrames(1);
    InputSimulator::KeyUp(KeyCode::Space);
    InputSimulator::KeyUp(KeyCode::LeftControl);
    EXPECT_TRUE(flight->isOnAction);
}

TEST_F(FreeFlyingTest, TheCeilingHoldsTheClimbWhileLowerTheHeroClimbs) {
    // The camera looks 45 degrees up: a sprint flies along it.
    GameObject* cam = GameObject::Create("Camera");
    cam->tag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->rotation(Quaternion::Euler(-45, 0, 0));
    Hero({0, 2, 0});
    struct Case {
        float height;
        bool climbs;
    };
    for (const Case c : {Case{50.0f, true}, Case{150.0f, false}}) {
        SCOPED_TRACE(c.height);
        SprintAt(c.height);
        StepFrames(3);
        if (c.climbs)
            EXPECT_GT(flight->rb->velocity().y, 5.0f);
        else
            EXPECT_NEAR(flight->rb->velocity().y, 0.0f, 0.01f);
        EXPECT_GT(flight->rb->velocity().z, 5.0f);
        flight->ExitActionState();
    }
}

TEST_F(FreeFlyingTest, SprintSlowModeDecayCapsuleAndBanking) {
    Hero({0, 2, 0});
    CapsuleCollider* capsule = cc->capsule();
    // Hovering without input: upright, full height.
    TakeOff(10);
    EXPECT_EQ(capsule->direction(), 1);
    EXPECT_FLOAT_EQ(capsule->height(), tpctest::kCapsuleHeight);

    // A sprint moves at the sprint speed along the aim and outlives many physics steps although
    // the stick is released; its capsule lies along Z over those steps.
    Tap(Key::SPEED);
    StepFrames(30);
    ASSERT_TRUE(cc->isSprinting);
    EXPECT_NEAR(flight->rb->velocity().magnitude(), 10.0f, 0.2f);
    EXPECT_EQ(capsule->direction(), 2);
    EXPECT_EQ(capsule->center(), flight->capsuleColliderCenterOnSprint);

    flight->SetSlowMode(true);
    StepFrames(3);
    EXPECT_NEAR(flight->rb->velocity().magnitude(), 4.0f, 0.2f);
    flight->SetSlowMode(false);

    // Banking: the aim turns right; the bank grows to its limit while sprinting.
    GameObject* cam = GameObject::Create("Camera");
    cam->tag("MainCamera");
    input->cameraMain = cam->AddComponent<Camera>();
    cam->transform()->rotation(Quaternion::Euler(0, 90, 0));
    float deepest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        StepFrames(1);
        deepest = std::min(deepest, flight->rolling.now);
    }
    EXPECT_LT(deepest, -20.0f);
    EXPECT_GE(deepest, -45.0f);

    // Sprint over: without input the speed decays at stopMoveSpeed, no bank is built.
    flight->CancelSprint();
    flight->rolling.now = 0.0f;
    StepFrames(20);
    EXPECT_LT(flight->currentMoveSpeed, 0.1f);
    EXPECT_FLOAT_EQ(flight->rolling.now, 0.0f);
    EXPECT_EQ(capsule->direction(), 1) << "the idle reshapes the capsule upright";

    flight->ExitActionState();
    EXPECT_EQ(capsule->direction(), 1);
    EXPECT_EQ(capsule->center(), cc->colliderCenter());
    EXPECT_FLOAT_EQ(capsule->height(), tpctest::kCapsuleHeight);
}

TEST_F(FreeFlyingTest, ASprintCrashesHeadOnButNotOnAGrazeOrBelowTheSpeedBound) {
    struct Case {
        const char* name;
        float yaw;  // heading of the sprint toward the wall at z = 6
        float sprintSpeed;
        bool crashes;
    };
    const Case cases[] = {
        {"head-on", 0.0f, 10.0f, true},
        {"head-on at 4", 0.0f, 4.0f, true},
        {"head-on below the bound", 0.0f, 2.5f, false},
        {"a graze", 75.0f, 10.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider* wall = Wall({0, 5, 6.5f}, {40, 10, 1});
        Hero({0, 3, 0});
        flight->freeSprintSpeed.moveSpeed = c.sprintSpeed;
        flight->transform()->rotation(Quaternion::Euler(0, c.yaw, 0));
        SprintAt(3.0f);
        flight->transform()->rotation(Quaternion::Euler(0, c.yaw, 0));
        StepUntilTrue(
            [&] { return !flight->isOnAction || flight->transform()->position().z > 5.3f; }, 200);
        StepFrames(5);
        EXPECT_EQ(ragdoll->isActive(), c.crashes);
        EXPECT_EQ(flight->isOnAction, !c.crashes);
        Object::Destroy(flight->gameObject());
        Object::Destroy(wall->gameObject());
        StepFrames(1);
    }
}

TEST_F(FreeFlyingTest, TimeScaleZeroFreezesFlightInput) {
    Hero();
    Time::timeScale(0.0f);
    Press(Key::FLY);
    Press(Key::SPEED);
    StepFrames(3);
    EXPECT_FALSE(flight->isOnAction);
    EXPECT_TRUE(GameInput::GetKeyPress(Key::FLY)) << "nothing read the keys";
    EXPECT_TRUE(GameInput::GetKeyPress(Key::SPEED));
    Release(Key::SPEED);
    Time::timeScale(1.0f);
    StepFrames(1);
    Release(Key::FLY);
    EXPECT_TRUE(flight->isOnAction);
}

}  // namespace
