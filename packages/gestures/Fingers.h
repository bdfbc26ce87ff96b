// Touch gestures: the fingers on the screen this frame (with where each started and whether it
// started over the UI) and a filter that picks the fingers a gesture should use. Depends on
// engine/input and engine/ui (EventSystem).
#pragma once

#include <vector>

#include "engine/math/Vector2.h"

struct Finger {
    int index = -1;  // the touch's finger id
    Vector2 startScreenPosition;
    Vector2 lastScreenPosition;  // last frame's position
    Vector2 screenPosition;
    // The finger went down over a UI object (one the event system hits).
    bool startedOverGui = false;
    // This frame's state: went down, was lifted (reported once more, then gone).
    bool down = false;
    bool up = false;
    float age = 0.0f;  // real seconds since it went down

    Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
};

class Fingers {
public:
    // The fingers of this frame, in the order they went down.
    static std::vector<Finger> GetFingers(bool ignoreStartedOverGui = false);
    // The average movement of the fingers since the last frame, in pixels; 0 for none.
    static Vector2 GetScreenDelta(const std::vector<Finger>& fingers);
};

// Which fingers a gesture uses. With the default option fingers that started over the UI are
// left out, so dragging on a HUD button does not also drive the gesture.
class FingerFilter {
public:
    explicit FingerFilter(bool ignoreStartedOverGui = true)
        : ignoreStartedOverGui_(ignoreStartedOverGui) {}

    std::vector<Finger> GetFingers() const { return Fingers::GetFingers(ignoreStartedOverGui_); }
    Vector2 GetScreenDelta() const { return Fingers::GetScreenDelta(GetFingers()); }
    bool ignoreStartedOverGui() const { return ignoreStartedOverGui_; }

private:
    bool ignoreStartedOverGui_;
};
