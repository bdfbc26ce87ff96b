// The test programs' main: GoogleTest with every process-wide reset run before and after each
// test (see EngineFixture.h).
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/system/ProcessReset.h"

namespace {

void Reset() {
    ProcessReset::RunAll();
    // A reset that reaches the engine's objects or time boots a new engine: the next test would
    // start with it.
    if (Engine::IsBooted()) ADD_FAILURE() << "a process-wide reset left the engine booted";
}

class ResetAroundEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Reset(); }
    void OnTestEnd(const testing::TestInfo&) override { Reset(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetAroundEachTest);
    return RUN_ALL_TESTS();
}
