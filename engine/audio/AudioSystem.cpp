/*
 * Holds the list of sources to step and moves each live one on once per update. Sources enter
 * through Track and leave only when they are dead or at shutdown, so stopped ones stay listed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace engine::detail {

AudioSystem& AudioSystem::Instance() {
    static AudioSystem system;
    return system;
}

void AudioSystem::Track(AudioSource* source) {
    // Before the engine has booted a source is only listed; a later Track call does the
    // registering.
    if (!registered_ && Engine::IsBooted()) {
        Engine::RegisterModule(this);
        registered_ = true;
    }
    for (auto& s : sources_)
        if (s.get() == source) return;
    sources_.emplace_back(source);
}

void AudioSystem::Update() {
    float dt = Time::deltaTime();
    // Sources added while stepping (a completion that plays another) wait for the next frame.
    std::size_t n = sources_.size();
    // An index survives the vector growing during a step, where an iterator would not.
    for (std::size_t i = 0; i < n; ++i)
        if (AudioSource* s = sources_[i].get()) s->Advance(dt);
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s.alive(); });
}

void AudioSystem::OnShutdown() {
    sources_.clear();
    registered_ = false;
    listenerVolume = 1.0f;
}

}  // namespace engine::detail
