/*
 * Drives the event-logging functions against simulated services and reads back what reached them.
 * A call can leave up to three traces: an analytics event, an ad-revenue report on the attribution
 * side, and a console echo governed by a switch. The tests compare these with literal names,
 * parameter order and text, so a reordered parameter fails just as a changed value does. The
 * switch is static and outlives a test, which is why the fixture clears it before and after.
 */
#include "services/analytics/FirebaseEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/Debug.h"
#include "platform/Services.h"
#include "platform/analytics/Analytics.h"
#include "platform/attribution/Attribution.h"
#include "platform/javabridge/JavaBridge.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace VQ_Library::NET;
using platform::analytics::Parameter;

class FirebaseEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartLogCapture();
        platform::Services::Options options;
        options.useEngine = false;
        // Posted functions run at once on the calling thread, so a test can read results straight
        // after a call without pumping frames.
        options.postToMainThread = [](std::function<void()> fn) { fn(); };
        services = std::make_unique<platform::Services>(platform::Profile{}, options);
        FirebaseEvent::isDebuggable = nullptr;
    }
    void TearDown() override {
        // The services go down before the log is reset, so lines written during shutdown are
        // discarded too and cannot reach the next test.
        services.reset();
        FirebaseEvent::isDebuggable = nullptr;
        Debug::Reset();
    }
    // Gives the newest event, or a blank one when nothing was logged, so that a missing event
    // shows up as a failed comparison instead of a back() on an empty vector.
    static platform::analytics::LoggedEvent Last() {
        auto events = platform::analytics::LoggedEvents();
        return events.empty() ? platform::analytics::LoggedEvent{} : events.back();
    }
    std::unique_ptr<platform::Services> services;
};

TEST_F(FirebaseEventTest, AdEventsCarryTheirNamesAndTextFormattedValues) {
    // The flag and the load time are expected as text, not numbers: true becomes "1" and 250
    // becomes "250". The second call covers the other side, where false and 0 are still sent as
    // "0" rather than left out.
    FirebaseEvent::LogEventAdRequest("INTER", "admob_sdk", "SimNetwork", "unit-1", true, 250);
    EXPECT_EQ(Last().name, "ad_request");
    EXPECT_EQ(Last().parameters, (std::vector<Parameter>{{"ad_format", "INTER"},
                                                         {"ad_platform", "admob_sdk"},
                                                         {"ad_source", "SimNetwork"},
                                                         {"ad_unit_id", "unit-1"},
                                                         {"is_load", "1"},
                                                         {"load_time", "250"}}));
    FirebaseEvent::LogEventAdRequest("NATIVE", "admob_sdk", "", "unit-2", false, 0);
    EXPECT_EQ(Last().parameters.at(4), Parameter("is_load", "0"));
    EXPECT_EQ(Last().parameters.at(5), Parameter("load_time", "0"));

    const std::vector<Parameter> click = {{"ad_format", "BANNER"},
                                          {"ad_platform", "admob_sdk"},
                                          {"ad_source", "src"},
                                          {"ad_unit_id", "u"},
                                          {"placement", "menu"}};
    // The three functions share one signature, so their pointers fit in one list and the same five
    // parameters are expected from each; only the event name differs.
    for (auto [log, name] : {std::pair{&FirebaseEvent::LogEventAdClick, "ad_click"},
                             std::pair{&FirebaseEvent::LogEventAdExpanded, "ad_expanded"},
                             std::pair{&FirebaseEvent::LogEventAdCollapsed, "ad_collapsed"}}) {
        log("BANNER", "admob_sdk", "src", "u", "menu");
        EXPECT_EQ(Last().name, name);
        EXPECT_EQ(Last().parameters, click);
    }
    FirebaseEvent::LogEventAdComplete("BANNER", "admob_sdk", "src", "u", "menu", 30);
    EXPECT_EQ(Last().name, "ad_complete");
    // The duration follows the five common parameters, so it is looked up as the last one.
    EXPECT_EQ(Last().parameters.back(), Parameter("ad_duration", "30"));

    FirebaseEvent::SetUserProperty("vq_network", "google");
    EXPECT_EQ(platform::analytics::UserProperties().at("vq_network"), "google");
}

TEST_F(FirebaseEventTest, TheImpressionGateComparesWithTheSinglePrecisionCap) {
    // Widening 0.3f to double gives a value slightly above the double 0.3. A gate written against
    // the double 0.3 would refuse the cap itself, which the table expects to pass.
    const double cap = static_cast<double>(0.3f);  // 0.30000001192092896
    struct Case {
        double value;
        const char* source;
        bool reported;
    };
    // The limit is inclusive: the cap passes and the very next double above it does not. The last
    // row is far below the cap yet refused, because its source is empty.
    const Case cases[] = {
        {0.0015, "SimNetwork", true},
        {0.3, "SimNetwork", true},  // 0.3 as a double lies below the cap
        {cap, "SimNetwork", true},
        {std::nextafter(cap, 1.0), "SimNetwork", false},
        {0.31, "SimNetwork", false},
        {0.001, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FirebaseEvent::B(c.value, c.source), c.reported);
        // Events and revenues pile up over the loop, so each case measures growth from its own
        // starting counts. A reported impression must add exactly one to both lists and a refused
        // one must add nothing to either, in step with what B() answers.
        const auto before = platform::analytics::LoggedEvents().size();
        const auto revenues = platform::attribution::TrackedAdRevenues().size();
        FirebaseEvent::LogEventAdImpression("INTER", "admob_sdk", c.source, "unit-1", "mission",
                                            true, c.value, "USD");
        EXPECT_EQ(platform::analytics::LoggedEvents().size() - before, c.reported ? 1u : 0u);
        EXPECT_EQ(platform::attribution::TrackedAdRevenues().size() - revenues,
                  c.reported ? 1u : 0u);
    }

    // One call feeds both sides. In the analytics event the revenue stays a double, 0.0125, while
    // is_show is text. In the attribution report the platform becomes the source, and the ad
    // source becomes the revenue network.
    FirebaseEvent::LogEventAdImpression("REWARDED", "admob_sdk", "SimNetwork", "unit-9", "claim",
                                        true, 0.0125, "EUR");
    EXPECT_EQ(Last().name, platform::analytics::kEventAdImpression);
    EXPECT_EQ(Last().parameters, (std::vector<Parameter>{{"ad_format", "REWARDED"},
                                                         {"ad_platform", "admob_sdk"},
                                                         {"ad_source", "SimNetwork"},
                                                         {"ad_unit_id", "unit-9"},
                                                         {"placement", "claim"},
                                                         {"is_show", "1"},
                                                         {"value", 0.0125},
                                                         {"currency", "EUR"}}));
    const auto report = platform::attribution::TrackedAdRevenues().back();
    EXPECT_EQ(report.source, "admob_sdk");
    EXPECT_EQ(report.revenue, 0.0125);
    EXPECT_EQ(report.currency, "EUR");
    EXPECT_EQ(report.adRevenueNetwork, "SimNetwork");
    EXPECT_EQ(report.adRevenueUnit, "unit-9");
    EXPECT_EQ(report.adRevenuePlacement, "claim");
}

TEST_F(FirebaseEventTest, TheEchoFollowsTheSwitchAndPrintsEachParameter) {
    // Neither a null switch nor one that returns false prints anything, though both events are
    // still logged.
    FirebaseEvent::LogEvent("fn_loading_start");
    FirebaseEvent::isDebuggable = [] { return false; };
    FirebaseEvent::LogEvent("fn_loading_end");
    EXPECT_TRUE(Debug::Captured().empty());

    FirebaseEvent::isDebuggable = [] { return true; };
    FirebaseEvent::LogEvent("fn_policy_show");
    FirebaseEvent::LogEvent("game_rating", {{"star", int64_t{4}}, {"where", "menu"}});
    // An impression that was not shown is still logged, with is_show = 0; 0.01 is under the cap
    // and the source is not empty. Its revenue is the one double among the parameters, and the
    // echo prints a fixed phrase for it instead of the number, while the int64 star above prints
    // as 4.
    FirebaseEvent::LogEventAdImpression("INTER", "admob_sdk", "S", "u", "p", false, 0.01, "USD");
    const auto lines = Debug::CapturedText(LogType::Log);
    // This has to be an ASSERT, since the checks below index three lines.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "<color=blue>FIREBASE EVENT:</color> fn_policy_show");
    EXPECT_EQ(lines[1],
              "<color=blue>FIREBASE EVENT:</color> game_rating: \n1. star = 4\n"
              "2. where = menu");
    EXPECT_EQ(lines[2],
              "<color=blue>FIREBASE EVENT:</color> ad_impression: \n"
              "1. ad_format = INTER\n2. ad_platform = admob_sdk\n3. ad_source = S\n"
              "4. ad_unit_id = u\n5. placement = p\n6. is_show = 0\n"
              "7. value = NỜ Ô NÔ ( BẮN STRING OR INT ĐI )\n8. currency = USD");
    // The five are the two silent events at the start plus the three echoed ones.
    EXPECT_EQ(platform::analytics::LoggedEvents().size(), 5u);  // the switch never drops events
}

TEST_F(FirebaseEventTest, TrackSceneSendsANormalisedNameAndEchoesItUnchanged) {
    FirebaseEvent::isDebuggable = [] { return true; };
    // The event gets the name in lower case with underscores for spaces, while the echo keeps the
    // caller's spelling.
    FirebaseEvent::TrackScene("Scene Night Main");
    EXPECT_EQ(Last().name, platform::analytics::kEventScreenView);
    EXPECT_EQ(Last().parameters,
              (std::vector<Parameter>{{"screen_name", "scene_night_main"},
                                      {"screen_class", platform::javabridge::kActivityClassName}}));
    EXPECT_EQ(Debug::CapturedText(LogType::Log).back(),
              "<color=blue>FIREBASE LOG SCENE:</color> Scene Night Main");
}

}  // namespace
