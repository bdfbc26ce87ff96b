// EngineModule: per-frame hook points for engine subsystems (physics, UI events, animator,
// tweens, audio). Register one with Engine::RegisterModule. Depends on nothing.
#pragma once

class EngineModule {
public:
    virtual ~EngineModule() = default;
    // After components' FixedUpdate, each fixed step (physics simulate + contacts/triggers).
    virtual void FixedStep(float fixedDt) {}
    // The input point of the frame (pointer events).
    virtual void DeliverInput() {}
    // After components' Update and routines (animator, tweens on scaled/unscaled time, audio).
    virtual void Update() {}
    // After components' LateUpdate.
    virtual void LateUpdate() {}
    // Before deferred destruction.
    virtual void EndOfFrame() {}
    // When the app goes to the background (true) or returns (false), after the components.
    virtual void OnApplicationPause(bool paused) {}
    // When the app quits, after the components.
    virtual void OnApplicationQuit() {}
    // At Engine::Shutdown; the module is unregistered afterwards.
    virtual void OnShutdown() {}
    // Lower runs first within a hook point.
    virtual int Order() const { return 0; }
};
