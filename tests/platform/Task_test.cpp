/*
 * Checks when a task counts as ended and when its continuations run, using a hand-cranked queue in
 * place of the main thread. A source is given the queue's poster, the test ends the source, and
 * the continuation waits in the queue until the test calls Run(). Assertions placed before and
 * after Run() therefore separate "has ended" from "has continued".
 */
#include "platform/sim/Task.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::MainThreadPoster;
using platform::Task;
using platform::TaskCompletionSource;
using platform::TaskStatus;

struct MainQueue {
    std::vector<std::function<void()>> posted;
    MainThreadPoster Poster() {
        // The returned poster holds a pointer to this queue, so the queue must outlive every
        // source that may still post; the tests declare it before the source.
        return [this](std::function<void()> fn) { posted.push_back(std::move(fn)); };
    }
    void Run() {
        // The list is moved out before the loop, so a function that posts another one neither
        // disturbs the iteration nor runs it in the same turn.
        auto fns = std::move(posted);
        posted.clear();
        for (auto& fn : fns) fn();
    }
};

TEST(Task, EndsOnceAndContinuesOnTheMainThreadWhicheverWayItEnds) {
    struct Case {
        const char* name;
        std::function<bool(TaskCompletionSource<int>&)> end;
        TaskStatus status;
        int result;
        std::string error;
    };
    // The two endings without a value expect Result() to be 0, and only the faulted one leaves an
    // error text.
    const std::vector<Case> cases = {
        {"completed", [](auto& s) { return s.SetResult(7); }, TaskStatus::Completed, 7, ""},
        {"faulted", [](auto& s) { return s.SetException("no network", 2); }, TaskStatus::Faulted, 0,
         "no network"},
        {"canceled", [](auto& s) { return s.SetCanceled(); }, TaskStatus::Canceled, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainQueue main;
        TaskCompletionSource<int> source(main.Poster());
        Task<int> task = source.GetTask();
        int continued = 0;
        task.ContinueWithOnMainThread([&](const Task<int>& t) {
            ++continued;
            EXPECT_EQ(t.Status(), c.status);
        });
        EXPECT_FALSE(task.IsCompleted());
        EXPECT_TRUE(c.end(source));
        EXPECT_EQ(continued, 0);  // not on the ending thread
        main.Run();
        EXPECT_EQ(continued, 1);
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Status(), c.status);
        EXPECT_EQ(task.Result(), c.result);
        EXPECT_EQ(task.Error(), c.error);
        // A second end is refused and continues nothing.
        EXPECT_FALSE(source.SetResult(9));
        EXPECT_FALSE(source.SetCanceled());
        // Running the queue again shows that the refused endings posted nothing: the count stays
        // at 1 and the first status stands.
        main.Run();
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(task.Status(), c.status);
    }
}

TEST(Task, AContinuationAddedAfterTheEndStillRunsOnTheNextMainThreadTurn) {
    MainQueue main;
    TaskCompletionSource<> source(main.Poster());
    source.SetResult();
    bool ran = false;
    source.GetTask().ContinueWithOnMainThread(
        [&](const Task<>& t) { ran = t.IsCompletedSuccessfully(); });
    EXPECT_FALSE(ran);
    main.Run();
    EXPECT_TRUE(ran);
}

TEST(Task, AnInvalidTaskNeverEndsAndNeverContinues) {
    Task<bool> none;
    bool ran = false;
    // No poster exists here, so the continuation has nowhere to go and is simply dropped.
    none.ContinueWithOnMainThread([&](const Task<bool>&) { ran = true; });
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(none.IsCompleted());
    EXPECT_FALSE(ran);
}

}  // namespace
