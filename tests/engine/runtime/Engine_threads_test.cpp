// PostToMainThread and pause requests from several threads: every posted function runs once,
// on the main thread, in each producer's order, at the start of a frame.
#include <atomic>
#include <thread>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {
using EngineThreadsTest = EngineTest;

TEST_F(EngineThreadsTest, PostedFunctionsFromManyThreadsRunOnTheMainThread) {
    constexpr int kThreads = 6;
    constexpr int kPerThread = 500;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);  // touched only on the main thread
    std::atomic<int> offMain{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kPerThread; ++i) {
                Engine::PostToMainThread([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    seen[t].push_back(i);
                });
            }
        });
    }
    go = true;
    int frames = 0;
    auto total = [&] {
        std::size_t n = 0;
        for (auto& s : seen) n += s.size();
        return n;
    };
    while (total() < kThreads * kPerThread && frames < 100000) {
        Engine::Step(0.01f);
        ++frames;
    }
    for (auto& p : producers) p.join();
    StepFrames(1);
    EXPECT_EQ(offMain, 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i) EXPECT_EQ(seen[t][i], i);
    }
}

TEST_F(EngineThreadsTest, PumpWorkersPostWhileTheAppIsInTheBackground) {
    // A service pump hands work to a worker and waits, as the simulated SDKs do; the worker's
    // main-thread continuation waits for the first frame after the return.
    int continued = 0;
    Engine::AddServicePump([&] {
        std::thread worker([&] { Engine::PostToMainThread([&] { ++continued; }); });
        worker.join();
    });
    GoToBackground();
    StayInBackground(1.0f, 0.1f);
    EXPECT_EQ(continued, 0);
    std::thread other([] { Engine::SetApplicationPaused(false); });
    other.join();
    Engine::Step(0.1f);
    EXPECT_FALSE(Engine::IsApplicationPaused());
    // One per step (1 going away, 10 away, 1 returning), all run in the return frame.
    EXPECT_EQ(continued, 12);
}
}  // namespace
