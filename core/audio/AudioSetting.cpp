/*
 * Finds channels by exact name for the player, empties their playing lists, and reads the clip
 * name by which plays are matched.
 */
#include "core/audio/AudioSetting.h"

#include "engine/audio/AudioClip.h"

namespace VQ_Library::Audio {

std::string Audio::NameClip() const {
    AudioSource* s = source.get();
    AudioClip* clip = s ? s->clip() : nullptr;
    return clip ? clip->name() : std::string();
}

void AudioSetting::Init() {
    // Only the lists are cleared; no source is stopped here.
    for (AudioType& type : listAudioTypes) type.listCurrentAud.clear();
}

AudioSetting::AudioType* AudioSetting::GetAudioType(std::string_view typeName) {
    for (AudioType& type : listAudioTypes)
        if (type.name == typeName) return &type;
    return nullptr;
}

}  // namespace VQ_Library::Audio
