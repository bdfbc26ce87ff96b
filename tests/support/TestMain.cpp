// The test programs' main: GoogleTest with every process-wide reset run before and after each
// test (see EngineFixture.h).
#include <gtest/gtest.h>

#include "engine/system/ProcessReset.h"

namespace {

class ResetAroundEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ProcessReset::RunAll(); }
    void OnTestEnd(const testing::TestInfo&) override { ProcessReset::RunAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetAroundEachTest);
    return RUN_ALL_TESTS();
}
