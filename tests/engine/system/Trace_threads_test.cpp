/*
 * Runs several writers against the trace and the debug log at once, while another thread moves the
 * clock and reads the capture. Afterwards it compares the number and content of the records in
 * memory and in the file with what was sent. The threads are joined before the file is closed, and
 * the file is closed before it is read.
 */
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "engine/system/Debug.h"
#include "engine/system/Trace.h"

namespace {

TEST(TraceThreads, ConcurrentWritersLoseAndTearNothing) {
    // Gives 6 x 400 = 2400 events. A log line at every 50th step adds 8 per thread, 48 in total.
    constexpr int kThreads = 6, kPerThread = 400;
    auto path = std::filesystem::temp_directory_path() /
                ("trace-threads-" + std::to_string(::getpid()) + ".jsonl");
    Debug::SetConsoleEnabled(false);
    Debug::SetCapture(true);
    Trace::SetCapture(true);
    // Makes each Debug::Log() call a trace record as well, so two paths write to the same sinks.
    Trace::SetIncludeLog(true);
    ASSERT_TRUE(Trace::OpenFile(path.string()));
    // Start gate: the threads spin on it until the last one exists, so their work overlaps instead
    // of running one after another.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, because the loop variable changes while the
        // threads start.
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kPerThread; ++i) {
                if (i % 50 == 0) Debug::Log("worker {} at {}", t, i);
                Trace::Write("event", {{"name", "tick"}, {"params", {{"thread", t}, {"i", i}}}});
            }
        });
    }
    // The main thread keeps moving the clock and reading while the workers write.
    std::thread clock([&] {
        while (!go) std::this_thread::yield();
        for (long f = 1; f <= 200; ++f) {
            Trace::SetNow(f * 0.016, f);
            (void)Trace::Captured("log");
        }
    });
    go = true;
    // After the joins nothing writes any more, so the counts below are final.
    for (auto& th : threads) th.join();
    clock.join();
    Trace::CloseFile();

    const int logsPerThread = kPerThread / 50;
    auto events = Trace::Captured("event");
    ASSERT_EQ(events.size(), static_cast<size_t>(kThreads * kPerThread));
    EXPECT_EQ(Trace::Captured("log").size(), static_cast<size_t>(kThreads * logsPerThread));
    EXPECT_EQ(Debug::Captured().size(), static_cast<size_t>(kThreads * logsPerThread));
    // The set drops duplicates. With 2400 events and as many distinct pairs, no event was lost or
    // written twice.
    std::set<std::pair<int, int>> seen;
    for (const auto& e : events)
        seen.insert({e["params"]["thread"].get<int>(), e["params"]["i"].get<int>()});
    EXPECT_EQ(seen.size(), events.size());

    std::ifstream in(path);
    size_t lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        // With exceptions off, a torn line comes back as a discarded value, so the failure can
        // print the line.
        auto doc = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << line;  // no interleaved halves
        ASSERT_TRUE(doc.contains("kind"));
    }
    // 6 x (400 + 8) = 2448 lines, events and log lines together.
    EXPECT_EQ(lines, static_cast<size_t>(kThreads * (kPerThread + logsPerThread)));
    std::filesystem::remove(path);
}

}  // namespace
