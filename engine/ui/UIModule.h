// The engine module of the UI and input layers: at the frame's input point it moves
// injected gestures on, applies queued input, updates the canvases and lets the EventSystem
// deliver pointer events; after the late updates it updates the canvases again. Internal.
// Depends on the object model.
#pragma once

namespace engine::detail {
// Registers the module with the running engine once per boot; UI components and input
// injection call it.
void EnsureUIModule();
}  // namespace engine::detail
