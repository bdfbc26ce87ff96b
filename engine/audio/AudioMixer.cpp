/*
 * Keeps a mixer's output groups and its named float parameters, both looked up by exact name
 * except in the substring search. The mixer owns its groups and hands out raw pointers to them,
 * while each group refers back to its mixer.
 */
#include "engine/audio/AudioMixer.h"

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixer* mixer)
    : Object(std::move(name)), mixer_(mixer) {}

AudioMixer::AudioMixer(std::string name) {
    this->name(std::move(name));
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& groupName) {
    for (auto& g : groups_)
        if (g->name() == groupName) return g.get();
    // The vector holds pointers, so groups handed out earlier keep their address when it grows.
    groups_.push_back(std::make_unique<AudioMixerGroup>(groupName, this));
    return groups_.back().get();
}

void AudioMixer::ExposeParameter(const std::string& parameter, float initialValue) {
    // Exposing a name again overwrites both numbers, so a value set earlier is lost and ClearFloat
    // returns to the new initial one.
    parameters_[parameter] = {initialValue, initialValue};
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> out;
    for (auto& g : groups_)
        if (g->name().find(subPath) != std::string::npos) out.push_back(g.get());
    return out;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    it->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    it->second.value = it->second.initial;
    return true;
}
