// The sprint, escape and sprint roll on the basic flight, with boost presses through the boost
// gauge: the boost from the ground, a fall and hovering, the press the toggle spends, the
// one-frame sprint, the empty gauge; the escape's and roll's conditions, key order, stamina,
// tag events and the move-stop weight; and the random idles.
#include "hero/abilities/vFreeFlyingBasic.h"

#include "engine/physics/CapsuleCollider.h"
#include "hero/input/ButtonSpeedUp.h"
#include "tests/hero/abilities/FlightTestKit.h"

using namespace flighttest;

namespace {

class FlightSprintTest : public FlightTest {
protected:
    ButtonSpeedUp* Gauge() {
        auto* gauge = GameObject::Create("BoostButton")->AddComponent<ButtonSpeedUp>();
        gauge->player = root;
        return gauge;
    }
    // A boost button press and release, a frame apart (the flight takes the press in between).
    void Boost(ButtonSpeedUp* gauge) {
        gauge->OnSpeedUpDown();
        StepFrames(1);
        gauge->OnSpeedUpUp();
    }
};

TEST_F(FlightSprintTest, TheBoostStartsFlightAndSprintFromTheGroundAFallAndHovering) {
    struct Case {
        const char* name;
        float height;
        bool hover;
    };
    for (const Case c :
         {Case{"ground", 0.0f, false}, Case{"fall", 10.0f, false}, Case{"hovering", 3.0f, true}}) {
        SCOPED_TRACE(c.name);
        Hero({0, c.height, 0});
        ButtonSpeedUp* gauge = Gauge();
        if (c.hover) TakeOff();
        Counter air(flight->OnStartActionOnAir), ground(flight->OnStartActionOnGround);
        Counter sprints(flight->OnStartSprinting);
        Boost(gauge);
        EXPECT_TRUE(flight->isOnAction);
        EXPECT_TRUE(cc->isSprinting);
        EXPECT_EQ(sprints.count, 1);
        EXPECT_EQ(ground.count, 0) << "no take-off push";
        EXPECT_EQ(air.count, c.hover ? 0 : 1);
        EXPECT_EQ(flight->multiSprintCount.now, 1);
        // Moving at the sprint speed from the first physics steps, level.
        StepFrames(3);
        // Drag 1 takes its share of each step.
        EXPECT_NEAR(flight->rb->velocity().z, flight->freeSprintSpeed.moveSpeed / 1.02f, 0.05f);
        EXPECT_NEAR(flight->rb->velocity().y, 0.0f, 0.1f);
        Object::Destroy(flight->gameObject());
        Object::Destroy(gauge->gameObject());
        StepFrames(1);
    }
}

TEST_F(FlightSprintTest, ASecondPressIsSpentByTheToggleAndTheEmptyGaugeCancels) {
    Hero({0, 3, 0});
    ButtonSpeedUp* gauge = Gauge();
    Boost(gauge);
    ASSERT_TRUE(cc->isSprinting);
    Counter finished(flight->OnFinishSprinting);
    // Another SPEED press: the immediate toggle takes it, the sprint input never sees it.
    Tap(Key::SPEED);
    StepFrames(5);
    EXPECT_TRUE(cc->isSprinting);
    EXPECT_EQ(flight->multiSprintCount.now, 1) << "no chained sprint";
    EXPECT_EQ(finished.count, 0);
    // The gauge runs empty: the sprint ends, the flight goes on.
    gauge->tmpCount = 0.001f;
    StepFrames(1);
    EXPECT_FALSE(cc->isSprinting);
    EXPECT_EQ(finished.count, 1);
    EXPECT_TRUE(flight->isOnAction);
    EXPECT_EQ(flight->multiSprintCount.now, 0);
}

TEST_F(FlightSprintTest, WithoutContinuousSprintTheBoostLastsOneFrame) {
    Hero({0, 3, 0});
    cc->useContinuousSprint = false;
    Counter finished(flight->OnFinishSprinting);
    Boost(Gauge());
    EXPECT_TRUE(cc->isSprinting) << "the frame that started it";
    StepFrames(1);
    EXPECT_FALSE(cc->isSprinting);
    EXPECT_EQ(finished.count, 1);
}

TEST_F(FlightSprintTest, EscapeNeedsInputNoSprintAndStaminaBeforeItsKeyIsRead) {
    Hero({0, 3, 0});
    TakeOff();
    Counter started(flight->OnStartEscape), ended(flight->OnFinshEscape);
    struct Case {
        const char* name;
        bool stick, sprint;
        float stamina;
    };
    const Case refused[] = {
        {"no move input", false, false, 100.0f},
        {"sprinting", true, true, 100.0f},
        {"stamina below the escape's", true, false, 9.0f},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        if (c.stick) InputSimulator::KeyDown(KeyCode::W);
        cc->isSprinting = c.sprint;
        cc->currentStamina = c.stamina;
        cc->staminaRecovery = 0.0f;
        Press(Key::ESCAPE);
        StepFrames(2);
        EXPECT_TRUE(GameInput::GetKeyPress(Key::ESCAPE)) << "the key is left for later";
        EXPECT_EQ(started.count, 0);
        Release(Key::ESCAPE);
        InputSimulator::KeyUp(KeyCode::W);
        cc->isSprinting = false;
        StepFrames(1);
    }

    // Forward stick, enough stamina: the forward escape, its cost and the recovery delay.
    cc->currentStamina = 100.0f;
    InputSimulator::KeyDown(KeyCode::W);
    StepFrames(3);
    Tap(Key::ESCAPE);
    EXPECT_LT(cc->currentStamina, 100.0f);
    EXPECT_FLOAT_EQ(cc->currentStaminaRecoveryDelay, flight->staminaRecoveryDelay);
    EXPECT_EQ(flight->flyingEscapeDirection, flight->transform()->forward());
    ASSERT_TRUE(StepUntilTrue([&] { return flight->isFlyingEscape; }, 30));
    EXPECT_EQ(started.count, 1);
    // The dash flies on its root motion, faster than the flight.
    StepFrames(3);
    EXPECT_GT(flight->rb->velocity().z, 12.0f);
    ASSERT_TRUE(StepUntilTrue([&] { return !flight->isFlyingEscape; }, 120));
    EXPECT_EQ(started.count, 1);
    EXPECT_EQ(ended.count, 1);
    InputSimulator::KeyUp(KeyCode::W);
}

TEST_F(FlightSprintTest, TheMoveStopWeightSlowsADashAtTheWall) {
    Hero({0, 3, 0});
    Wall({0, 5, 2.2f}, {20, 10, 1});  // its face 1.3 ahead of the hero's capsule
    TakeOff();
    InputSimulator::KeyDown(KeyCode::W);
    StepFrames(2);
    Tap(Key::ESCAPE);
    ASSERT_TRUE(StepUntilTrue([&] { return flight->isFlyingEscape; }, 30));
    StepFrames(6);
    EXPECT_GT(flight->moveStopWeight, 0.3f);
    EXPECT_LT(flight->rb->velocity().z, 12.0f * 2.0f * (1.0f - 0.3f));
    InputSimulator::KeyUp(KeyCode::W);
}

TEST_F(FlightSprintTest, SprintRollTakesLeftOverRightOverUpAndIsSparedTheCrash) {
    Hero({0, 3, 0});
    // Not sprinting: the roll keys are not read.
    TakeOff();
    Press(Key::LEFT);
    StepFrames(2);
    EXPECT_TRUE(GameInput::GetKeyPress(Key::LEFT));
    Release(Key::LEFT);
    StepFrames(1);

    Boost(Gauge());
    ASSERT_TRUE(cc->isSprinting);
    Counter started(flight->OnStartSprintRoll), ended(flight->OnFinshSprintRoll);
    const float before = cc->currentStamina;
    Press(Key::LEFT);
    Press(Key::RIGHT);
    Press(Key::UP);
    StepFrames(1);
    EXPECT_FALSE(GameInput::GetKeyPress(Key::LEFT)) << "taken";
    EXPECT_TRUE(GameInput::GetKeyPress(Key::RIGHT)) << "not read";
    EXPECT_TRUE(GameInput::GetKeyPress(Key::UP)) << "not read";
    EXPECT_LT(cc->currentStamina, before);
    EXPECT_FLOAT_EQ(cc->currentStaminaRecoveryDelay, flight->staminaRecoveryDelay);
    for (Key k : {Key::LEFT, Key::RIGHT, Key::UP}) {
        Release(k);
        GameInput::CancelPress(k);
    }
    ASSERT_TRUE(StepUntilTrue([&] { return flight->isFlyingSprintRoll; }, 30));
    EXPECT_TRUE(InState(vFreeFlying::kSprintRollLeftState));
    EXPECT_EQ(started.count, 1);

    // Rolling into a wall ahead: no crash.
    Wall(flight->transform()->position() + Vector3{0, 0, 2.0f}, {20, 10, 1});
    ASSERT_TRUE(StepUntilTrue([&] { return !flight->isFlyingSprintRoll; }, 120));
    EXPECT_EQ(ended.count, 1);
    EXPECT_FALSE(ragdoll->isActive());
}

TEST_F(FlightSprintTest, HoveringSwitchesIdlesAtRandomEveryFiveSeconds) {
    Hero({0, 3, 0});
    TakeOff();
    EXPECT_EQ(flight->FlyingIdle(), vFreeFlying::FlyingIdleType::HandsOnWaist);
    flight->randomIdleTime.now = 0.0f;
    StepUntil(Time::realtimeSinceStartup() + 4.9f);
    EXPECT_GT(flight->randomIdleTime.now, 4.5f);
    StepUntil(Time::realtimeSinceStartup() + 0.2f);
    EXPECT_LT(flight->randomIdleTime.now, 0.5f) << "the timer restarted at 5 s";
    const int idle = cc->animator()->GetInteger("IdleRandom");
    EXPECT_TRUE(idle == 0 || idle == 1);
}

}  // namespace
