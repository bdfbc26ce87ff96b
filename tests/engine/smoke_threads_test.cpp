/*
 * Checks that a thread starts and that its write is visible after join.
 */
#include <gtest/gtest.h>
#include <thread>
TEST(SmokeThreads, Runs) { int x = 0; std::thread t([&]{ x = 1; }); t.join(); EXPECT_EQ(x, 1); }
