/*
 * Lets several threads log into one ConsoleLog while the main thread records events, then sorts
 * the lines of the file by writer and counts them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/src/ConsoleLog.h"
#include "engine/system/Debug.h"

namespace app {
namespace {

// The simulated SDKs log from their own threads while the main thread writes scene and event
// lines: every line arrives whole, none is lost.
TEST(ConsoleLogThreads, LinesFromManyThreadsStayWhole) {
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
        ConsoleLog console(LogLevel::Info, file);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // The number is captured by value, because the loop moves on while the thread is
            // running.
            threads.emplace_back([t] {
                for (int i = 0; i < kLines; ++i)
                    Debug::LogWarning("sdk " + std::to_string(t) + " line " + std::to_string(i));
            });
        }
        for (int i = 0; i < kLines; ++i)
            console.Record({{"kind", "event"}, {"name", "e" + std::to_string(i)}, {"t", 1.0}});
        // The threads are joined inside the block, so none of them is still logging when the
        // console is destroyed.
        for (std::thread& thread : threads) thread.join();
    }
    std::rewind(file);
    std::string text;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, n);
    std::fclose(file);

    std::istringstream in(text);
    std::map<std::string, int> counts;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Warning: sdk ", 0) == 0)
            ++counts["sdk " + line.substr(13, 1)];
        else if (line.rfind("event e", 0) == 0 && line.ends_with(" at 1.00 s"))
            ++counts["main"];
        else
            ADD_FAILURE() << "broken line: " << line;
    }
    // Mixed lines mostly fail on their shape above; a line that is lost altogether shows here as a
    // count below 200.
    EXPECT_EQ(counts["main"], kLines);
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(counts["sdk " + std::to_string(t)], kLines);
}

}  // namespace
}  // namespace app
