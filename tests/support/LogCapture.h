// StartLogCapture and LogCaptureTest: for tests of units that log without a running engine. The
// log starts empty, prints nothing and captures every line for the test to read; the fixture
// resets it again afterwards. Depends on engine/system/Debug and GoogleTest.
#pragma once

#include <gtest/gtest.h>

#include "engine/system/Debug.h"

inline void StartLogCapture() {
    Debug::Reset();
    Debug::SetConsoleEnabled(false);
    Debug::SetCapture(true);
}

class LogCaptureTest : public ::testing::Test {
protected:
    void SetUp() override { StartLogCapture(); }
    void TearDown() override { Debug::Reset(); }
};
