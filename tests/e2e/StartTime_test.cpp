// The device clock from the command line: --start-time and --time-zone over the profile's keys,
// seen in the fire times of the return reminders scheduled when the app leaves.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/HerocityProcess.h"

namespace e2e {
namespace {

// Fire times of the reminders scheduled when the scenario sent the app away at 30 s (the
// launch's app-open ad sends it away earlier too).
std::vector<std::string> FireTimes(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> times;
    for (const auto& record : OfKind(trace, "notification"))
        if (record.value("op", "") == "schedule" && record.value("t", 0.0) >= 30)
            times.push_back(record.value("fire_time", ""));
    return times;
}

TEST(StartTime, TheCommandLineSetsTheDeviceClockOverTheProfile) {
    struct Case {
        const char* name;
        std::vector<std::string> clock;
        std::string dayOne;  // the first reminder, a day after the app left
    };
    // A zone whose summer time, half an hour on, begins at noon on the last Sunday of March.
    const char* kNoonShift = "XST0XDT-0:30,M3.5.0/12,M10.5.0/3";
    const Case cases[] = {
        {"a first run at 23:59", {"--start-time", "2025-03-01T23:59:00"}, "2025-03-02T23:59:30"},
        {"the zone's clock change during the run",
         {"--start-time", "2025-03-30T11:59:45", "--time-zone", kNoonShift},
         "2025-03-31T12:30:15"},
        {"the same start in the profile's zone",
         {"--start-time", "2025-03-30T11:59:45"},
         "2025-03-31T12:00:15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HerocityProcess herocity;
        // The profile's own clock, which the command line replaces.
        herocity.Write("profile.json",
                       R"({"device": {"local_time_at_start": "2030-06-01T08:00:00",
                                      "time_zone": "UTC"}})");
        herocity.Write("s.json", R"([{"at": 30, "background": 2}, {"after": 0, "quit": true}])");
        std::vector<std::string> args{"--scenario",   "s.json",  "--fresh", "--profile",
                                      "profile.json", "--trace", "t.jsonl"};
        args.insert(args.end(), c.clock.begin(), c.clock.end());
        for (const std::string& arg : herocity.QuickLaunch()) args.push_back(arg);
        HerocityRun run = herocity.Run(args);
        ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
        auto fireTimes = FireTimes(herocity.ReadTrace((herocity.Dir() / "t.jsonl").string()));
        ASSERT_FALSE(fireTimes.empty()) << run.out;
        EXPECT_EQ(fireTimes.front(), c.dayOne);
    }
}

TEST(StartTime, BadClockValuesAreBadInput) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--start-time", "2025-03-01 23:59"},
         "herocity: --start-time: must be a local time YYYY-MM-DDTHH:MM:SS, not 2025-03-01 "
         "23:59 (see --help)"},
        {{"--start-time", "2025-02-29T12:00:00"},
         "herocity: --start-time: no such date or time: 2025-02-29T12:00:00 (see --help)"},
        {{"--start-time", "2025-01-01T24:00:00"},
         "herocity: --start-time: no such date or time: 2025-01-01T24:00:00 (see --help)"},
        {{"--time-zone", "Mars/Olympus_Mons"},
         "herocity: --time-zone: unknown time zone \"Mars/Olympus_Mons\": give a zone name like "
         "Europe/Berlin or a POSIX rule like CET-1CEST (see --help)"},
    };
    for (const auto& [clock, message] : cases) {
        HerocityProcess herocity;
        std::vector<std::string> args{"--trace", "t.jsonl"};
        args.insert(args.end(), clock.begin(), clock.end());
        HerocityRun run = herocity.Run(args);
        EXPECT_EQ(run.exitCode, 2) << message;
        EXPECT_EQ(run.err, message + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(std::filesystem::exists(herocity.Dir() / "t.jsonl"));
    }
}

}  // namespace
}  // namespace e2e
