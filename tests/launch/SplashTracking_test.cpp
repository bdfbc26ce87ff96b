/*
 * Checks the event names, parameters and user properties that the static SplashTracking calls send
 * to analytics. The tests call SplashTracking directly, without booting a scene, and read the
 * result back through EventNames and Param, the captured log or the platform's user property
 * table. What is sent depends on shared state: the fetchComplete flag of the remote configuration
 * singleton, the CurrentGame counter and the simulated clock.
 */
#include "launch/SplashTracking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/launch/LaunchFixture.h"

namespace launch_test {
namespace {

using WendoLib::Scripts::Common::CommonRemoteConfig;
using WendoLib::Splash::SplashTracking;

class SplashTrackingTest : public LaunchFlowTest {
protected:
    void SetUp() override {
        LaunchFlowTest::SetUp();
        services = std::make_unique<platform::Services>(profile);
    }
};

TEST_F(SplashTrackingTest, NamesAndParametersOfTheFunnelEvents) {
    SplashTracking::OnboardingShow(10);
    SplashTracking::OnboardingNext(2);
    SplashTracking::PolicyEnd(true);
    SplashTracking::Rating(3);
    SplashTracking::ShowNativeFull();
    // The name puts a 0 before the number as it is, so 2 gives "02" but 10 gives "010"; this is
    // not padding to two digits.
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"fn_onboarding_010_show", "fn_onboarding_02_next",
                                        "fn_policy_end", "game_rating", "fn_show_native_full"}));
    EXPECT_EQ(Param("fn_policy_end", "is_auto_close"), "1");
    EXPECT_EQ(Param("game_rating", "value"), "3");
    EXPECT_TRUE(Debug::CapturedContains("[TRACKING] fn_policy_end_isAutoClose_1"));
}

TEST_F(SplashTrackingTest, UserPropertiesOnlyAfterTheParseAndTestSegmentZeroWithoutTheRecord) {
    SplashTracking::SetUserProperty();
    EXPECT_TRUE(EventNames().empty());
    EXPECT_EQ(SplashTracking::CurrentGame(), 0);

    CommonRemoteConfig::instance()->fetchComplete = true;  // parsed, but no "Splash"
    // Each call after the parse adds one to CurrentGame and sends one fn_loading_start, so two
    // calls give 2 and two events.
    SplashTracking::SetUserProperty();
    SplashTracking::SetUserProperty();
    EXPECT_EQ(SplashTracking::CurrentGame(), 2);
    EXPECT_EQ(platform::analytics::UserProperties()["current_game"], "2");
    EXPECT_EQ(platform::analytics::UserProperties()["test_segment"], "0");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"fn_loading_start", "fn_loading_start"}));
}

TEST_F(SplashTrackingTest, HomeShowIsSentOnceWithTheTimeSinceTheLoadingStart) {
    SplashTracking::LoadingStart();
    // StepUntil takes a point on the startup clock, not a length of time.
    StepUntil(1.5f);
    SplashTracking::HomeShow();
    SplashTracking::HomeShow();
    int sent = 0;
    for (auto& n : EventNames()) sent += n == "fn_home_show";
    EXPECT_EQ(sent, 1);
    // A missing duration reads as 0, which fails the range check below instead of throwing.
    const int ms = std::stoi(Param("fn_home_show", "duration").value_or("0"));
    EXPECT_NEAR(ms, 1500, 40);
}

}  // namespace
}  // namespace launch_test
