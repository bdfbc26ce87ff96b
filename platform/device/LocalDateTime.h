// The simulated device's local calendar time (the phone's clock), as used for fire times of
// notifications and fetch times. Depends on the std lib only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::device {

// A local date and time to the second, without time zone.
struct LocalDateTime {
    int year = 2025, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    // Seconds since 1970-01-01 00:00:00 of the same clock.
    int64_t ToSeconds() const;
    static LocalDateTime FromSeconds(int64_t seconds);
    LocalDateTime AddSeconds(double seconds) const;  // whole seconds, truncated toward zero
    // "YYYY-MM-DDTHH:MM:SS"
    std::string ToString() const;
    // Reads "YYYY-MM-DDTHH:MM:SS" (or a blank for "T"); none for anything else or an
    // impossible date.
    static std::optional<LocalDateTime> Parse(const std::string& text);

    bool operator==(const LocalDateTime&) const = default;
    auto operator<=>(const LocalDateTime& o) const { return ToSeconds() <=> o.ToSeconds(); }
};

}  // namespace platform::device
