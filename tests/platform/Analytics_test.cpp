/*
 * Checks the analytics calls against a simulated platform whose Profile sets the dependency status
 * and how long the check takes. Each test builds a SimHarness first, makes its calls, and then
 * compares what was kept in memory with what was traced. Time moves only when a test runs the
 * harness forward, so the asynchronous check can be observed both before and after its answer.
 */
#include "platform/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/SimHarness.h"

namespace {

using namespace platform;
using namespace platform::analytics;
using platform::testing::SimHarness;

TEST(Analytics, TheDependencyCheckAnswersTheProfilesStatusOnTheMainThread) {
    for (DependencyStatus status :
         {DependencyStatus::Available, DependencyStatus::UnavailableUpdateRequired}) {
        SCOPED_TRACE(ToString(status));
        Profile p;
        p.analytics.dependencyStatus = status;
        p.analytics.dependencyLatency = 0.4;
        SimHarness h(p);
        Task<DependencyStatus> task = CheckAndFixDependenciesAsync();
        // Shows that the continuation ran; the expectations inside it would otherwise be skipped
        // without any failure.
        bool continued = false;
        task.ContinueWithOnMainThread([&](const Task<DependencyStatus>& t) {
            continued = true;
            EXPECT_TRUE(h.OnMainThread());
            EXPECT_EQ(t.Result(), status);
        });
        // With a latency of 0.4 s the task must still be open at 0.3 and be complete at 0.4.
        h.RunUntil(0.3);
        EXPECT_FALSE(task.IsCompleted());
        h.RunUntil(0.4);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_TRUE(continued);
        const auto traced = SimHarness::Traced("remote_config", "check_dependencies");
        // One check leaves two trace entries, and the second carries the status.
        ASSERT_EQ(traced.size(), 2u);
        EXPECT_EQ(traced[1]["status"], ToString(status));
    }
    // This status is not part of the loop above, so its text is checked separately.
    EXPECT_EQ(ToString(DependencyStatus::UnavailableOther), "UnavailableOther");
}

TEST(Analytics, EventsAndUserPropertiesAreKeptAndTracedWithTheirParameters) {
    SimHarness h;
    LogEvent("fn_loading_start");
    LogEvent("game_rating", "star", int64_t{4});
    LogEvent("ad_click", "ad_format", "INTER");
    // Parameters keep the order of this list, which is why the value is found at index 1 below.
    LogEvent(kEventAdImpression, {{kParameterAdPlatform, "admob_sdk"},
                                  {kParameterValue, 0.012345},
                                  {kParameterCurrency, "USD"},
                                  {"is_load", "1"}});
    SetUserProperty("vq_network", "google");
    SetUserProperty("vq_network", "unity");  // the last value wins

    const std::vector<LoggedEvent> events = LoggedEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "fn_loading_start");
    EXPECT_TRUE(events[0].parameters.empty());
    // The event was logged with an int64_t 4 and is compared with a plain int 4; both must give
    // equal parameters.
    EXPECT_EQ(events[1].parameters[0], Parameter("star", 4));
    EXPECT_EQ(events[3].parameters[1], Parameter("value", 0.012345));
    EXPECT_EQ(UserProperties().at("vq_network"), "unity");

    const auto traced = SimHarness::Traced("event");
    ASSERT_EQ(traced.size(), 4u);
    EXPECT_EQ(traced[3]["name"], "ad_impression");
    EXPECT_DOUBLE_EQ(traced[3]["params"]["value"].get<double>(), 0.012345);
    EXPECT_EQ(traced[3]["params"]["is_load"], "1");  // texts stay texts
    EXPECT_EQ(traced[1]["params"]["star"], 4);
    const auto props = SimHarness::Traced("user_property");
    // The trace holds both writes of the property, while the map above holds just the last value.
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[1]["value"], "unity");
}

TEST(Analytics, AnUnavailableSdkDropsEventsAndProperties) {
    Profile p;
    // No dependency check is run here: the profile's status alone makes the calls drop their data,
    // in memory and in the trace.
    p.analytics.dependencyStatus = DependencyStatus::UnavailableMissing;
    SimHarness h(p);
    LogEvent("fn_loading_start");
    SetUserProperty("vq_network", "google");
    EXPECT_TRUE(LoggedEvents().empty());
    EXPECT_TRUE(UserProperties().empty());
    EXPECT_TRUE(SimHarness::Traced("event").empty());
}

}  // namespace
