#include "hero/addon/mvTime.h"

#include <cmath>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

using namespace com::torvane::games;

namespace {

class MotionTimeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mvTime::Reset();
    }
    void TearDown() override {
        mvTime::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(MotionTimeTest, ReadingsAreUnscaledOnlyInUnscaledModeAndOffTimeScaleOne) {
    struct Case {
        bool useUnscaled;
        float timeScale;
        bool expectUnscaled;
    };
    const Case cases[] = {
        {false, 0.5f, false}, {true, 0.5f, true}, {true, 1.0f, false}, {true, 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "unscaled " << c.useUnscaled << " scale " << c.timeScale);
        mvTime::UseUnscaledTime = c.useUnscaled;
        mvTime::timeScale(c.timeScale);
        // Frames of uneven length, so the smoothed frame time differs from the last one.
        StepFrames(3, 0.05f);
        StepFrames(1, 0.01f);
        if (c.expectUnscaled) {
            EXPECT_FLOAT_EQ(mvTime::deltaTime(), Time::unscaledDeltaTime());
            EXPECT_FLOAT_EQ(mvTime::smoothDeltaTime(), Time::unscaledDeltaTime());
            EXPECT_FLOAT_EQ(mvTime::fixedDeltaTime(), Time::fixedUnscaledDeltaTime());
            EXPECT_FLOAT_EQ(mvTime::time(), Time::unscaledTime());
        } else {
            EXPECT_FLOAT_EQ(mvTime::deltaTime(), Time::deltaTime());
            EXPECT_FLOAT_EQ(mvTime::smoothDeltaTime(), Time::smoothDeltaTime());
            EXPECT_FLOAT_EQ(mvTime::fixedDeltaTime(), Time::fixedDeltaTime());
            EXPECT_FLOAT_EQ(mvTime::time(), Time::time());
        }
    }
    // The readings tell the modes apart.
    mvTime::UseUnscaledTime = true;
    mvTime::timeScale(0.5f);
    StepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(mvTime::deltaTime(), 0.1f);
    mvTime::UseUnscaledTime = false;
    EXPECT_FLOAT_EQ(mvTime::deltaTime(), 0.05f);
    EXPECT_NE(mvTime::time(), Time::unscaledTime());
}

TEST_F(MotionTimeTest, MotionScaleKeepsThePhysicsStepInProportionAndResetRestoresIt) {
    ASSERT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    mvTime::SetMotionTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);

    // Later calls scale the original step; they do not compound.
    mvTime::SetMotionTimeScale(0.25f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
    mvTime::SetMotionTimeScale(2.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.04f);
    mvTime::ResetMotionTimeScale();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    // A full stop: no physics step while stopped, the original one back after the reset.
    mvTime::SetMotionTimeScale(0.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.0f);
    mvTime::ResetMotionTimeScale();
    EXPECT_TRUE(std::isfinite(Time::fixedDeltaTime()));
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    // In unscaled mode the step is scaled the same way.
    mvTime::UseUnscaledTime = true;
    StepFrames(5);
    mvTime::SetMotionTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    mvTime::ResetMotionTimeScale();
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(MotionTimeTest, ResetWithoutAMotionScaleAndRefusedScalesLeaveTheStep) {
    // A time scale set directly (a pause menu) is not a motion scale: the step stays.
    mvTime::timeScale(0.5f);
    mvTime::ResetMotionTimeScale();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    mvTime::SetMotionTimeScale(-1.0f);
    mvTime::SetMotionTimeScale(std::nanf(""));
    EXPECT_TRUE(LoggedError("timeScale"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    // A step set by hand while no motion scale is in force is the one the next scale keeps.
    mvTime::fixedDeltaTime(0.04f);
    mvTime::SetMotionTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    mvTime::ResetMotionTimeScale();
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.04f);
}

}  // namespace
