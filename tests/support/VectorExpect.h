// ExpectNear for vectors: each component within eps, the failing one named.
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << "x";
    EXPECT_NEAR(actual.y, expected.y, eps) << "y";
    EXPECT_NEAR(actual.z, expected.z, eps) << "z";
}
