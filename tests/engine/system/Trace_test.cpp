/*
 * Checks which records the trace keeps, what it stamps on them and how they reach a file. A record
 * goes to the sinks that are on, the in-memory capture and an open file, and is dropped if there
 * is none. Time and frame come from the last SetNow() call, so they have to be set before the
 * Write() they belong to.
 */
#include "engine/system/Trace.h"

#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/system/Debug.h"
#include "tests/support/LogCapture.h"

namespace {

// The trace is static state, so it is reset on both sides of a test: no sink or record comes in
// from an earlier test or stays for a later one. Teardown runs in the reverse order of setup.
class TraceTest : public LogCaptureTest {
protected:
    void SetUp() override {
        LogCaptureTest::SetUp();
        Trace::Reset();
    }
    void TearDown() override {
        Trace::Reset();
        LogCaptureTest::TearDown();
    }
};

TEST_F(TraceTest, RecordsCarryTimeFrameAndKind) {
    Trace::Write("event", {{"name", "dropped"}});  // no sink: nothing kept
    EXPECT_FALSE(Trace::Enabled());
    Trace::SetCapture(true);
    Trace::SetNow(12.5, 300);
    Trace::Write("event", {{"name", "level_start"}, {"params", {{"level", 2}}}});
    Trace::SetNow(13.0, 301);
    // The caller's "kind" and "t" collide with the stamped fields and must lose to them.
    Trace::Write("scene", {{"name", "Menu"}, {"mode", "single"}, {"kind", "spoofed"}, {"t", -1}});
    Trace::Write("timescale", 0.5);  // not an object: kept under "value"
    auto all = Trace::Captured();
    // Three of the four writes, as the first came before there was a sink.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]["t"], 12.5);
    EXPECT_EQ(all[0]["frame"], 300);
    EXPECT_EQ(all[0]["kind"], "event");
    EXPECT_EQ(all[0]["params"]["level"], 2);
    EXPECT_EQ(all[1]["kind"], "scene");  // the trace's own keys win
    EXPECT_EQ(all[1]["t"], 13.0);
    EXPECT_EQ(all[2]["value"], 0.5);
    ASSERT_EQ(Trace::Captured("scene").size(), 1u);
    EXPECT_TRUE(Trace::Captured("ad").empty());
    Trace::Clear();
    EXPECT_TRUE(Trace::Captured().empty());
}

TEST_F(TraceTest, FileGetsOneJsonObjectPerLine) {
    auto path = std::filesystem::temp_directory_path() /
                ("trace-test-" + std::to_string(::getpid()) + ".jsonl");
    ASSERT_TRUE(Trace::OpenFile(path.string()));
    EXPECT_TRUE(Trace::Enabled());
    // The byte 0xFF is not valid UTF-8, and the JSON library throws on it by default when writing.
    // The record must still come out as a line that parses.
    Trace::Write("pref", {{"key", "k"}, {"value", "\xFF bad utf8"}});
    // The line break has to be escaped in the file, or this record would spread over two lines.
    Trace::Write("pref", {{"key", "line\nbreak"}, {"value", 1}});
    // Closing comes before reading, so buffered lines are in the file, and it makes the next
    // Write() go nowhere.
    Trace::CloseFile();
    Trace::Write("pref", {{"key", "after"}});
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "pref");
    EXPECT_EQ(lines[1]["key"], "line\nbreak");
    std::filesystem::remove(path);

    // A failed open returns false, logs the path and leaves the trace without a sink.
    EXPECT_FALSE(Trace::OpenFile("/nonexistent-dir/trace.jsonl"));
    EXPECT_TRUE(Debug::CapturedContains(LogType::Error, "/nonexistent-dir/trace.jsonl"));
    EXPECT_FALSE(Trace::Enabled());
}

TEST_F(TraceTest, LogLinesOnlyWhenAsked) {
    Trace::SetCapture(true);
    Debug::Log("not traced");
    // Takes effect from here on; the line logged before it is not added afterwards.
    Trace::SetIncludeLog(true);
    Debug::LogError("traced {}", 1);
    auto logs = Trace::Captured("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["level"], "error");
    // The record holds the formatted message, not the pattern.
    EXPECT_EQ(logs[0]["text"], "traced 1");
}

}  // namespace
