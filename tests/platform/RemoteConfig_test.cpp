/*
 * Exercises the simulated remote config: values come from defaults set by the app until a fetch
 * has brought the server's values and an activation has put them into use. The profile supplies
 * the server's values, the latency and a list of fetch outcomes. Tasks finish only as the harness
 * advances the clock, so the tests start a call, move time and then look at the task and the fetch
 * status. Caching and throttling depend on that same clock.
 */
#include "platform/remoteconfig/RemoteConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/SimHarness.h"

namespace {

using namespace platform;
using namespace platform::remoteconfig;
using platform::testing::SimHarness;

// The shared starting point: two server values, a fetch that takes 0.5 s and a fixed local clock,
// against which the reported fetch and throttle times are checked.
Profile WithServer() {
    Profile p;
    p.remoteConfig.server = {{"ads_config", "{\"server\":1}"}, {"remote_ads_time", "45.5"}};
    p.remoteConfig.fetchLatency = 0.5;
    p.device.localTimeAtStart = {2025, 3, 1, 9, 0, 0};
    return p;
}

TEST(RemoteConfig, DefaultsServeUntilAFetchedValueIsActivated) {
    SimHarness h(WithServer());
    SetDefaultsAsync({{"ads_config", "{\"default\":1}"}, {"custom_config", "{}"}});
    h.Frame(0);
    EXPECT_EQ(GetValue("ads_config").StringValue(), "{\"default\":1}");
    EXPECT_EQ(GetValue("ads_config").source, ValueSource::Default);
    // A key with neither a fetched value nor a default still gives a value object, marked with the
    // Static source.
    EXPECT_EQ(GetValue("missing").source, ValueSource::Static);
    EXPECT_EQ(Info().lastFetchStatus, LastFetchStatus::NoFetchYet);

    Task<> fetch = FetchAsync(0);
    bool continuedOnMain = false;
    // The flag needs both conditions: the continuation ran on the harness's main thread, and the
    // task it received had succeeded.
    fetch.ContinueWithOnMainThread([&](const Task<>& t) {
        continuedOnMain = h.OnMainThread() && t.IsCompletedSuccessfully();
    });
    // With a latency of 0.5 s the task is open at 0.4 s and finished at 0.5 s, the exact moment it
    // is due.
    h.RunUntil(0.4);
    EXPECT_FALSE(fetch.IsCompleted());
    h.RunUntil(0.5);
    EXPECT_TRUE(continuedOnMain);
    EXPECT_EQ(Info().lastFetchStatus, LastFetchStatus::Success);
    // The fetch ended half a second after 09:00:00; the reported time holds whole seconds, so the
    // fraction does not show.
    EXPECT_EQ(Info().fetchTime, (device::LocalDateTime{2025, 3, 1, 9, 0, 0}));
    // Fetched but not active yet.
    EXPECT_EQ(GetValue("ads_config").StringValue(), "{\"default\":1}");

    Task<bool> activate = ActivateAsync();
    h.Frame(0.6);
    // The activation's result tells whether anything changed: true here, and false for the repeat
    // further down.
    EXPECT_TRUE(activate.Result());
    EXPECT_EQ(GetValue("ads_config").StringValue(), "{\"server\":1}");
    EXPECT_EQ(GetValue("ads_config").source, ValueSource::Remote);
    EXPECT_EQ(GetValue("custom_config").StringValue(), "{}");  // the server lacks it
    EXPECT_DOUBLE_EQ(GetValue("remote_ads_time").DoubleValue(), 45.5);
    EXPECT_DOUBLE_EQ(GetValue("ads_config").DoubleValue(), 0);  // not a number
    // The keys are the union of defaults and active server values, in sorted order, with
    // "ads_config" listed once though both have it.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"ads_config", "custom_config", "remote_ads_time"}));
    // Nothing new to activate a second time.
    Task<bool> again = ActivateAsync();
    h.Frame(0.7);
    EXPECT_FALSE(again.Result());

    const std::vector<std::string> ops = SimHarness::Ops("remote_config");
    EXPECT_NE(std::find(ops.begin(), ops.end(), "fetch"), ops.end());
    EXPECT_NE(std::find(ops.begin(), ops.end(), "activate"), ops.end());
}

TEST(RemoteConfig, EachFetchEndsAsTheProfileSays) {
    struct Case {
        const char* name;
        FetchOutcome outcome;
        TaskStatus task;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    // The end of the task and the recorded status are separate. A canceled fetch is recorded as a
    // failure with the reason Error, and a pending one completes its task while the status stays
    // Pending.
    const std::vector<Case> cases = {
        {"success", FetchOutcome::Success(), TaskStatus::Completed, LastFetchStatus::Success,
         FetchFailureReason::None},
        {"error", FetchOutcome::Error(), TaskStatus::Faulted, LastFetchStatus::Failure,
         FetchFailureReason::Error},
        {"throttled", FetchOutcome::Throttled(), TaskStatus::Faulted, LastFetchStatus::Failure,
         FetchFailureReason::Throttled},
        {"canceled", FetchOutcome::Canceled(), TaskStatus::Canceled, LastFetchStatus::Failure,
         FetchFailureReason::Error},
        {"pending", FetchOutcome::Pending(), TaskStatus::Completed, LastFetchStatus::Pending,
         FetchFailureReason::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile p = WithServer();
        // A list with a single outcome, so the one fetch of each case takes exactly that.
        p.remoteConfig.fetch = {c.outcome};
        p.remoteConfig.throttleSeconds = 600;
        SimHarness h(p);
        Task<> fetch = FetchAsync(0);
        h.RunUntil(1);
        EXPECT_EQ(fetch.Status(), c.task);
        const ConfigInfo info = Info();
        EXPECT_EQ(info.lastFetchStatus, c.status);
        EXPECT_EQ(info.lastFetchFailureReason, c.reason);
        if (c.reason == FetchFailureReason::Throttled) {
            // Throttled for 600 s from the fetch's end at 09:00:00.5.
            EXPECT_EQ(info.throttledEndTime, (device::LocalDateTime{2025, 3, 1, 9, 10, 0}));
        }
        // Whatever the end, the defaults still answer.
        SetDefaultsAsync({{"custom_config", "{\"d\":1}"}});
        EXPECT_EQ(GetValue("custom_config").StringValue(), "{\"d\":1}");
    }
}

TEST(RemoteConfig, SuccessiveFetchesTakeTheNextOutcomeAndTheCacheAgeSparesTheServer) {
    Profile p = WithServer();
    // Outcomes are taken in order, one for each fetch: the first call fails, the second succeeds.
    p.remoteConfig.fetch = {FetchOutcome::Error(), FetchOutcome::Success()};
    SimHarness h(p);
    Task<> first = FetchAsync(0);
    h.RunUntil(1);
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_FALSE(first.Error().empty());
    Task<> second = FetchAsync(0);
    h.RunUntil(2);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    // A young enough success is served from the kept values at once.
    Task<> cached = FetchAsync(3600);
    // The clock stays at 2 s. A real fetch would need another 0.5 s, so finishing within this
    // frame shows that the server was not asked.
    h.Frame(2);
    EXPECT_TRUE(cached.IsCompletedSuccessfully());
    const auto fetches = SimHarness::Traced("remote_config", "fetch");
    // A record without the "cached" field reads as false here and fails the check.
    EXPECT_TRUE(fetches.back().value("cached", false));
}

TEST(RemoteConfig, AThrottledFetchRefusesTheNextOnesUntilItsEnd) {
    Profile p = WithServer();
    p.remoteConfig.fetch = {FetchOutcome::Throttled(), FetchOutcome::Success()};
    p.remoteConfig.throttleSeconds = 10;
    SimHarness h(p);
    // Ends as throttled at 0.5 s, which with 10 s of throttling blocks further fetches until 10.5
    // s.
    FetchAsync(0);
    h.RunUntil(1);
    Task<> during = FetchAsync(0);
    h.Frame(1);
    // The refusal comes within one frame, without waiting for the fetch latency.
    EXPECT_TRUE(during.IsFaulted());
    EXPECT_EQ(Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    // 11 s lies past the end of the throttling at 10.5 s, so the next fetch goes through to the
    // server.
    h.RunUntil(11);
    Task<> after = FetchAsync(0);
    h.RunUntil(12);
    EXPECT_TRUE(after.IsCompletedSuccessfully());
}

TEST(RemoteConfig, ValuesReadAsNumbersAndFlags) {
    struct Case {
        const char* text;
        double d;
        int64_t l;
        bool b;
    };
    // The whole text has to parse: "1x" gives 0 and not 1, and "2.5" read as an integer gives 0
    // and not 2. Text that does not fit the asked type yields 0 or false instead of an error.
    for (const Case& c : std::vector<Case>{{"12", 12, 12, false},
                                           {"2.5", 2.5, 0, false},
                                           {"true", 0, 0, true},
                                           {"", 0, 0, false},
                                           {"1x", 0, 0, false}}) {
        SCOPED_TRACE(c.text);
        ConfigValue v{c.text, ValueSource::Remote};
        EXPECT_DOUBLE_EQ(v.DoubleValue(), c.d);
        EXPECT_EQ(v.LongValue(), c.l);
        EXPECT_EQ(v.BooleanValue(), c.b);
    }
}

}  // namespace
