/*
 * Checks the easing functions against known values, at both ends and for unusual input. Evaluate()
 * turns a fraction, or a time and a duration, into an eased fraction, and Value() applies that to
 * a start and an end value.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct EaseCase {
    Ease ease;
    float fraction;
    float expected;
};

TEST(Ease, ValuesAtKnownFractions) {
    // Values that can be worked out by hand: InExpo at 0.5 is 2 to the power -5, or 0.03125, and
    // InBounce mirrors OutBounce, 1 - 0.765625 = 0.234375. The Back eases leave the range 0..1 on
    // purpose.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.9f, 0.988125f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.fraction), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.fraction;
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number from Unset to Custom, so an ease added between the two is covered
    // without an edit here.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::Custom); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-5f) << e;
    }
}

TEST(Ease, DefaultIsOutQuadAndParametersApply) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    // Unset falls back to the default OutQuad: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Unset, 0.5f), 0.75f);
    // Time over a duration, a zero duration, fractions outside 0..1.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 1.0f, 2.0f), 0.25f);
    // A zero duration counts as finished instead of dividing zero by zero.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 0.0f, 0.0f), 1.0f);
    // 3 s of a 2 s tween is limited to the end, not carried on to 1.5.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Linear, 3.0f, 2.0f), 1.0f);
    // Back without overshoot is a cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 1.0f, 0.0f), 0.125f, 1e-6f);
    // Elastic overshoots past 1 on the way.
    float peak = 0.0f;
    // Samples the curve in steps of 0.01, as the test needs the height of the peak but not its
    // place.
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, Easing::Evaluate(Ease::OutElastic, i / 100.0f));
    EXPECT_GT(peak, 1.05f);
    // Flash blinks back towards 0 before it ends on 1.
    EXPECT_LT(Easing::Evaluate(Ease::Flash, 2.0f / 3.0f, 1.0f, 2.0f), 0.01f);
}

TEST(Ease, CustomCurvesAndEasedValues) {
    EaseFunction square = [](float t) { return t * t; };
    EXPECT_FLOAT_EQ(Easing::Evaluate(square, 0.5f), 0.25f);
    // An empty function leaves the fraction as it is, like Linear.
    EXPECT_FLOAT_EQ(Easing::Evaluate(EaseFunction{}, 0.4f), 0.4f);
    // Without an ease the default applies: 10 + 10 * 0.75 = 17.5, against 15 for Linear.
    EXPECT_FLOAT_EQ(Easing::Value(10.0f, 20.0f, 0.5f), 17.5f);
    EXPECT_FLOAT_EQ(Easing::Value(10.0f, 20.0f, 0.5f, Ease::Linear), 15.0f);
    // The custom curve gives 0.25, and 8 * 0.25 = 2.
    EXPECT_FLOAT_EQ(Easing::Value(0.0f, 8.0f, 0.5f, square), 2.0f);
}

}  // namespace
