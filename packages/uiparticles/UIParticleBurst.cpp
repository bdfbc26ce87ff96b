/*
 * Times a burst from Play until duration has passed, then invokes onParticleFinish; Stop ends it
 * without the event.
 */
#include "packages/uiparticles/UIParticleBurst.h"

#include "engine/runtime/Time.h"

void UIParticleBurst::Play() {
    playing_ = true;
    elapsed_ = 0.0f;
}

void UIParticleBurst::Stop() {
    playing_ = false;
    elapsed_ = 0.0f;
}

void UIParticleBurst::Update() {
    if (!playing_) return;
    elapsed_ += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (elapsed_ < duration) return;
    // Cleared before the event, so a listener calling Play starts a fresh run.
    playing_ = false;
    onParticleFinish.Invoke();
}
