#include "engine/math/MathUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(MathUtil, RoundsHalvesToEven) {
    const std::pair<float, int> cases[] = {{0.5f, 0},    {1.5f, 2},   {2.5f, 2},   {3.5f, 4},
                                           {-0.5f, 0},   {-1.5f, -2}, {-2.5f, -2}, {1.4999f, 1},
                                           {1.5001f, 2}, {-1.6f, -2}, {7.0f, 7}};
    for (auto [in, out] : cases) {
        EXPECT_EQ(MathUtil::RoundToInt(in), out) << in;
        EXPECT_EQ(MathUtil::Round(in), static_cast<float>(out)) << in;
    }
    // Out of range saturates instead of being undefined.
    EXPECT_EQ(MathUtil::RoundToInt(1e20f), INT32_MAX);
    EXPECT_EQ(MathUtil::FloorToInt(-1e20f), INT32_MIN);
    EXPECT_EQ(MathUtil::CeilToInt(std::nanf("")), 0);
    EXPECT_EQ(MathUtil::FloorToInt(-0.5f), -1);
}

TEST(MathUtil, WrapsAndAngles) {
    EXPECT_FLOAT_EQ(MathUtil::Repeat(7.5f, 3.0f), 1.5f);
    EXPECT_FLOAT_EQ(MathUtil::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(MathUtil::PingPong(3.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(MathUtil::PingPong(1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(MathUtil::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(MathUtil::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(MathUtil::DeltaAngle(0.0f, 540.0f), 180.0f);
    EXPECT_FLOAT_EQ(MathUtil::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(MathUtil::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(MathUtil::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(MathUtil, InterpolationClampsWhereItShould) {
    EXPECT_FLOAT_EQ(MathUtil::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(MathUtil::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(MathUtil::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(MathUtil::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    EXPECT_FLOAT_EQ(MathUtil::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);  // no division by zero
    EXPECT_FLOAT_EQ(MathUtil::Clamp01(-2.0f), 0.0f);
    EXPECT_EQ(MathUtil::Clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(MathUtil::MoveTowards(1.0f, 2.0f, 0.25f), 1.25f);
    EXPECT_FLOAT_EQ(MathUtil::MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
    EXPECT_TRUE(MathUtil::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(MathUtil::Approximately(1000.0f, 1000.0001f));
    EXPECT_FALSE(MathUtil::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(MathUtil::Approximately(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(MathUtil::Sign(0.0f), 1.0f);
}

TEST(MathUtil, SmoothDampApproachesWithoutOvershoot) {
    float v = 0.0f, x = 0.0f, last = 0.0f;
    for (int i = 0; i < 200; ++i) {
        x = MathUtil::SmoothDamp(x, 10.0f, v, 0.3f, MathUtil::Infinity, 0.02f);
        ASSERT_LE(x, 10.0f);
        ASSERT_GE(x, last);
        last = x;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    // The speed limit holds.
    v = 0.0f;
    float y = MathUtil::SmoothDamp(0.0f, 100.0f, v, 0.1f, 5.0f, 0.1f);
    EXPECT_LE(y, 0.5f + 1e-4f);
    // A zero frame time changes nothing.
    v = 0.0f;
    EXPECT_FLOAT_EQ(MathUtil::SmoothDamp(1.0f, 5.0f, v, 0.3f, MathUtil::Infinity, 0.0f), 1.0f);
}

}  // namespace
