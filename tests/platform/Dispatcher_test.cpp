/*
 * Checks the dispatcher that runs scheduled callbacks in simulated time. Callbacks are scheduled
 * on a lane, which has its own thread, or on the pumping thread, and Pump runs those due up to the
 * given time in order, waiting for each. The tests cover ordering, callbacks that schedule more
 * work, shutdown from outside and from inside a callback, and callbacks that throw.
 */
#include "platform/sim/Dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

using platform::Dispatcher;

struct Ran {
    std::string name;
    double now;
    std::thread::id thread;
};

TEST(Dispatcher, RunsDueCallbacksInTimeOrderOnTheirLanesWhileThePumpWaits) {
    Dispatcher d;
    const int a = d.AddLane("a");
    const int b = d.AddLane("b");
    std::vector<Ran> runs;  // written by the workers one at a time: the pump waits for each
    auto note = [&](std::string name) {
        // The name is captured by value because the parameter is gone once note returns, long
        // before the callback runs.
        return [&, name] { runs.push_back({name, d.Now(), std::this_thread::get_id()}); };
    };
    d.Schedule(b, 0.3, note("b0.3"));
    d.Schedule(a, 0.1, note("a0.1"));
    d.Schedule(b, 0.1, note("b0.1"));  // same time: scheduling order decides
    d.Schedule(Dispatcher::kPumpThread, 0.2, note("main0.2"));
    d.Schedule(a, 0.5, note("a0.5"));

    d.Pump(0.3);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].name, "a0.1");
    EXPECT_EQ(runs[1].name, "b0.1");
    EXPECT_EQ(runs[2].name, "main0.2");
    EXPECT_EQ(runs[3].name, "b0.3");
    EXPECT_DOUBLE_EQ(runs[1].now, 0.1);  // Now() is the due time of the running callback
    EXPECT_DOUBLE_EQ(runs[2].now, 0.2);
    EXPECT_NE(runs[0].thread, std::this_thread::get_id());
    EXPECT_NE(runs[0].thread, runs[1].thread);
    EXPECT_EQ(runs[2].thread, std::this_thread::get_id());
    EXPECT_DOUBLE_EQ(d.Now(), 0.3);
    // Only "a0.5" lies beyond the pumped time and is left waiting.
    EXPECT_EQ(d.PendingCount(), 1u);
    EXPECT_DOUBLE_EQ(*d.NextDueTime(), 0.5);

    d.Pump(1.0);
    EXPECT_EQ(runs.size(), 5u);
    EXPECT_FALSE(d.NextDueTime());
}

TEST(Dispatcher, CallbacksThatScheduleForNowRunInTheSamePumpAndThePastCountsAsNow) {
    Dispatcher d;
    const int a = d.AddLane("a");
    std::vector<std::string> order;
    // Moves the clock to 1.0 first, so that 0.2 below really lies in the past.
    d.Pump(1.0);
    d.Schedule(a, 0.2, [&] {  // in the past: due at once
        order.push_back("first");
        EXPECT_TRUE(d.OnLane(a));
        // Due at the current time, 1.0, so the pump already under way picks it up; the next one is
        // due at 1.5 and has to wait.
        d.ScheduleAfter(a, 0, [&] { order.push_back("chained"); });
        d.ScheduleAfter(a, 0.5, [&] { order.push_back("later"); });
    });
    d.Pump(1.0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "chained"}));
    d.Pump(1.5);
    EXPECT_EQ(order.back(), "later");
}

TEST(Dispatcher, ShutdownDropsPendingCallbacksAndRefusesNewOnes) {
    Dispatcher d;
    const int a = d.AddLane("a");
    int ran = 0;
    d.Schedule(a, 1.0, [&] { ++ran; });
    d.Shutdown();
    EXPECT_TRUE(d.IsShutDown());
    EXPECT_FALSE(d.Schedule(a, 1.0, [&] { ++ran; }));
    EXPECT_FALSE(d.Schedule(7, 1.0, [&] { ++ran; }));
    d.Pump(2.0);
    // Both the callback scheduled before the shutdown and the refused ones must stay unrun.
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(d.PendingCount(), 0u);
}

TEST(Dispatcher, MayBeShutDownAndDroppedFromInsideItsOwnCallback) {
    auto d = std::make_unique<Dispatcher>();
    const int a = d->AddLane("a");
    int ran = 0;
    d->Schedule(a, 0.1, [&] {
        ++ran;
        d->Shutdown();
        d.reset();  // the handle dies on the worker thread, mid-pump
    });
    // Due at the same time but scheduled second, so the shutdown in the first callback must drop
    // it; ran therefore stays at 1.
    d->Schedule(a, 0.1, [&] { ++ran; });
    // The copy shares its state with the original: it sees the shutdown made through d. It must be
    // taken before the pump, which empties d.
    Dispatcher keep = *d;
    d->Pump(1.0);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(d);
    EXPECT_TRUE(keep.IsShutDown());
}

TEST(Dispatcher, AThrowingCallbackIsLoggedAndThePumpGoesOn) {
    StartLogCapture();
    Dispatcher d;
    const int a = d.AddLane("a");
    int ran = 0;
    d.Schedule(a, 0, [] { throw std::runtime_error("boom"); });
    // An int is not a std::exception and has no message, so the log line for it ends without a
    // reason.
    d.Schedule(Dispatcher::kPumpThread, 0, [] { throw 1; });
    d.Schedule(a, 0, [&] { ++ran; });
    d.Pump(0);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Debug::CapturedText(LogType::Error),
              (std::vector<std::string>{"[platform] callback on a failed: boom",
                                        "[platform] callback on the pumping thread failed"}));
    Debug::Reset();
}

}  // namespace
