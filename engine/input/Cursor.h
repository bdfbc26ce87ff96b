// Cursor: whether the mouse cursor shows and how it is held (free, locked to the centre,
// confined to the window). State only: nothing is drawn. Depends on nothing.
#pragma once

enum class CursorLock { None = 0, Locked = 1, Confined = 2 };

class Cursor {
public:
    static bool visible();
    static void visible(bool value);
    static CursorLock lockState();
    static void lockState(CursorLock mode);
    // Shown and free again (the engine does this at shutdown).
    static void Reset();
};
