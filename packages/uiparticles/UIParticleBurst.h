// UIParticleBurst: a burst of particles on the UI (state only: nothing is drawn). Play starts
// a burst that lasts `duration` seconds; when it ends on its own the finish event is raised.
// Depends on engine/ui (BoundEvent).
#pragma once

#include "engine/runtime/ScriptComponent.h"
#include "engine/ui/BoundEvent.h"

class UIParticleBurst final : public ScriptComponent {
public:
    float duration = 1.0f;
    int particleCount = 20;
    // UI effects run on real time by default, so they finish while the game is paused.
    bool ignoreTimeScale = true;
    // Raised when a burst has run its full duration (not after Stop or a disable).
    BoundEvent<> onParticleFinish;

    // Starts a burst (again from the start when one runs).
    void Play();
    // Ends the burst without the finish event.
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return elapsed_; }
    // Particles in flight: all of them while a burst runs.
    int particleAlive() const { return playing_ ? particleCount : 0; }

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    bool playing_ = false;
    float elapsed_ = 0.0f;
};
