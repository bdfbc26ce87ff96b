/*
 * The constructor and Create both set the length through the setter, so a clip never holds a
 * negative one whichever way it is made.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

AudioClip::AudioClip(std::string name, float lengthSeconds) {
    this->name(std::move(name));
    length(lengthSeconds);
}

AudioClip* AudioClip::Create(std::string name, float lengthSeconds) {
    AudioClip* clip = DataAsset::CreateInstance<AudioClip>();
    clip->name(std::move(name));
    clip->length(lengthSeconds);
    return clip;
}

void AudioClip::length(float seconds) {
    length_ = std::max(0.0f, seconds);
}
