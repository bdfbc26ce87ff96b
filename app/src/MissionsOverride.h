// --missions NAME[,NAME]: a test aid that has the gameplay scene's mission dispatcher pick among
// the named templates only, so a scenario knows which mission comes. Depends on the content's
// list of mission templates, the engine's scene manager and world/'s dispatcher.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"

namespace app {

// The dispatcher's templates in the content, comma-separated, for messages.
std::string ContentMissionNames();
// True when `name` is one of them.
bool ContentHasMission(const std::string& name);

class MissionsOverride {
public:
    // `info` receives the runner's console lines.
    MissionsOverride(std::vector<std::string> missions,
                     std::function<void(const std::string&)> info);

    // Listens for scene loads; call after the engine booted.
    void Arm();

private:
    void OnSceneLoaded();

    std::vector<std::string> missions_;
    std::function<void(const std::string&)> info_;
    Subscription loaded_;
};

}  // namespace app
