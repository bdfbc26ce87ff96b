/*
 * Checks the attribution calls against a simulated SDK set up by a Profile. The first test covers
 * the two delayed answers, whether the SDK is enabled and the attribution record, by running
 * simulated time past their latencies. The second covers revenue reports, which are kept and
 * traced, and the lookup of the SDK object. Results are read from callbacks, in-memory lists and
 * trace entries.
 */
#include "platform/attribution/Attribution.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/platform/SimHarness.h"

namespace {

using namespace platform;
using namespace platform::attribution;
using platform::testing::SimHarness;

TEST(Attribution, AnswersEnabledAndTheRecordOnTheSdkThreadAsTheProfileSays) {
    struct Case {
        const char* name;
        bool enabled;
        bool arrives;
        // A record is expected only if the SDK is enabled and the record arrives; either one being
        // false leaves the callback uncalled.
        bool expectRecord;
    };
    const std::vector<Case> cases = {
        {"arrives", true, true, true},
        {"never arrives", true, false, false},
        {"disabled", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile p;
        p.attribution.enabled = c.enabled;
        p.attribution.arrives = c.arrives;
        // The two latencies differ, so the enabled answer can be checked at 0.2 s, well before a
        // record could come at 1.5 s.
        p.attribution.enabledLatency = 0.2;
        p.attribution.latency = 1.5;
        p.attribution.attribution.network = "Google Ads ACI";
        p.attribution.attribution.campaign = "city_night";
        p.attribution.attribution.costAmount = 0.35;
        SimHarness h(p);
        // The optional tells "not answered yet" from "answered false", which the disabled case
        // needs.
        std::optional<bool> enabled;
        std::optional<Attribution> record;
        double recordAt = -1;
        bool onWorker = false;
        IsEnabled([&](bool e) { enabled = e; });
        GetAttribution([&](const Attribution& a) {
            record = a;
            recordAt = h.services->dispatcher().Now();
            onWorker = !h.OnMainThread();
        });
        h.RunUntil(0.2);
        ASSERT_TRUE(enabled);
        EXPECT_EQ(*enabled, c.enabled);
        // Running far beyond the 1.5 s latency makes a missing record mean that none comes, not
        // that it is late.
        h.RunUntil(5);
        EXPECT_EQ(record.has_value(), c.expectRecord);
        if (record) {
            EXPECT_EQ(record->network, "Google Ads ACI");
            EXPECT_EQ(record->campaign, "city_night");
            EXPECT_EQ(record->costAmount, 0.35);
            EXPECT_NEAR(recordAt, 1.5, 1e-9);
            EXPECT_TRUE(onWorker);
            EXPECT_EQ(SimHarness::Traced("attribution", "attribution")[0]["network"],
                      "Google Ads ACI");
        }
    }
}

TEST(Attribution, RevenueReportsAreKeptAndTracedAndTheSdkObjectIsFound) {
    Profile p;
    p.attribution.sdkObject = SdkObject{"production", "token42", true};
    SimHarness h(p);
    AdRevenue r("admob_sdk");
    r.SetRevenue(0.0015, "USD");
    r.adRevenueNetwork = "SimNetwork";
    r.adRevenueUnit = "inter";
    r.adRevenuePlacement = "mission";
    TrackAdRevenue(r);
    const auto tracked = TrackedAdRevenues();
    ASSERT_EQ(tracked.size(), 1u);
    // The amount is stored unchanged, so an exact comparison holds; the traced copy below is
    // compared as a double read back from JSON.
    EXPECT_EQ(tracked[0].revenue, 0.0015);
    const auto traced = SimHarness::Traced("attribution", "track_ad_revenue");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["placement"], "mission");
    EXPECT_DOUBLE_EQ(traced[0]["value"].get<double>(), 0.0015);
    EXPECT_EQ(FindSdkObject(), (SdkObject{"production", "token42", true}));

    Profile none;
    // Clearing the optional describes a scene without an SDK object, for which the lookup must
    // return nothing.
    none.attribution.sdkObject.reset();
    // The first harness is still alive here, so the lookup must follow the profile of the newer
    // one.
    SimHarness other(none);
    EXPECT_FALSE(FindSdkObject());
}

}  // namespace
