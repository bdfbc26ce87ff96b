/*
 * Checks the random generator for repeatable sequences, exact range limits and evenly spread
 * geometric samples. The generator is one shared static state, so the tests seed it with
 * InitState() before they draw. The fixed seeds make the statistical checks give the same result
 * on each run.
 */
#include "engine/system/Random.h"

#include <set>

#include <gtest/gtest.h>

namespace {

TEST(Random, SeedReproducesTheSequence) {
    Random::InitState(42);
    std::vector<float> a;
    for (int i = 0; i < 20; ++i) a.push_back(Random::value());
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::value(), a[i]);
    Random::InitState(43);
    EXPECT_NE(Random::value(), a[0]);
    // State can be saved and restored.
    auto s = Random::state();
    // The saved state is taken before this draw, so restoring it must produce the same number
    // again.
    int x = Random::Range(0, 1000);
    Random::SetState(s);
    EXPECT_EQ(Random::Range(0, 1000), x);
}

TEST(Random, IntRangeExcludesMax) {
    Random::InitState(7);
    // Collects the distinct results: 2000 draws over five values leave practically no chance of
    // missing one.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Random::Range(4, 5), 4);
    // Reversed bounds: (max, min].
    std::set<int> reversed;
    // The first argument stays the included one: Range(3, 0) can give 3, 2 and 1, but not 0.
    for (int i = 0; i < 500; ++i) reversed.insert(Random::Range(3, 0));
    EXPECT_EQ(reversed, (std::set<int>{1, 2, 3}));
    // The full int span neither overflows nor returns max.
    for (int i = 0; i < 200; ++i) EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    EXPECT_EQ(engine::detail::UnitFromBits(0), 0.0f);
    // 0x7FFFFF already maps to exactly 1.0, which is what lets a float range reach its upper end,
    // unlike the int form.
    EXPECT_EQ(engine::detail::UnitFromBits(0x7FFFFF), 1.0f);
    EXPECT_EQ(engine::detail::UnitFromBits(0xFFFFFFFF), 1.0f);
    Random::InitState(1);
    // Each starts at the opposite end of the range, so the first draws replace them.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::Range(2.0f, 4.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 4.0f);
        lo = std::min(lo, Random::value());
        hi = std::max(hi, Random::value());
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    // Mixed arguments pick the float form unless both are integers.
    static_assert(std::is_same_v<decltype(Random::Range(0, 2.5f)), float>);
    static_assert(std::is_same_v<decltype(Random::Range(0.0, 1.0)), float>);
    // A long with an int still selects the int form; the double pair above it gives float, not
    // double.
    static_assert(std::is_same_v<decltype(Random::Range(0L, 3)), int>);
}

TEST(Random, GeometricSamples) {
    Random::InitState(3);
    Vector3 sum;
    for (int i = 0; i < 1000; ++i) {
        Vector3 in = Random::insideUnitSphere();
        ASSERT_LE(in.sqrMagnitude(), 1.0f);
        EXPECT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
        Quaternion q = Random::rotation();
        // The dot product of a quaternion with itself is its squared length, so 1 means a valid
        // rotation.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // Evenly spread unit vectors nearly cancel: the mean of 1000 has a length of about
        // 1/sqrt(1000), or 0.03, well under the 0.1 allowed. A favoured direction would leave a
        // longer mean.
        sum += q * Vector3::forward;
    }
    EXPECT_LT((sum / 1000.0f).magnitude(), 0.1f);  // rotations spread evenly
}

}  // namespace
