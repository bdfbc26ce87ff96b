/*
 * Switches the mouse cursor between hidden and locked, or shown and free. One static flag
 * remembers the state, so Hide and Show reach Cursor only when that state changes.
 */
#include "world/camera/CameraHelpers.h"

#include "engine/input/Cursor.h"
#include "engine/system/ProcessReset.h"

bool MouseCursorHelper::locked = false;

void MouseCursorHelper::Hide() {
    if (locked) return;
    locked = true;
    Cursor::visible(false);
    Cursor::lockState(CursorLock::Locked);
}

void MouseCursorHelper::Show() {
    if (!locked) return;
    locked = false;
    Cursor::visible(true);
    Cursor::lockState(CursorLock::None);
}

void MouseCursorHelper::Toggle() {
    if (locked)
        Show();
    else
        Hide();
}

namespace {
// Being static, the flag outlives any one scene and is cleared here.
const ProcessReset::Entry kProcessReset{"MouseCursorHelper",
                                        [] { MouseCursorHelper::locked = false; }};
}  // namespace
