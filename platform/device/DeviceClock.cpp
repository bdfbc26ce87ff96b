/*
 * Keeps one clock for the process: a local start time, a zone and the start as epoch seconds.
 * Calendar work goes through mktime and localtime_r, which follow the zone that Set puts into TZ.
 * Functions that read the clock enter through Lock, which applies the default zone on first use,
 * then convert between local time and epoch with the Locked helpers. Stopwatch is separate from
 * that state and adds up spans of the engine's real time.
 */
#include "platform/device/DeviceClock.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "engine/system/ProcessReset.h"
#include "platform/sim/EngineLink.h"

namespace platform::device {

namespace {

// startEpoch is derived from start and zone, so a change to either must go through
// ApplyZoneLocked.
struct ClockState {
    std::mutex m;
    LocalDateTime start = DeviceClock::kDefaultStart;
    std::string zone;  // "" until first used: then the default is applied
    int64_t startEpoch = 0;
};

ClockState& State() {
    // Built on first use, so it is ready even when called during static initialisation elsewhere.
    static ClockState s;
    return s;
}

std::tm ToTm(const LocalDateTime& t) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0: January 2025 becomes 125 and 0.
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;  // the zone's rules decide
    return tm;
}

LocalDateTime FromTm(const std::tm& tm) {
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Under the state's lock.
int64_t EpochLocked(const LocalDateTime& t) {
    // mktime rewrites its argument, so it works on a copy.
    std::tm tm = ToTm(t);
    return static_cast<int64_t>(std::mktime(&tm));
}

LocalDateTime LocalLocked(int64_t epoch) {
    const std::time_t when = static_cast<std::time_t>(epoch);
    std::tm tm{};
    localtime_r(&when, &tm);
    return FromTm(tm);
}

void ApplyZoneLocked(ClockState& s, const std::string& zone) {
    s.zone = zone;
    // The order matters: tzset makes the C library read the new TZ, and only then can the start be
    // converted. The same 20:30 in January is an instant one hour earlier in CET than in UTC.
    setenv("TZ", zone.c_str(), 1);
    tzset();
    s.startEpoch = EpochLocked(s.start);
}

// Takes the lock, applying the default zone on first use.
std::unique_lock<std::mutex> Lock(ClockState& s) {
    // The mutex is not recursive, so code holding this lock must call the Locked helpers, not the
    // public functions.
    std::unique_lock lock(s.m);
    if (s.zone.empty()) ApplyZoneLocked(s, DeviceClock::kDefaultZone);
    return lock;
}

// A POSIX rule: a name of three letters or more, then its offset, then the optional
// daylight-saving part ("UTC0", "CET-1CEST,M3.5.0,M10.5.0/3").
bool IsPosixRule(const std::string& zone) {
    size_t i = 0;
    while (i < zone.size() && std::isalpha(static_cast<unsigned char>(zone[i]))) ++i;
    if (i < 3) return false;
    if (i < zone.size() && (zone[i] == '+' || zone[i] == '-')) ++i;
    // A digit must follow the name and optional sign. "CET-1CEST" passes with the 1, while
    // "Europe/Berlin" stops at the slash and is looked up as a database name.
    if (i >= zone.size() || !std::isdigit(static_cast<unsigned char>(zone[i]))) return false;
    for (; i < zone.size(); ++i) {
        const char c = zone[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) &&
            std::string_view(",.:/+-").find(c) == std::string_view::npos)
            return false;
    }
    return true;
}

}  // namespace

bool DeviceClock::IsKnownZone(const std::string& zone) {
    if (zone.empty() || zone.size() > 64) return false;
    if (IsPosixRule(zone)) return true;
    // A database name: letters, digits, '_', '-', '+' and '/' between parts, no "..".
    for (char c : zone) {
        const bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ||
                        c == '+' || c == '/';
        if (!ok) return false;
    }
    // An absolute name would replace the base directory when the paths are joined, and ".." could
    // lead out of it.
    if (zone.front() == '/' || zone.find("..") != std::string::npos) return false;
    const char* dir = std::getenv("TZDIR");
    const std::filesystem::path base = dir && *dir ? dir : "/usr/share/zoneinfo";
    std::error_code ec;
    // The error_code overload answers false instead of throwing when the file is missing; a
    // directory such as "Europe" is refused too.
    return std::filesystem::is_regular_file(base / zone, ec);
}

bool DeviceClock::Set(const LocalDateTime& localStart, const std::string& zone) {
    // Tested before anything is touched, so a refused zone leaves the clock as it was.
    if (!IsKnownZone(zone)) return false;
    ClockState& s = State();
    std::lock_guard lock(s.m);
    // Must come before ApplyZoneLocked, which computes startEpoch from it.
    s.start = localStart;
    ApplyZoneLocked(s, zone);
    return true;
}

void DeviceClock::Reset() {
    Set(kDefaultStart, kDefaultZone);
}

std::string DeviceClock::Zone() {
    ClockState& s = State();
    auto lock = Lock(s);
    return s.zone;
}

LocalDateTime DeviceClock::LocalStart() {
    ClockState& s = State();
    auto lock = Lock(s);
    return s.start;
}

LocalDateTime DeviceClock::LocalAt(double seconds) {
    ClockState& s = State();
    auto lock = Lock(s);
    // floor rounds down for negative times too: -0.5 gives the second before the start, where a
    // plain cast would give the start itself.
    return LocalLocked(s.startEpoch + static_cast<int64_t>(std::floor(seconds)));
}

LocalDateTime DeviceClock::LocalNow() {
    return LocalAt(platform::detail::RealtimeSinceStartup());
}

int64_t DeviceClock::ToEpoch(const LocalDateTime& local) {
    ClockState& s = State();
    auto lock = Lock(s);
    return EpochLocked(local);
}

LocalDateTime DeviceClock::FromEpoch(int64_t epochSeconds) {
    ClockState& s = State();
    auto lock = Lock(s);
    return LocalLocked(epochSeconds);
}

LocalDateTime DeviceClock::AddDays(const LocalDateTime& local, int days) {
    ClockState& s = State();
    auto lock = Lock(s);
    std::tm tm = ToTm(local);
    // The day may run past the month's end until mktime carries it over: 30 January plus 3 is day
    // 33, which becomes 2 February.
    tm.tm_mday += days;
    std::mktime(&tm);  // normalises the date and applies the day's offset
    return FromTm(tm);
}

LocalDateTime DeviceClock::AddSeconds(const LocalDateTime& local, int64_t seconds) {
    ClockState& s = State();
    auto lock = Lock(s);
    // Going through the epoch counts elapsed time: in CET, one second after 01:59:59 on the spring
    // change is 03:00:00.
    return LocalLocked(EpochLocked(local) + seconds);
}

int64_t DeviceClock::SecondsBetween(const LocalDateTime& a, const LocalDateTime& b) {
    ClockState& s = State();
    auto lock = Lock(s);
    // Negative when b is earlier; a calendar day with the spring change counts 82800 seconds.
    return EpochLocked(b) - EpochLocked(a);
}

int DeviceClock::UtcOffsetSeconds(const LocalDateTime& local) {
    ClockState& s = State();
    auto lock = Lock(s);
    const std::time_t when = static_cast<std::time_t>(EpochLocked(local));
    std::tm tm{};
    localtime_r(&when, &tm);
    // Includes daylight saving: 3600 for CET in winter, 7200 in summer.
    return static_cast<int>(tm.tm_gmtoff);
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch w;
    w.Start();
    return w;
}

void Stopwatch::Start() {
    // A second Start keeps the first starting point, so no time already running is lost.
    if (running_) return;
    running_ = true;
    startedAt_ = platform::detail::RealtimeSinceStartup();
}

void Stopwatch::Stop() {
    if (!running_) return;
    // Adds to earlier spans: runs of 2 s and 3 s with a pause between them give 5 s.
    kept_ += platform::detail::RealtimeSinceStartup() - startedAt_;
    running_ = false;
}

void Stopwatch::Reset() {
    running_ = false;
    kept_ = 0;
}

void Stopwatch::Restart() {
    // Reset clears running_ first; otherwise Start would return early and keep the old starting
    // point.
    Reset();
    Start();
}

double Stopwatch::ElapsedSeconds() const {
    return kept_ + (running_ ? platform::detail::RealtimeSinceStartup() - startedAt_ : 0.0);
}

int64_t Stopwatch::ElapsedMilliseconds() const {
    // Cuts off the fraction: 1.2349 s gives 1234.
    return static_cast<int64_t>(ElapsedSeconds() * 1000.0);
}

}  // namespace platform::device

namespace {
// Hands DeviceClock::Reset to ProcessReset during static initialisation, without a call from other
// code.
const ProcessReset::Entry kProcessReset{"DeviceClock", platform::device::DeviceClock::Reset};
}  // namespace
