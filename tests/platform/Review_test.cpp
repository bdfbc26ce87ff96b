/*
 * Walks through the two steps of the simulated in-app review: a request yields an info object, and
 * a launch uses it up. The profile sets the result and the latency of each step, and the harness's
 * clock decides when the tasks finish. The launch needs the info from a request that succeeded,
 * and each info is good for one launch.
 */
#include "platform/review/Review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/SimHarness.h"

namespace {

using namespace platform;
using namespace platform::review;
using platform::testing::SimHarness;

TEST(Review, RequestThenLaunchEndAsTheProfileSays) {
    struct Case {
        const char* name;
        ReviewErrorCode request, launch;
    };
    const std::vector<Case> cases = {
        {"both succeed", ReviewErrorCode::NoError, ReviewErrorCode::NoError},
        {"request fails", ReviewErrorCode::NetworkError, ReviewErrorCode::NoError},
        {"launch fails", ReviewErrorCode::NoError, ReviewErrorCode::ServiceUnavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile p;
        p.review.requestResult = c.request;
        p.review.launchResult = c.launch;
        p.review.requestLatency = 0.2;
        p.review.launchLatency = 1.0;
        SimHarness h(p);
        ReviewManager manager;
        Task<ReviewInfo> request = manager.RequestReviewFlow();
        h.RunUntil(0.1);
        EXPECT_FALSE(request.IsCompleted());
        h.RunUntil(0.2);
        ASSERT_TRUE(request.IsCompleted());
        EXPECT_EQ(ErrorOf(request), c.request);
        // A failed request has no info to launch with, so the case ends here after checking that
        // the task's error is the name of the code.
        if (c.request != ReviewErrorCode::NoError) {
            EXPECT_EQ(request.Error(), ToString(c.request));
            continue;
        }
        Task<> launch = manager.LaunchReviewFlow(request.Result());
        bool continuedOnMain = false;
        launch.ContinueWithOnMainThread([&](const Task<>&) { continuedOnMain = h.OnMainThread(); });
        // The launch starts at 0.2 s and takes 1.0 s, so it is still open at 1.1 s and done at 1.2
        // s.
        h.RunUntil(1.1);
        EXPECT_FALSE(launch.IsCompleted());
        h.RunUntil(1.2);
        EXPECT_TRUE(continuedOnMain);
        EXPECT_EQ(ErrorOf(launch), c.launch);
        const auto ops = SimHarness::Ops("review");
        EXPECT_EQ(ops,
                  (std::vector<std::string>{"request", "request_done", "launch", "launch_done"}));
    }
}

TEST(Review, AReviewInfoLaunchesOnceAndAnUnknownOneIsAnInvalidRequest) {
    SimHarness h;
    ReviewManager manager;
    Task<ReviewInfo> request = manager.RequestReviewFlow();
    h.RunUntil(1);
    // The info is kept so that the same one can be launched twice.
    const ReviewInfo info = request.Result();
    Task<> first = manager.LaunchReviewFlow(info);
    h.RunUntil(3);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    Task<> again = manager.LaunchReviewFlow(info);
    // This id did not come from the request above; it must be refused just like the used one.
    Task<> unknown = manager.LaunchReviewFlow(ReviewInfo{999});
    // Both refusals arrive in one frame at an unchanged time, without the launch latency.
    h.Frame(3);
    EXPECT_EQ(ErrorOf(again), ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(ErrorOf(unknown), ReviewErrorCode::InvalidRequest);
}

}  // namespace
