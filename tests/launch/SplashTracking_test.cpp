#include "launch/SplashTracking.h"

#include <gtest/gtest.h>

TEST(SplashTrackingTest, Placeholder) {
    SUCCEED();
}
