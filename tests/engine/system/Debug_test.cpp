/*
 * Checks how Debug formats a message and hands it to its sinks: the capture list, listeners, the
 * trace and a log file. One switch sits in front of the sinks, and a listener that logs is not
 * called again for its own message. Captured entries keep their type and order, which the tests
 * use to see what was logged. Trace settings are shared state and are reset by the test that
 * changes them.
 */
#include "engine/system/Debug.h"

#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/system/Trace.h"
#include "tests/support/LogCapture.h"

namespace {

class DebugTest : public LogCaptureTest {};

TEST_F(DebugTest, FormatsAndCapturesByType) {
    Debug::Log("plain {} stays");  // one text: no formatting
    Debug::Log("coins {} of {}", 3, 10);
    Debug::LogWarning("{0}-{0}", "twice");
    Debug::LogError("code {:03d}", 7);
    Debug::LogFormat("{1} {0}", "b", "a");
    std::string dynamic = "{not a format}";
    // Text known only at run time and passed without arguments goes out unchanged, so braces in it
    // are not read as placeholders.
    Debug::LogError(dynamic);
    Debug::Assert(true, "silent");
    Debug::Assert(false, "bad state");
    auto all = Debug::Captured();
    // Eight calls give seven entries, because an assertion that holds logs nothing.
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[0].text, "plain {} stays");
    EXPECT_EQ(all[1].text, "coins 3 of 10");
    EXPECT_EQ(all[2].type, LogType::Warning);
    EXPECT_EQ(all[2].text, "twice-twice");
    EXPECT_EQ(all[3].text, "code 007");
    EXPECT_EQ(all[4].text, "a b");
    EXPECT_EQ(all[5].text, "{not a format}");
    EXPECT_EQ(all[6].type, LogType::Assert);
    // The failed assertion is missing here, since Assert is a type of its own and does not count
    // as Error.
    EXPECT_EQ(Debug::CapturedText(LogType::Error),
              (std::vector<std::string>{"code 007", "{not a format}"}));
    EXPECT_TRUE(Debug::CapturedContains(LogType::Warning, "twice"));
    EXPECT_FALSE(Debug::CapturedContains(LogType::Error, "twice"));
}

TEST_F(DebugTest, SwitchSilencesEverySink) {
    std::vector<std::string> heard;
    Debug::AddListener([&](LogType, const std::string& t) { heard.push_back(t); });
    Trace::SetCapture(true);
    // Log lines reach the trace, under the name "log", once this is on. Without it the empty check
    // below would prove nothing about the switch.
    Trace::SetIncludeLog(true);
    Debug::SetLogEnabled(false);
    Debug::Log("hidden");
    Debug::LogError("hidden too");
    EXPECT_TRUE(Debug::Captured().empty());
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Trace::Captured("log").empty());
    // Messages logged while the switch was off are dropped, not queued: only "shown" arrives
    // afterwards.
    Debug::SetLogEnabled(true);
    Debug::LogWarning("shown");
    EXPECT_EQ(heard, std::vector<std::string>{"shown"});
    auto logs = Trace::Captured("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["level"], "warning");
    EXPECT_EQ(logs[0]["text"], "shown");
    Trace::Reset();
}

TEST_F(DebugTest, ListenerMayLogWithoutRecursing) {
    int calls = 0;
    int id = Debug::AddListener([&](LogType, const std::string& t) {
        ++calls;
        // Logs from inside the listener. If this reached the listener again, every echo would
        // cause another one without end.
        Debug::Log("echo of {}", t);
    });
    Debug::Log("one");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Debug::Captured().size(), 2u);  // the echo is logged but not heard again
    Debug::RemoveListener(id);
    Debug::Log("two");
    EXPECT_EQ(calls, 1);
}

TEST_F(DebugTest, FileSinkAppendsLinesWithLevelPrefix) {
    auto path = std::filesystem::temp_directory_path() /
                ("debug-test-" + std::to_string(::getpid()) + ".log");
    // The whole file is compared below, so lines left from an earlier run would break the match.
    std::filesystem::remove(path);
    ASSERT_TRUE(Debug::OpenLogFile(path.string()));
    Debug::Log("first");
    Debug::LogWarning("second");
    Debug::LogError("third");
    // Closing comes before reading, so that buffered lines are in the file. The message after it
    // must not appear there.
    Debug::CloseLogFile();
    Debug::Log("after close");
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "first\nWarning: second\nError: third\n");
    std::filesystem::remove(path);

    // The missing folder is not created; opening fails with false and an error line that names the
    // path.
    EXPECT_FALSE(Debug::OpenLogFile("/nonexistent-dir/x/y.log"));
    EXPECT_TRUE(Debug::CapturedContains(LogType::Error, "/nonexistent-dir/x/y.log"));
}

}  // namespace
