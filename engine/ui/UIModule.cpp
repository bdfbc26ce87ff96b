/*
 * Hooks input and UI into the engine's frame through a single static module. A file-level flag
 * records its registration: EnsureUIModule sets it and shutdown clears it, so the same object can
 * be registered again after another boot.
 */
#include "engine/ui/UIModule.h"

#include "engine/input/InputSimulator.h"
#include "engine/input/InputState.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine::detail {
namespace {

bool registered = false;

class UIModule final : public EngineModule {
public:
    void DeliverInput() override {
        TickGestures(Time::realtimeSinceStartupAsDouble());
        AdvanceInput(Time::unscaledDeltaTime());
        // Runs before Process so that pointer events are handled against canvases updated this
        // frame.
        Canvas::ForceUpdateCanvases();
        if (EventSystem* events = EventSystem::current()) events->Process();
    }
    void LateUpdate() override { Canvas::ForceUpdateCanvases(); }
    void OnShutdown() override {
        registered = false;
        ResetInput();
        InputSimulator::Reset();
    }
    // Input comes first at the input point: other modules see this frame's input.
    int Order() const override { return -1000; }
};

}  // namespace

void EnsureUIModule() {
    // A call before boot leaves the flag unset, so a later call can still register.
    if (registered || !Engine::IsBooted()) return;
    static UIModule module;
    Engine::RegisterModule(&module);
    registered = true;
}

}  // namespace engine::detail
