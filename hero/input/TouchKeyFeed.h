// TouchKeyFeed: key presses and releases from outside the scene (the runner's scenario, tests)
// queued and written into the live GameInput table at the frame's input point, right after
// the UI has delivered its pointer events, so a key reaches the table where a HUD button's
// press would. Depends on GameInput and the engine's modules.
#pragma once

#include "hero/input/GameInput.h"

class TouchKeyFeed {
public:
    // True while a key table is live (a queued key would reach it).
    static bool HasTable() { return GameInput::instance.alive(); }
    // Queues a press (down) or release of the key for the next input point; a second write
    // of a key already queued waits for the input point after.
    static void Down(GameInput::LISTKEY key) { Queue(key, true); }
    static void Up(GameInput::LISTKEY key) { Queue(key, false); }

private:
    static void Queue(GameInput::LISTKEY key, bool down);
};
