// Simulated remote-configuration SDK: defaults, fetch with a cache age, activation, values as
// text or number, and the record of the last fetch. Depends on platform/sim, platform/device.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/device/LocalDateTime.h"
#include "platform/sim/Task.h"

namespace platform::remoteconfig {

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };
// Where a value came from: nothing known (empty), the registered defaults, the server.
enum class ValueSource { Static, Default, Remote };

std::string ToString(LastFetchStatus status);
std::string ToString(FetchFailureReason reason);

struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::Static;

    const std::string& StringValue() const { return text; }
    // The text read as a number; 0 when it is not one.
    double DoubleValue() const;
    int64_t LongValue() const;
    // "true"/"1" and the like; false otherwise.
    bool BooleanValue() const;
};

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    // Device time of the last successful fetch (the device time at start before any).
    device::LocalDateTime fetchTime;
    // Until when fetches are refused after a throttled one.
    device::LocalDateTime throttledEndTime;
};

// Registers default texts (added to those registered before; a key given again takes the
// new text). Ends on the SDK's thread.
Task<> SetDefaultsAsync(const std::map<std::string, std::string>& defaults);
// Asks the server unless a successful fetch younger than cacheExpirationSeconds is kept.
// The outcome follows the profile; a failed fetch faults the task unless the profile says
// otherwise, a cancelled one cancels it.
Task<> FetchAsync(double cacheExpirationSeconds);
// Makes the last fetched values current; true when there were fetched values to activate.
Task<bool> ActivateAsync();
// The active value, else the default, else an empty static value.
ConfigValue GetValue(const std::string& key);
ConfigInfo Info();
// Keys of active values and defaults, sorted.
std::vector<std::string> Keys();

}  // namespace platform::remoteconfig
