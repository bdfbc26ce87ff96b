#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/support/VectorExpect.h"

namespace {

// Same rotation (q and -q are the same).
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, 1e-5f)
        << a.x << " " << a.y << " " << a.z << " " << a.w << " vs " << b.x << " " << b.y << " "
        << b.z << " " << b.w;
}

struct RotateCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(Quaternion, EulerRotatesLeftHandedYUpZForward) {
    const RotateCase cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},  // yaw right
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{0, 180, 0}, Vector3::forward, Vector3::back},
        {{90, 0, 0}, Vector3::forward, Vector3::down},  // pitch down
        {{-90, 0, 0}, Vector3::forward, Vector3::up},
        {{90, 0, 0}, Vector3::up, Vector3::forward},
        {{0, 0, 90}, Vector3::right, Vector3::up},  // roll
        {{0, 0, 90}, Vector3::up, Vector3::left},
        {{0, 90, 0}, Vector3::right, Vector3::back},
        // Order Z, X, Y: roll first, then pitch, then yaw.
        {{90, 90, 0}, Vector3::forward, Vector3::down},
        {{90, 90, 0}, Vector3::up, Vector3::right},
        {{0, 90, 90}, Vector3::right, Vector3::up},
        {{90, 0, 90}, Vector3::right, Vector3::forward},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(Quaternion, EulerEqualsComposedAxisRotationsZThenXThenY) {
    Quaternion composed = Quaternion::AngleAxis(30, Vector3::up) *
                          Quaternion::AngleAxis(20, Vector3::right) *
                          Quaternion::AngleAxis(10, Vector3::forward);
    ExpectSameRotation(Quaternion::Euler(20, 30, 10), composed);
}

TEST(Quaternion, EulerAnglesRoundTripInZeroTo360) {
    const Vector3 cases[] = {{0, 0, 0},     {10, 20, 30},  {350, 10, 5}, {45, 270, 180},
                             {80, 300, 20}, {300, 45, 90}, {0, 359, 0},  {5, 0, 355}};
    for (const auto& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        ExpectNear(back, e, 2e-3f);
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
    // Negative input comes back wrapped into [0, 360).
    ExpectNear(Quaternion::Euler(-10, -20, -30).eulerAngles(), {350, 340, 330}, 2e-3f);
    // Pitch beyond 90 is the same rotation as another triple; the rotation must survive.
    Quaternion q = Quaternion::Euler(120, 30, 0);
    ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q);
    // Gimbal lock: straight down keeps the rotation.
    Quaternion g = Quaternion::Euler(90, 40, 10);
    ExpectSameRotation(Quaternion::Euler(g.eulerAngles()), g);
}

TEST(Quaternion, LookRotation) {
    ExpectSameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    Vector3 dir = Vector3(1, 2, 3).normalized();
    Quaternion q = Quaternion::LookRotation(dir * 5.0f);
    ExpectNear(q * Vector3::forward, dir);
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right, Vector3::up), 0.0f, 1e-5f);  // no roll
    EXPECT_GT((q * Vector3::up).y, 0.0f);
    // Forward parallel to up still looks the right way.
    ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);
    ExpectNear(Quaternion::LookRotation(Vector3::down) * Vector3::forward, Vector3::down);
    // A custom up rolls the result.
    ExpectNear(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up,
               Vector3::right);
}

TEST(Quaternion, FromToAngleAxisInverse) {
    const std::pair<Vector3, Vector3> pairs[] = {{Vector3::forward, Vector3::right},
                                                 {Vector3::up, {1, 1, 0}},
                                                 {Vector3::forward, Vector3::back},
                                                 {Vector3::right, Vector3::left},
                                                 {{1, 2, 3}, {1, 2, 3}}};
    for (const auto& [from, to] : pairs) {
        ExpectNear(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized());
    }
    Quaternion q = Quaternion::AngleAxis(90, Vector3::up);
    ExpectSameRotation(q, Quaternion::Euler(0, 90, 0));
    float angle;
    Vector3 axis;
    Quaternion::Euler(0, 0, 60).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60.0f, 1e-3f);
    ExpectNear(axis, Vector3::forward);
    Quaternion r = Quaternion::Euler(10, 50, 70);
    ExpectSameRotation(r * Quaternion::Inverse(r), Quaternion::identity);
    ExpectNear(Quaternion::Inverse(r) * (r * Vector3(1, 2, 3)), {1, 2, 3});
    EXPECT_TRUE((r == Quaternion{-r.x, -r.y, -r.z, -r.w}));
}

TEST(Quaternion, InterpolationAndAngles) {
    Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);  // clamped
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    ExpectSameRotation(Quaternion::Lerp(a, b, 1.0f), b);
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0));
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 500.0f), b);  // no overshoot
    // Slerp takes the shorter arc even when b is given with the opposite sign.
    Quaternion nb{-b.x, -b.y, -b.z, -b.w};
    ExpectSameRotation(Quaternion::Slerp(a, nb, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Lerp(a, nb, 0.5f), Quaternion::Euler(0, 45, 0));
}

}  // namespace
