/*
 * Reads and writes one volume held by the audio system, so it belongs to no single listener.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

float AudioListener::volume() {
    return engine::detail::AudioSystem::Instance().listenerVolume;
}

void AudioListener::volume(float value) {
    engine::detail::AudioSystem::Instance().listenerVolume = std::clamp(value, 0.0f, 1.0f);
}
