#include "ads/library/CallbackQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "tests/ads/library/FacadeFixture.h"

namespace ads_test {
namespace {

using CallbackQueueThreads = FacadeTest;

// Several SDK-like threads post while the main thread runs frames: every callback runs once,
// on the main thread, one per frame, and each producer's callbacks keep their order.
TEST_F(CallbackQueueThreads, ProducersOnManyThreadsFeedTheFacadesFrameStep) {
    StartWith(R"({})");
    constexpr int kProducers = 6;
    constexpr int kEach = 150;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kProducers);  // main thread only
    std::atomic<int> offMain{0};
    std::atomic<bool> go{false};

    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) {
                AdsManager::AdsEnqueueCallback([&, p, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    seen[p].push_back(i);
                });
                if (i % 16 == 0) std::this_thread::yield();
            }
        });
    }
    go = true;
    int frames = 0;
    auto total = [&] {
        std::size_t n = 0;
        for (const auto& s : seen) n += s.size();
        return n;
    };
    // Frames are cheap: bound the wait by wall-clock time, not by a frame count.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (total() < static_cast<std::size_t>(kProducers * kEach) &&
           std::chrono::steady_clock::now() < deadline) {
        const std::size_t before = total();
        StepFrames(1);
        EXPECT_LE(total() - before, 1u);  // at most one queued callback per frame
        ++frames;
    }
    for (auto& t : producers) t.join();

    EXPECT_GE(frames, kProducers * kEach);
    EXPECT_EQ(total(), static_cast<std::size_t>(kProducers * kEach));
    EXPECT_EQ(offMain.load(), 0);
    for (int p = 0; p < kProducers; ++p) {
        std::vector<int> expected(kEach);
        for (int i = 0; i < kEach; ++i) expected[i] = i;
        EXPECT_EQ(seen[p], expected) << "producer " << p;
    }
    EXPECT_EQ(AdsManager::AdsThreadCallback().Count(), 0u);
}

// The queue alone: concurrent producers and a concurrent consumer lose and double nothing.
TEST(CallbackQueueThreadsPlain, ConcurrentEnqueueAndDequeue) {
    VQ_Library::NET::CallbackQueue queue;
    constexpr int kProducers = 4;
    constexpr int kEach = 2000;
    std::atomic<int> ran{0};
    std::atomic<bool> done{false};
    std::thread consumer([&] {
        while (!done.load() || queue.Count() > 0)
            if (auto cb = queue.TryDequeue()) (*cb)();
    });
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) queue.Enqueue([&] { ++ran; });
        });
    for (auto& t : producers) t.join();
    done = true;
    consumer.join();
    EXPECT_EQ(ran.load(), kProducers * kEach);
}

}  // namespace
}  // namespace ads_test
