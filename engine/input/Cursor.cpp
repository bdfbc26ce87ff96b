/*
 * Holds the cursor's visibility and lock mode in two process-wide variables that start as visible
 * and unlocked.
 */
#include "engine/input/Cursor.h"

#include "engine/system/ProcessReset.h"

namespace {
bool g_visible = true;
CursorLock g_lockState = CursorLock::None;
}  // namespace

bool Cursor::visible() {
    return g_visible;
}
void Cursor::visible(bool value) {
    g_visible = value;
}
CursorLock Cursor::lockState() {
    return g_lockState;
}
void Cursor::lockState(CursorLock mode) {
    g_lockState = mode;
}
void Cursor::Reset() {
    // These values must match the initialisers above, or a reset would differ from a fresh start.
    g_visible = true;
    g_lockState = CursorLock::None;
}

namespace {
const ProcessReset::Entry kProcessReset{"Cursor", Cursor::Reset};
}  // namespace
