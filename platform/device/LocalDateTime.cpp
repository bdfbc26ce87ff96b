/*
 * Converts a zoneless calendar time to and from a count of seconds since 1970, and to and from
 * text. Shifting and ordering times go through that count, so month lengths and leap years are
 * left to std::chrono.
 */
#include "platform/device/LocalDateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace platform::device {

namespace {
using namespace std::chrono;

// Rounds toward minus infinity, so that times before 1970 fall on the right day. For -1 second, -1
// / 86400 is 0 and the correction makes it day -1, which leaves 86399 seconds: 23:59:59 on
// 1969-12-31.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

int64_t LocalDateTime::ToSeconds() const {
    const sys_days days =
        year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                       std::chrono::day{unsigned(day)}};
    return int64_t(days.time_since_epoch().count()) * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromSeconds(int64_t seconds) {
    const int64_t dayCount = FloorDiv(seconds, 86400);
    const int64_t rest = seconds - dayCount * 86400;
    const year_month_day ymd{sys_days{std::chrono::days{dayCount}}};
    LocalDateTime t;
    t.year = int(ymd.year());
    t.month = int(unsigned(ymd.month()));
    t.day = int(unsigned(ymd.day()));
    t.hour = int(rest / 3600);
    t.minute = int(rest % 3600 / 60);
    t.second = int(rest % 60);
    return t;
}

LocalDateTime LocalDateTime::AddSeconds(double seconds) const {
    return FromSeconds(ToSeconds() + int64_t(std::trunc(seconds)));
}

std::string LocalDateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

std::optional<LocalDateTime> LocalDateTime::Parse(const std::string& text) {
    LocalDateTime t;
    char sep = 0;
    int used = 0;
    // The %n count is not one of the 7 conversions; comparing it with the length rejects trailing
    // text.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &sep,
                    &t.hour, &t.minute, &t.second, &used) != 7 ||
        used != int(text.size()) || (sep != 'T' && sep != ' '))
        return std::nullopt;
    // ok() knows month lengths and leap years, so 2025-02-29 gives none.
    const year_month_day ymd{std::chrono::year{t.year}, std::chrono::month{unsigned(t.month)},
                             std::chrono::day{unsigned(t.day)}};
    if (!ymd.ok() || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 ||
        t.second > 59)
        return std::nullopt;
    return t;
}

}  // namespace platform::device
