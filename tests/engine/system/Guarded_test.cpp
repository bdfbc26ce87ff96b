/*
 * Checks that RunGuarded runs a callable, returns true when it finishes, and turns anything it
 * throws into false plus one error line. The caller chooses the wording through a GuardLine and
 * names the job by a text or by a callable that builds one.
 */
#include "engine/system/Guarded.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

class GuardedTest : public LogCaptureTest {};

TEST_F(GuardedTest, AThrowBecomesOneErrorLineInTheCallersForm) {
    struct Case {
        // Holds the words before the name, the words after it, and a text for exceptions that
        // carry no message. Without the third, the line simply ends after the name.
        GuardLine line;
        std::function<void()> body;
        std::string expected;
    };
    const auto throwsError = [] { throw std::runtime_error("boom"); };
    // An int has no what(), so this reaches the path for exceptions not derived from
    // std::exception.
    const auto throwsInt = [] { throw 7; };
    // An empty message still counts as a message, so the colon and space are written.
    const auto throwsEmpty = [] { throw std::runtime_error(""); };
    const std::vector<Case> cases = {
        {{}, throwsError, "Exception in Job: boom"},
        {{}, throwsInt, "Exception in Job"},  // nothing to tell beyond what ran
        {{}, throwsEmpty, "Exception in Job: "},
        {{"[VQ AD] ", " failed"}, throwsError, "[VQ AD] Job failed: boom"},
        {{"[VQ AD] ", " failed"}, throwsInt, "[VQ AD] Job failed"},
        {{"On '", "'", "unknown exception"}, throwsInt, "On 'Job': unknown exception"},
        {{"On '", "'", "unknown exception"}, throwsError, "On 'Job': boom"},
    };
    for (const Case& c : cases) {
        Debug::ClearCaptured();
        EXPECT_FALSE(RunGuarded(c.line, "Job", c.body));
        EXPECT_EQ(Debug::CapturedText(LogType::Error), std::vector<std::string>{c.expected})
            << c.expected;
    }
}

TEST_F(GuardedTest, TheDescriptionIsOnlyBuiltForAFailure) {
    int described = 0;
    // Counts its calls: building the text costs work that a successful run must not pay for.
    auto what = [&] {
        ++described;
        return CallbackOf("Hero", "Update", "Player");
    };
    int ran = 0;
    EXPECT_TRUE(RunGuarded(what, [&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(described, 0);
    EXPECT_TRUE(Debug::Captured().empty());

    EXPECT_FALSE(RunGuarded(what, [] { throw std::logic_error("no target"); }));
    EXPECT_EQ(described, 1);
    EXPECT_EQ(Debug::CapturedText(LogType::Error),
              std::vector<std::string>{"Exception in Hero.Update of 'Player': no target"});
}

}  // namespace
