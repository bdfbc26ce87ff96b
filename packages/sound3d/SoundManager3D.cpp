/*
 * Keeps a process-wide table from name to clip, volume and pitch, and gives each play an object
 * and audio source of its own, so overlapping plays do not share a source. A sound has to be
 * registered before it can play. Clear and the process reset entry both empty the table.
 */
#include "packages/sound3d/SoundManager3D.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"

namespace {

struct Sound {
    Ref<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
};

// Built on the first call, so sounds can be registered during static initialization whatever order
// the source files are initialized in.
std::map<std::string, Sound>& Sounds() {
    static std::map<std::string, Sound> sounds;
    return sounds;
}

}  // namespace

bool SoundManager3D::RegisterSound(const std::string& name, AudioClip* clip, float volume,
                                   float pitch) {
    if (!clip) {
        Debug::LogError("SoundManager3D: sound \"{}\" has no clip", name);
        return false;
    }
    Sounds()[name] = Sound{clip, volume, pitch};
    return true;
}

bool SoundManager3D::HasSound(const std::string& name) {
    return Sounds().count(name) != 0;
}

AudioSource* SoundManager3D::Play(const std::string& name, const Transform* at, float volume) {
    auto it = Sounds().find(name);
    // A sound whose clip has been destroyed ends here too, although HasSound still finds its
    // entry.
    if (it == Sounds().end() || !it->second.clip.alive()) {
        Debug::LogWarning("SoundManager3D: no sound named \"{}\"", name);
        return nullptr;
    }
    if (!at) {
        Debug::LogWarning("SoundManager3D: sound \"{}\" has no place to play at", name);
        return nullptr;
    }
    const Sound& sound = it->second;
    GameObject* host = GameObject::Create("Sound3D " + name);
    host->transform()->position(at->position());
    auto* source = host->AddComponent<AudioSource>();
    source->playOnAwake(false);
    source->clip(sound.clip.get());
    source->volume(sound.volume * volume);
    source->pitch(sound.pitch);
    source->Play();
    // The source stops by itself after length / |pitch| seconds of scaled time.
    float pitch = std::max(std::fabs(source->pitch()), 0.01f);
    // A 3 s clip at pitch 1.5 lives 3 / 1.5 + 0.1 = 2.1 s; the 0.01 floor prevents division by
    // zero at pitch 0.
    Object::Destroy(host, sound.clip->length() / pitch + 0.1f);
    return source;
}

void SoundManager3D::Clear() {
    Sounds().clear();
}

namespace {
const ProcessReset::Entry kProcessReset{"SoundManager3D", [] { Sounds().clear(); }};
}  // namespace
