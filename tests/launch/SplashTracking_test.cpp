#include "launch/SplashTracking.h"

#include <gtest/gtest.h>

TEST(SplashTrackingTest, DISABLED_Placeholder) {
    SUCCEED();
}
