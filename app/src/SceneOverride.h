// --scene NAME: once the remote configuration has handed over (its fetch-complete event), the
// runner loads NAME in place of the menu. Loading it ends the first scene's loading screen,
// so the menu never follows. A build without a remote-configuration client loads NAME after
// the first frame. Depends on the engine's scene manager and the services' RemoteConfig.
#pragma once

#include <functional>
#include <string>

#include "engine/runtime/Event.h"

namespace app {

// True when the content registers a scene of that name (checked on a throwaway engine, so
// that bad input is found before anything runs).
bool ContentHasScene(const std::string& name);

class SceneOverride {
public:
    // `info` receives the runner's console lines.
    SceneOverride(std::string scene, std::function<void(const std::string&)> info);

    // Listens for the hand-over; call after the engine booted.
    void Arm();
    // After each frame: loads the scene once it is due.
    void AfterFrame();

private:
    void Load(const std::string& why);

    std::string scene_;
    std::function<void(const std::string&)> info_;
    Subscription handOver_;
    bool due_ = false;
    bool loaded_ = false;
};

}  // namespace app
