// The phone's clock: local date, time and time zone, fixed at start (by the profile, the
// runner or a test) and advanced by the engine's real time; calendar arithmetic in that zone.
// Depends on platform/device/LocalDateTime and the engine's real time.
#pragma once

#include <cstdint>
#include <string>

#include "platform/device/LocalDateTime.h"

namespace platform::device {

// One clock for the process, as the phone has one. Local now = the local start time plus the
// real time since start-up, through the zone's rules (a daylight-saving change moves the
// local time on). The zone becomes the process's time zone, so mktime and localtime_r answer
// in it; set it while no SDK callback runs (at boot, or in a test before the frames).
class DeviceClock {
public:
    static constexpr const char* kDefaultZone = "UTC";
    static constexpr LocalDateTime kDefaultStart{2025, 1, 6, 20, 30, 0};

    // False (and nothing changes) for an unknown zone. The zone is a name of the system's
    // zone database ("Europe/Berlin") or a POSIX rule ("CET-1CEST,M3.5.0,M10.5.0/3").
    static bool Set(const LocalDateTime& localStart, const std::string& zone);
    // Back to 2025-01-06 20:30:00 UTC.
    static void Reset();
    static bool IsKnownZone(const std::string& zone);

    static std::string Zone();
    static LocalDateTime LocalStart();
    // The local time `seconds` of real time after the start.
    static LocalDateTime LocalAt(double seconds);
    // At the engine's real time since start-up.
    static LocalDateTime LocalNow();

    // Seconds since 1970-01-01 00:00:00 UTC of a local time. A time that a spring-forward gap
    // skips counts as the one the same distance past the gap; a repeated hour takes its first.
    static int64_t ToEpoch(const LocalDateTime& local);
    static LocalDateTime FromEpoch(int64_t epochSeconds);
    // The same clock time `days` calendar days later (days of 23 or 25 hours included).
    static LocalDateTime AddDays(const LocalDateTime& local, int days);
    // `seconds` of elapsed time later, as the local clock then shows it.
    static LocalDateTime AddSeconds(const LocalDateTime& local, int64_t seconds);
    // Elapsed seconds from a to b.
    static int64_t SecondsBetween(const LocalDateTime& a, const LocalDateTime& b);
    // Offset of the zone from UTC at that local time, in seconds (east positive).
    static int UtcOffsetSeconds(const LocalDateTime& local);
};

// Measures elapsed real time (the engine's, so runs repeat); starts stopped.
class Stopwatch {
public:
    static Stopwatch StartNew();
    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return running_; }
    double ElapsedSeconds() const;
    int64_t ElapsedMilliseconds() const;

private:
    bool running_ = false;
    double startedAt_ = 0;
    double kept_ = 0;
};

}  // namespace platform::device
