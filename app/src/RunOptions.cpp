/*
 * Declares the command line with CLI11, parses it, and returns either filled options or the text
 * and exit code to stop with. Options are bound to the fields of a local RunOptions, whose initial
 * values serve as the defaults. Validators refuse bad values during the parse; the log level and
 * the mission list are parsed as plain text and converted afterwards. Whether scene and mission
 * names exist is not decided here, but by the runner before it starts.
 */
#include "app/src/RunOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string_view>

#include "platform/device/DeviceClock.h"
#include "platform/device/LocalDateTime.h"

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
    // Reached just for a value outside the four enumerators, such as one made by a cast.
    return "info";
}

namespace {

// A calendar date and time to the second, written out in full.
std::string CheckStartTime(const std::string& text) {
    // Digits everywhere but the separators of "YYYY-MM-DDTHH:MM:SS".
    static constexpr std::string_view form = "dddd-dd-ddTdd:dd:dd";
    // The length is compared first because std::equal takes its length from the form alone and
    // would read past the end of a shorter text.
    const bool matches =
        text.size() == form.size() &&
        std::equal(form.begin(), form.end(), text.begin(), [](char want, char got) {
            // A 'd' in the form accepts any digit; the separators must match themselves.
            return want == 'd' ? std::isdigit(static_cast<unsigned char>(got)) != 0 : want == got;
        });
    if (!matches) return "must be a local time YYYY-MM-DDTHH:MM:SS, not " + text;
    // The form checks the shape alone: 2023-02-30T10:00:00 passes it, but names a day that does
    // not exist.
    if (!platform::device::LocalDateTime::Parse(text)) return "no such date or time: " + text;
    return "";
}

// As with any CLI11 validator, an empty result accepts the value and any other text becomes the
// error message.
std::string CheckTimeZone(const std::string& text) {
    return platform::device::DeviceClock::IsKnownZone(text)
               ? ""
               : "unknown time zone \"" + text +
                     "\": give a zone name like Europe/Berlin or a POSIX rule like CET-1CEST";
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    // CLI11 keeps references to these fields and writes to them in parse(), so this object,
    // logName and missions must live until then.
    RunOptions options;
    CLI::App cli{
        "herocity: plays the game headless, driven by a scenario, and reports what happened.\n"
        "Exit codes: 0 the run ended well, 1 a scenario step failed or the preference store "
        "could not be saved, 2 bad input.",
        "herocity"};
    // Applies to options added after it, so it has to come before the first add_option. It makes
    // the help text show the initial values as defaults.
    cli.option_defaults()->always_capture_default();
    cli.add_option("--scenario", options.scenarioFile,
                   "Scenario file (JSON steps); default: the built-in first run")
        ->type_name("FILE");
    cli.add_option("--remote-config", options.remoteConfigFile,
                   "The remote configuration server's key-to-text JSON; default: the "
                   "content's default texts")
        ->type_name("FILE");
    cli.add_option("--profile", options.profileFile,
                   "Profile of the simulated services (JSON); default: everything fills")
        ->type_name("FILE");
    cli.add_option("--prefs", options.prefsFile,
                   "Preference store file; default: prefs.json under the app's data folder")
        ->type_name("FILE");
    cli.add_flag("--fresh", options.fresh, "Start from an empty preference store");
    cli.add_option("--trace", options.traceFile,
                   "Write the JSON-lines trace to FILE ('-' for standard output)")
        ->type_name("FILE");
    cli.add_flag("--trace-log", options.traceLog, "Also write log lines to the trace");
    // The lower bound matters to the run loop, which divides by this value to get the frame time.
    // The empty description keeps the range out of the type shown in the help, as the text already
    // gives it.
    cli.add_option("--fps", options.fps, "Frames per second of simulated time, 1 to 1000")
        ->check(CLI::Range(1, 1000).description(""))
        ->type_name("N");
    cli.add_flag("--realtime", options.realtime,
                 "Pace frames to the wall clock (default: as fast as possible)");
    cli.add_option("--seed", options.seed, "Seed of all randomness")->type_name("N");
    // The level's name is checked here and mapped after parsing; "LEVEL" stays the name.
    std::string logName = "info";
    cli.add_option("--log", logName, "Console log level: info, warning, error or off")
        ->check(
            CLI::IsMember({"info", "warning", "error", "off"}, CLI::ignore_case).description(""))
        ->type_name("LEVEL");
    cli.add_flag("--quiet", options.quiet, "Print nothing but failures (no log, no summary)");
    cli.add_option("--seconds", options.seconds,
                   "End the run after this many seconds of real time since start-up")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                char* end = nullptr;
                double value = std::strtod(text.c_str(), &end);
                // Something must have been read, nothing may follow it, and the value must be
                // finite and positive. "10s" fails because reading stops at the s, and "inf" and
                // "0" fail the last two tests.
                bool ok = end != text.c_str() && *end == '\0' && std::isfinite(value) && value > 0;
                return ok ? "" : "must be a number of seconds more than 0, not " + text;
            },
            ""))
        ->type_name("S");

    cli.add_option("--scene", options.scene,
                   "Load this scene instead of the menu, once the remote configuration has "
                   "handed over")
        ->type_name("NAME");
    // Split at the commas after parsing; each name is checked against the content at start.
    std::string missions;
    // The option is kept so that its count can tell "not given" from "given", which the text alone
    // cannot.
    CLI::Option* missionsOption =
        cli.add_option("--missions", missions,
                       "Test aid: the mission dispatcher picks among these templates only (e.g. "
                       "Missions/Pizza)")
            ->type_name("NAME[,NAME]");

    cli.add_option("--start-time", options.startTime,
                   "The device's local time at start-up, YYYY-MM-DDTHH:MM:SS; default: the "
                   "profile's device.local_time_at_start")
        ->check(CLI::Validator(CheckStartTime, ""))
        ->type_name("TIME");
    cli.add_option("--time-zone", options.timeZone,
                   "The device's time zone (a zone name or a POSIX rule); default: the "
                   "profile's device.time_zone")
        ->check(CLI::Validator(CheckTimeZone, ""))
        ->type_name("ZONE");

    CommandLine result;
    // CLI11 reports a request for help by throwing too, and CallForHelp derives from ParseError.
    // It must be caught first, or --help would end as bad input.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // The exit code keeps its initial 0, which also sends this text to standard output in
        // Main.
        result.output = cli.help();
        return result;
    } catch (const CLI::ParseError& e) {
        std::string message = e.what();
        // Line breaks in the library's message become spaces, so that the error stays on one line.
        std::replace(message.begin(), message.end(), '\n', ' ');
        result.exitCode = 2;
        result.output = "herocity: " + message + " (see --help)";
        return result;
    }
    const std::map<std::string, LogLevel> levels{{"info", LogLevel::Info},
                                                 {"warning", LogLevel::Warning},
                                                 {"error", LogLevel::Error},
                                                 {"off", LogLevel::Off}};
    // The check accepts the four names in any letter case, while the map's keys are lower case.
    // After this step at() finds its key and does not throw.
    std::transform(logName.begin(), logName.end(), logName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    options.log = levels.at(logName);
    if (missionsOption->count() > 0) {
        for (size_t start = 0;;) {
            const size_t comma = missions.find(',', start);
            // For "A,B" the first pass takes "A" and moves start to 2; the second finds no comma,
            // takes the rest, "B", and stops. Empty pieces are kept, so "A,,B" gives three names
            // and the check against the content sees the empty one.
            options.missions.push_back(missions.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    // Set last and on this path alone, because callers take a filled optional as the sign that the
    // run goes ahead.
    result.options = options;
    return result;
}

}  // namespace app
