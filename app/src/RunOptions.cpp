#include "app/src/RunOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>

namespace app {

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            return "off";
    }
    return "info";
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    RunOptions options;
    CLI::App cli{
        "herocity: plays the game headless, driven by a scenario, and reports what happened.\n"
        "Exit codes: 0 the run ended well, 1 a scenario step failed, 2 bad input.",
        "herocity"};
    cli.option_defaults()->always_capture_default();
    cli.add_option("--scenario", options.scenarioFile,
                   "Scenario file (JSON steps); default: the built-in first run");
    cli.add_option("--remote-config", options.remoteConfigFile,
                   "The remote configuration server's key-to-text JSON; default: the "
                   "content's default texts");
    cli.add_option("--profile", options.profileFile,
                   "Profile of the simulated services (JSON); default: everything fills");
    cli.add_option("--prefs", options.prefsFile,
                   "Preference store file; default: prefs.json under the app's data folder");
    cli.add_flag("--fresh", options.fresh, "Start from an empty preference store");
    cli.add_option("--trace", options.traceFile,
                   "Write the JSON-lines trace to FILE ('-' for standard output)");
    cli.add_flag("--trace-log", options.traceLog, "Also write log lines to the trace");
    cli.add_option("--fps", options.fps, "Frames per second of simulated time")
        ->check(CLI::Range(1, 1000));
    cli.add_flag("--realtime", options.realtime,
                 "Pace frames to the wall clock (default: as fast as possible)");
    cli.add_option("--seed", options.seed, "Seed of all randomness");
    std::map<std::string, LogLevel> levels{{"info", LogLevel::Info},
                                           {"warning", LogLevel::Warning},
                                           {"error", LogLevel::Error},
                                           {"off", LogLevel::Off}};
    cli.add_option("--log", options.log, "Console log level: info, warning, error or off")
        ->transform(CLI::CheckedTransformer(levels, CLI::ignore_case))
        ->default_str("info");
    cli.add_flag("--quiet", options.quiet, "Print nothing but failures (no log, no summary)");
    cli.add_option("--seconds", options.seconds,
                   "End the run after this many seconds of real time since start-up")
        ->check(CLI::PositiveNumber);

    CommandLine result;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.output = cli.help();
        return result;
    } catch (const CLI::ParseError& e) {
        std::string message = e.what();
        std::replace(message.begin(), message.end(), '\n', ' ');
        result.exitCode = 2;
        result.output = "herocity: " + message + " (see --help)";
        return result;
    }
    result.options = options;
    return result;
}

}  // namespace app
