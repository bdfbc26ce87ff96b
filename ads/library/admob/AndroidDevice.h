// What the ads-SDK adapter reads of the phone through the Java bridge: the hashed test device
// identifier and the display density. Depends on platform/javabridge and the engine log.
#pragma once

#include <optional>
#include <string>

namespace VQ_Library::NET::admob {

// The MD5 digest of the text's bytes as 32 upper-case hexadecimal digits.
std::string Md5Hex(const std::string& text);

// The hashed secure-settings identifier of the device; "UNKNOWN" (and an error log) when it
// cannot be read.
std::string DeviceId();

// The display density; none when the bridge fails or answers a non-positive value (then
// `error` holds the reason).
std::optional<float> ScreenDensity(std::string* error);

}  // namespace VQ_Library::NET::admob
