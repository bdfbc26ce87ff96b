#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

TEST(AnimationCurve, HoldsTheEndKeysOutsideAndIsZeroWithoutKeys) {
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.3f), 0.0f);
    const AnimationCurve one{{0.5f, 2.0f}};
    EXPECT_EQ(one.Evaluate(-10.0f), 2.0f);
    EXPECT_EQ(one.Evaluate(10.0f), 2.0f);
    const AnimationCurve curve{{0.0f, 1.0f, 5.0f, 5.0f}, {1.0f, 3.0f, 5.0f, 5.0f}};
    EXPECT_EQ(curve.Evaluate(-1.0f), 1.0f);  // tangents do not extrapolate
    EXPECT_EQ(curve.Evaluate(2.0f), 3.0f);
}

TEST(AnimationCurve, EvaluatesHermiteSegmentsWithTheirTangents) {
    // The rope's wave envelope: flat keys (0, 0), (0.6, 0.6), (1, 0).
    const AnimationCurve envelope{{0.0f, 0.0f}, {0.6f, 0.6f}, {1.0f, 0.0f}};
    const std::pair<float, float> flat[] = {
        {0.0f, 0.0f}, {0.3f, 0.3f}, {0.6f, 0.6f}, {0.8f, 0.3f}, {1.0f, 0.0f}};
    for (auto [t, v] : flat) EXPECT_NEAR(envelope.Evaluate(t), v, 1e-5f) << t;
    // Flat tangents ease in: a quarter of the way gives less than a quarter of the rise.
    EXPECT_LT(envelope.Evaluate(0.15f), 0.15f);

    // Matching tangents make a straight line; an out tangent of 0.35 lifts the start.
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    for (float t : {0.25f, 0.5f, 1.0f, 1.5f}) EXPECT_NEAR(line.Evaluate(t), 2.0f * t, 1e-5f) << t;
    const AnimationCurve offset{{0.0f, 0.0f, 0.0f, 0.35f}, {0.65f, 0.06f}, {1.0f, 0.0f}};
    // h10 * dt * m0 + h01 * v1 at s = 0.5: 0.125 * 0.65 * 0.35 + 0.5 * 0.06.
    EXPECT_NEAR(offset.Evaluate(0.325f), 0.125f * 0.65f * 0.35f + 0.03f, 1e-6f);
}

TEST(AnimationCurve, KeepsKeysSortedAndReplacesATime) {
    AnimationCurve c{{1.0f, 10.0f}, {0.0f, 0.0f}};
    ASSERT_EQ(c.length(), 2);
    EXPECT_EQ(c.keys()[0].time, 0.0f);
    EXPECT_EQ(c.AddKey(0.5f, 5.0f), 1);
    EXPECT_EQ(c.AddKey(1.0f, 20.0f), 2);
    EXPECT_EQ(c.length(), 3);
    EXPECT_EQ(c.Evaluate(1.0f), 20.0f);
}

}  // namespace
