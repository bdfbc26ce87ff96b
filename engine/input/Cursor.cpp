#include "engine/input/Cursor.h"

namespace {
bool g_visible = true;
CursorLockMode g_lockState = CursorLockMode::None;
}  // namespace

bool Cursor::visible() {
    return g_visible;
}
void Cursor::visible(bool value) {
    g_visible = value;
}
CursorLockMode Cursor::lockState() {
    return g_lockState;
}
void Cursor::lockState(CursorLockMode mode) {
    g_lockState = mode;
}
void Cursor::Reset() {
    g_visible = true;
    g_lockState = CursorLockMode::None;
}
