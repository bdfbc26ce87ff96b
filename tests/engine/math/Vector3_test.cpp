#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include "engine/math/Vector4.h"
#include "tests/support/VectorExpect.h"

namespace {

TEST(Vector3, LeftHandedBasis) {
    ExpectNear(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    ExpectNear(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    EXPECT_EQ(Vector3::forward + Vector3::back, Vector3::zero);
    EXPECT_EQ(Vector3::left, -Vector3::right);
    EXPECT_EQ(Vector3::down * 2.0f, Vector3(0, -2, 0));
}

TEST(Vector3, LengthAndNormalization) {
    Vector3 v{3, 4, 0};
    EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.sqrMagnitude(), 25.0f);
    ExpectNear(v.normalized(), {0.6f, 0.8f, 0});
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);  // too short to have a direction
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 1, 3}), 2.0f);
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
    ExpectNear(Vector3::ClampMagnitude({0, 10, 0}, 2.0f), {0, 2, 0});
    // Equality is approximate.
    EXPECT_TRUE((Vector3{1, 2, 3} == Vector3{1, 2, 3.000001f}));
    EXPECT_TRUE((Vector3{1, 2, 3} != Vector3{1, 2, 3.001f}));
}

TEST(Vector3, AnglesAndProjections) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, {0, 0, -5}), 180.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero, Vector3::right), 0.0f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up * 4.0f), {1, 0, 3});
    ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::zero), {1, 2, 3});
    ExpectNear(Vector3::Project({1, 2, 3}, {0, 0, 2}), {0, 0, 3});
    ExpectNear(Vector3::Project({1, 2, 3}, Vector3::zero), Vector3::zero);
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0});
}

TEST(Vector3, StepwiseMotion) {
    ExpectNear(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 3.0f), {3, 0, 0});
    ExpectNear(Vector3::MoveTowards(Vector3::zero, {1, 0, 0}, 3.0f), {1, 0, 0});  // no overshoot
    ExpectNear(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), {1, 2, 3});
    ExpectNear(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 2.0f), {2, 4, 6});
    ExpectNear(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 2.0f), {4, 8, 12});
    ExpectNear(Vector3::Slerp(Vector3::forward, Vector3::right * 3.0f, 0.5f),
               Vector3(1, 0, 1).normalized() * 2.0f);
    // RotateTowards turns by at most the given radians and changes length by at most the delta.
    Vector3 r =
        Vector3::RotateTowards(Vector3::forward, Vector3::right * 2.0f, MathUtil::PI / 4, 0.5f);
    EXPECT_NEAR(Vector3::Angle(r, Vector3::forward), 45.0f, 1e-3f);
    EXPECT_NEAR(r.magnitude(), 1.5f, 1e-4f);
    ExpectNear(Vector3::RotateTowards(Vector3::forward, Vector3::right, 10.0f, 0.0f),
               Vector3::right);
    // Opposite directions still turn.
    Vector3 o = Vector3::RotateTowards(Vector3::forward, Vector3::back, MathUtil::PI / 2, 0.0f);
    EXPECT_NEAR(Vector3::Angle(o, Vector3::forward), 90.0f, 1e-3f);
    Vector3 vel;
    Vector3 p = Vector3::zero;
    for (int i = 0; i < 300; ++i)
        p = Vector3::SmoothDamp(p, {0, 5, 0}, vel, 0.2f, MathUtil::Infinity, 0.02f);
    ExpectNear(p, {0, 5, 0}, 1e-3f);
}

TEST(Vector3, ConvertsToOtherVectors) {
    Vector2 v2 = Vector3{1, 2, 3};
    EXPECT_EQ(v2, Vector2(1, 2));
    Vector3 v3 = Vector2{4, 5};
    EXPECT_EQ(v3, Vector3(4, 5, 0));
    Vector4 v4 = Vector3{1, 2, 3};
    EXPECT_EQ(v4, Vector4(1, 2, 3, 0));
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f,
                1e-4f);  // counter-clockwise
}

}  // namespace
