/*
 * Checks that setting the time scale also sets the fixed step to 0.02 times that scale, so physics
 * keeps its steps per real second in slow motion. The tests read both values back from Time, count
 * the FixedUpdate calls of a probe component, and try scales that must leave both values as they
 * were.
 */
#include "packages/slowmo/SlowMotion.h"

#include <cmath>
#include <limits>

#include "tests/support/EngineFixture.h"

namespace {

class SlowMotionTest : public EngineTest {};

TEST_F(SlowMotionTest, FixedStepFollowsTheScale) {
    struct Case {
        float scale, fixedStep;
    };
    for (Case c : {Case{0.5f, 0.01f}, Case{0.1f, 0.002f}, Case{0.02f, 0.0004f}, Case{1.0f, 0.02f},
                   Case{0.0f, 0.0f}}) {
        SlowMotion::SetTimeScale(c.scale);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.scale);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), c.fixedStep) << "scale " << c.scale;
    }
}

TEST_F(SlowMotionTest, PhysicsStepsKeepTheirRealRateInSlowMotion) {
    // Two fixed steps of scaled time 0.01 fit in one 1/30 s frame at half speed: the same
    // count as at full speed with 0.02 s steps.
    struct Counter : ScriptComponent {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    Counter* counter = GameObject::Create("counter")->AddComponent<Counter>();
    StepFrames(1);
    SlowMotion::SetTimeScale(1.0f);
    int before = counter->steps;
    // 30 frames of 1/30 s make one second: 1 / 0.02 = 50 steps here, and 0.5 / 0.01 = 50 at half
    // speed. The tolerance of 1 allows for time left over between frames.
    StepFrames(30, 1.0f / 30.0f);
    int atFull = counter->steps - before;
    SlowMotion::SetTimeScale(0.5f);
    before = counter->steps;
    StepFrames(30, 1.0f / 30.0f);
    EXPECT_NEAR(counter->steps - before, atFull, 1);
    EXPECT_NEAR(atFull, 50, 1);
}

TEST_F(SlowMotionTest, BadScaleIsRefusedAndChangesNothing) {
    SlowMotion::SetTimeScale(0.25f);
    for (float bad :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SlowMotion::SetTimeScale(bad);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
    }
    EXPECT_TRUE(LoggedError("SlowMotion::SetTimeScale"));
}

}  // namespace
