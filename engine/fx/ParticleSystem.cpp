/*
 * Simulates particles as nothing more than a list of remaining lifetimes. Play, Stop and Pause
 * only set flags, for this system or for its children too, and FxAdvance then does the work of
 * each step: it ages the particles, moves the cycle time on and emits new ones. A system must have
 * been passed to FxSystem's Track before it advances, which Play, Emit and OnEnable see to.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    auto all = GetComponentsInChildren<ParticleSystem>();
    // The system itself is put first if the component search did not return it, so the callers
    // reach it exactly once.
    if (std::find(all.begin(), all.end(), this) == all.end())
        all.insert(all.begin(), const_cast<ParticleSystem*>(this));
    return all;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Systems(withChildren)) {
        engine::detail::FxSystem::Instance().Track(s, s);
        if (s->paused_) {
            s->paused_ = false;  // resumes where it was
            continue;
        }
        // A system still emitting is left alone. One that has finished its cycle but still has
        // particles starts a new cycle and keeps them.
        if (s->playing_ && s->emittingCycle_) continue;
        s->playing_ = true;
        s->emittingCycle_ = true;
        s->time_ = 0.0f;
        s->emitCarry_ = 0.0f;
        s->startFrame_ = Time::frameCount();
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* s : Systems(withChildren)) {
        s->playing_ = false;
        s->paused_ = false;
        s->emittingCycle_ = false;
        s->time_ = 0.0f;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s->particles_.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* s : Systems(withChildren))
        if (s->playing_ || !s->particles_.empty()) s->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Systems(withChildren)) s->particles_.clear();
}

void ParticleSystem::Emit(int count) {
    engine::detail::FxSystem::Instance().Track(this, this);
    AddParticles(count);
}

void ParticleSystem::AddParticles(int count) {
    // Lowering maxParticles below the current count makes the difference negative; room is then 0
    // and no particle is removed.
    int room = std::max(0, main_.maxParticles - particleCount());
    int n = std::clamp(count, 0, room);
    particles_.insert(particles_.end(), static_cast<std::size_t>(n), main_.startLifetime);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (ParticleSystem* s : Systems(withChildren))
        if (s->playing_ || !s->particles_.empty()) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    engine::detail::FxSystem::Instance().Track(this, this);
    if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::FxAdvance(float scaledDt, float) {
    if (paused_) return;
    float dt = scaledDt * std::max(0.0f, main_.simulationSpeed);
    if (dt <= 0.0f) return;
    // Ageing comes before the playing_ check, so particles left by Stop or made by Emit still die.
    // It also comes before emission, so new particles start with their full lifetime and the dead
    // have freed their room.
    for (float& life : particles_) life -= dt;
    std::erase_if(particles_, [](float life) { return life <= 0.0f; });
    if (!playing_ || startFrame_ == Time::frameCount()) return;
    if (emittingCycle_) {
        float span = dt;
        time_ += dt;
        if (time_ >= main_.duration) {
            if (main_.loop && main_.duration > 0.0f) {
                time_ = std::fmod(time_, main_.duration);
            } else {
                // Only the part of the step inside the duration emits: with duration 5, time_
                // reaching 5.25 after a step of 0.5 leaves a span of 0.25.
                span -= time_ - main_.duration;
                time_ = main_.duration;
                emittingCycle_ = false;
            }
        }
        if (emission_.enabled && emission_.rateOverTime > 0.0f) {
            // The fraction is carried over so that low rates still emit: at 10 per second and
            // steps of 0.25 the carry is 2.5, giving 2 particles, then 3.0, giving 3.
            emitCarry_ += std::max(0.0f, span) * emission_.rateOverTime;
            int whole = static_cast<int>(std::floor(emitCarry_));
            emitCarry_ -= static_cast<float>(whole);
            AddParticles(whole);
        }
    }
    if (!emittingCycle_ && particles_.empty()) playing_ = false;
}
