/*
 * Checks what a ConsoleLog prints at different levels. WriteEverything sends the same entries to
 * whichever console is alive, and Lines reads the temporary file back. The console lives in an
 * inner block and is gone before the file is read; the file itself stays open and is closed by the
 * test.
 */
#include "app/src/ConsoleLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/system/Debug.h"

namespace app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What a console wrote to its temporary file, line by line.
std::vector<std::string> Lines(std::FILE* file) {
    // Flushing and going back to the start are both needed before reading a stream that has just
    // been written to.
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[256];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, n);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// One engine log line of each level, one runner line and a record of each kind shown.
void WriteEverything(ConsoleLog& console) {
    // The Debug calls do not name the console; it picks them up from the engine log for as long as
    // it exists.
    Debug::Log("plain");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    console.Info("step 1 (quit) at 0.20 s");
    // Times are printed with two decimals, so 3.016 appears as 3.02.
    console.Record({{"kind", "scene"}, {"name", "scene_menu"}, {"mode", "Single"}, {"t", 3.016}});
    console.Record({{"kind", "event"},
                    {"name", "fn_loading_start"},
                    {"params", {{"duration", 12}}},
                    {"t", 3.4}});
    console.Record({{"kind", "event"}, {"name", "fn_policy_show"}, {"t", 4.0}});
    // Has no line in the expected output, not even at Info: preference records are not shown.
    console.Record({{"kind", "pref"}, {"key", "FirstTut"}, {"value", 1}, {"t", 5.0}});
}

TEST(ConsoleLog, ShowsLinesAtOrAboveItsLevelAndScenesAndEvents) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
        ConsoleLog console(LogLevel::Info, file);
        WriteEverything(console);
    }
    EXPECT_THAT(Lines(file),
                ElementsAre("plain", "Warning: careful", "Error: broken", "step 1 (quit) at 0.20 s",
                            "scene scene_menu loaded (Single) at 3.02 s",
                            "event fn_loading_start {\"duration\":12} at 3.40 s",
                            "event fn_policy_show at 4.00 s"));
    std::fclose(file);
}

TEST(ConsoleLog, HigherLevelsDropTheRestAndOffDropsEverything) {
    struct Case {
        LogLevel level;
        std::vector<std::string> lines;
    };
    // From Warning upwards the runner line, the scene and the events disappear together with the
    // plain log line.
    const Case cases[] = {
        {LogLevel::Warning, {"Warning: careful", "Error: broken"}},
        {LogLevel::Error, {"Error: broken"}},
        {LogLevel::Off, {}},
    };
    for (const Case& c : cases) {
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        {
            ConsoleLog console(c.level, file);
            WriteEverything(console);
        }
        // A console gone no longer hears the log.
        Debug::LogError("after");
        // All lines are compared, so the "after" logged above would show up as one too many.
        EXPECT_EQ(Lines(file), c.lines) << LogLevelName(c.level);
        std::fclose(file);
    }
}

}  // namespace
}  // namespace app
