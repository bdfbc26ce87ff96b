/*
 * Pins the edge behaviour of small value helpers: decimal rounding, a layer mask test, an
 * inclusive range and a pair of setting and running value. The cases need no engine fixture and
 * share no state, so they can run in any order.
 */
#include "hero/addon/AddonUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace com::torvane::games;

TEST(AddonUtility, RoundToDigitsSendsTiesToTheEvenNeighbour) {
    struct Case {
        float value;
        int digits;
        float expected;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties: 0.125 at 2 digits scales to 12.5
    // and goes to 12, while 0.375 scales to 37.5 and goes to 38.
    const Case cases[] = {
        {0.125f, 2, 0.12f},  // exact tie, down to even
        {0.375f, 2, 0.38f},  // exact tie, up to even
        {-0.125f, 2, -0.12f},     {2.5f, 0, 2.0f},
        {3.5f, 0, 4.0f},          {2.675f, 2, 2.67f},  // the float lies just below the tie
        {2.5f + 0.004f, 2, 2.5f}, {1.23456f, 3, 1.235f},
        {7.0f, -3, 7.0f},  // negative digits count as 0
        {0.5f, 20, 0.5f},  // more than 15 digits count as 15
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(RoundToDigits(c.value, c.digits), c.expected)
            << c.value << " to " << c.digits;
    }
    EXPECT_TRUE(std::isnan(RoundToDigits(std::numeric_limits<float>::quiet_NaN(), 2)));
    EXPECT_EQ(RoundToDigits(std::numeric_limits<float>::infinity(), 2),
              std::numeric_limits<float>::infinity());
}

TEST(AddonUtility, LayerInMaskIsFalseOutsideTheLayerRange) {
    // Bit 31 is shifted as unsigned because it is the sign bit of int; the mask is then negative.
    const int mask = (1 << 0) | (1 << 8) | static_cast<int>(1u << 31);
    EXPECT_TRUE(IsInLayerMask(0, mask));
    EXPECT_TRUE(IsInLayerMask(8, mask));
    EXPECT_TRUE(IsInLayerMask(31, mask));
    EXPECT_FALSE(IsInLayerMask(9, mask));
    // With every bit set, a false result must come from the range check on the layer.
    EXPECT_FALSE(IsInLayerMask(-1, ~0));
    EXPECT_FALSE(IsInLayerMask(32, ~0));
}

TEST(AddonUtility, MinMaxRangeIncludesBothEnds) {
    // The third argument is the value that IsInRange() tests when called without one; 39.99 lies
    // just under the minimum.
    const MinMaxValue crashAngle(40.0f, 90.0f, 39.99f);
    EXPECT_FALSE(crashAngle.IsInRange());
    EXPECT_TRUE(crashAngle.IsInRange(40.0f));
    EXPECT_TRUE(crashAngle.IsInRange(90.0f));
    EXPECT_FALSE(crashAngle.IsInRange(90.01f));
    EXPECT_FLOAT_EQ(crashAngle.Clamp(5.0f), 40.0f);
    EXPECT_FLOAT_EQ(crashAngle.Clamp(500.0f), 90.0f);
    EXPECT_FLOAT_EQ(crashAngle.Clamp(60.0f), 60.0f);
}

TEST(AddonUtility, OriginRecordsKeepTheSettingApartFromTheRunningValue) {
    OriginInt sprints(3);
    OriginFloat rolling(45.0f);
    // `now` starts at 0 whatever the setting, which is why adding 2 to a record made with 3 gives
    // 2.
    sprints.now += 2;
    rolling.now = -12.5f;
    EXPECT_EQ(sprints.origin, 3);
    EXPECT_EQ(sprints.now, 2);
    EXPECT_FLOAT_EQ(rolling.origin, 45.0f);
    EXPECT_FLOAT_EQ(rolling.now, -12.5f);
}
