/*
 * Checks that a path turns a fraction from 0 to 1 into a distance along its length, for straight
 * legs and for curves.
 */
#include "engine/tween/TweenPath.h"

#include <gtest/gtest.h>

namespace {

using engine::detail::TweenPath;

TEST(TweenPath, LinearPathsWalkAtEvenSpeed) {
    TweenPath path({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, PathType::Linear);
    EXPECT_FLOAT_EQ(path.Length(), 4.0f);
    // Half of 4 units is 2, still on the first leg; counting waypoints instead would give the
    // corner at (3, 0, 0).
    EXPECT_EQ(path.Evaluate(0.5f), Vector3(2, 0, 0));
    EXPECT_EQ(path.Evaluate(0.875f), Vector3(3, 0.5f, 0));
    EXPECT_EQ(path.Evaluate(1.0f), Vector3(3, 1, 0));
    EXPECT_EQ(path.Evaluate(-1.0f), Vector3(0, 0, 0));
}

TEST(TweenPath, CurvesPassThroughTheirPointsAndRepeatedPointsCostNothing) {
    Vector3 p(1, 0, 0), t(0, -2.27f, -8.19f);
    // The doubled end points create segments of no length, which must not disturb the curve's
    // ends.
    TweenPath path({p, p, p + (t - p) * 0.5f + Vector3(0, 0.75f, 0), t, t}, PathType::CatmullRom);
    EXPECT_GT(path.Length(), Vector3::Distance(p, t));
    EXPECT_EQ(path.Evaluate(0.0f), p);
    EXPECT_EQ(path.Evaluate(1.0f), t);
    // The middle waypoint lies on the curve.
    Vector3 mid = p + (t - p) * 0.5f + Vector3(0, 0.75f, 0);
    // The fraction at which the curve meets the middle point is not known, so the loop searches
    // for the closest sample.
    float best = 1e9f;
    for (int i = 0; i <= 1000; ++i)
        best = std::min(best, Vector3::Distance(path.Evaluate(i / 1000.0f), mid));
    EXPECT_LT(best, 0.02f);
    // A single point (or none) stays put.
    EXPECT_EQ(TweenPath({p}, PathType::CatmullRom).Evaluate(0.5f), p);
    EXPECT_EQ(TweenPath({}, PathType::Linear).Evaluate(0.5f), Vector3::zero);
}

}  // namespace
