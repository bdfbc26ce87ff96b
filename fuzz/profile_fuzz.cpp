// The services profile reader: any text gives a profile or an error naming the problem; a
// profile written back (ToJson) reads again as an equal profile.
#include "fuzz/FuzzCheck.h"
#include "platform/Profile.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::string error;
    // No base folder: a server_file names a path of the fuzzing machine, read within bounds.
    auto profile = platform::Profile::FromJsonText(fuzz::Text(data, size), &error, "");
    fuzz::Check(profile.has_value() == error.empty(), "a profile xor an error", error);
    if (!profile) return 0;
    std::string again;
    auto reread = platform::Profile::FromJson(profile->ToJson(), &again, "");
    fuzz::Check(reread.has_value(), "a written profile reads again", again);
    fuzz::Check(*reread == *profile, "a written profile reads as the same profile",
                profile->ToJson().dump());
    return 0;
}
