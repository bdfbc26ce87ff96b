// ParticleSystem: emits particles over a duration, once or looping (state only: counts and
// times, nothing drawn). Play, Stop, Pause and Clear reach child systems too unless told not to.
// Depends on engine/runtime (Component) and FxSystem.
#pragma once

#include <vector>

#include "engine/fx/FxSystem.h"
#include "engine/runtime/Component.h"

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem final : public Component, public engine::detail::FxTicker {
public:
    struct MainModule {
        float duration = 5.0f;  // seconds of one emission cycle
        bool loop = true;
        bool playOnAwake = true;     // plays when it becomes enabled on an active object
        float startLifetime = 5.0f;  // seconds a particle lives
        int maxParticles = 1000;
        float simulationSpeed = 1.0f;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second while playing
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    bool loop() const { return main_.loop; }
    void loop(bool value) { main_.loop = value; }
    float duration() const { return main_.duration; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every particle alive.
    void Clear(bool withChildren = true);
    // Emits `count` particles at once (also when not playing), up to maxParticles.
    void Emit(int count);

    // From Play until stopped; a non-looping system stops after its duration once its last
    // particle has died.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !paused_ && emittingCycle_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current emission cycle.
    float time() const { return time_; }
    // Playing or with particles left (in children too unless told not to).
    bool IsAlive(bool withChildren = true) const;

    void OnEnable() override;
    void OnDisable() override;
    void FxAdvance(float scaledDt, float unscaledDt) override;

private:
    std::vector<ParticleSystem*> Systems(bool withChildren) const;
    void AddParticles(int count);

    MainModule main_;
    EmissionModule emission_;
    std::vector<float> particles_;  // remaining lifetime of each particle
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
    bool emittingCycle_ = false;
    long startFrame_ = -1;  // the frame Play ran in: its time passed before the play
};
