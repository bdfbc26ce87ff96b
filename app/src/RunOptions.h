// The runner's command line: every option of `herocity`, parsed with CLI11.
// Depends on CLI11 and the device clock's date and zone checks (platform/device).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

enum class LogLevel { Info, Warning, Error, Off };

struct RunOptions {
    std::string scenarioFile;      // empty: the built-in first run
    std::string remoteConfigFile;  // empty: the content's default texts
    std::string profileFile;       // empty: the simulated services' defaults
    std::string prefsFile;         // empty: prefs.json under the app's data folder
    bool fresh = false;            // start from an empty preference store
    std::string traceFile;         // empty: no trace; "-": standard output
    bool traceLog = false;         // log lines in the trace too
    int fps = 60;
    bool realtime = false;
    unsigned seed = 1;
    LogLevel log = LogLevel::Info;
    bool quiet = false;
    double seconds = 120;  // limit of real time since start-up
    std::string scene;     // empty: the first scene hands over to the menu as usual
    // Test aid: the mission templates the gameplay scene's dispatcher picks among (checked
    // against the content when the run starts); empty: the scene's own list.
    std::vector<std::string> missions;
    // The device clock at start-up, over the profile's: "YYYY-MM-DDTHH:MM:SS" (checked) and a
    // zone name or POSIX rule (known); empty: the profile's.
    std::string startTime;
    std::string timeZone;
};

struct CommandLine {
    std::optional<RunOptions> options;  // set when the run goes ahead
    int exitCode = 0;                   // otherwise: 0 after --help, 2 for bad input
    std::string output;                 // help text, or the one-line error
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

const char* LogLevelName(LogLevel level);

}  // namespace app
