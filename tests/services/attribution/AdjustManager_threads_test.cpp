#include <gtest/gtest.h>

#include "services/attribution/AdjustManager.h"
#include "tests/services/attribution/AttributionFixture.h"

namespace services_test {
namespace {

// The SDK answers "is enabled" and delivers the attribution on its own thread while the
// manager's routines poll the flags each frame; many queries are in flight at once.
TEST_F(AttributionTest, CallbacksOnTheSdkThreadMeetTheRoutinesPolling) {
    profile.attribution.enabledLatency = 0.5;  // about 30 queries in flight
    profile.attribution.latency = 0.2;
    Start();
    ASSERT_TRUE(UntilClassified());
    StepFrames(30);
    EXPECT_TRUE(adjust->IsEnable());
    EXPECT_EQ(adjust->NetworkName, "google_ads");
    EXPECT_EQ(networkReady, 1);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace services_test
