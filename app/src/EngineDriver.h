// The scenario player's way into the running engine: taps and drags through the UI's input
// injection, touch keys, the app's background state, objects by path and the active scene.
// Depends on the engine (runtime, input) and the hero's key feed.
#pragma once

#include "app/src/ScenarioPlayer.h"

namespace app {

class EngineDriver : public GameDriver {
public:
    std::string Tap(const std::string& path) override;
    std::string KeyDown(const std::string& key) override;
    void KeyUp(const std::string& key) override;
    std::string Drag(const std::string& path, double dx, double dy, double seconds) override;
    std::string DragAt(double x, double y, double dx, double dy, double seconds) override;
    void SetBackground(bool inBackground) override;
    bool IsActive(const std::string& path) override;
    std::optional<std::string> Tappable(const std::string& path) override;
    std::string ActiveScene() override;
};

}  // namespace app
