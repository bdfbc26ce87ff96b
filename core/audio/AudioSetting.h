// AudioSetting: the data asset "Audio setting" that lists the sound player's channels, each with
// its mixer, output group and the pooled entries playing on it; Audio, one pooled sound-source
// entry. Depends on engine/audio and the runtime (DataAsset, Ref, Coroutine).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/DataAsset.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Tween.h"

namespace VQ_Library::Audio {

// One pooled sound source: free, playing on one channel, or fading out on its channel.
class Audio {
public:
    explicit Audio(AudioSource* audioSource) : source(audioSource) {}

    AudioSource* Source() const { return source.get(); }
    const Coroutine& Corou() const { return corou; }
    bool IsFadingOut() const { return isFadingOut; }
    // The name of the clip the source holds (empty without one).
    std::string NameClip() const;

    Ref<AudioSource> source;
    Coroutine corou;  // the end-of-clip wait, or none
    bool isFadingOut = false;
    // The fade-out tween, or none; a stop kills it.
    TweenPtr fade;
    // Counts the plays this entry was taken for: a completion started for an earlier play
    // sees another number and does nothing.
    unsigned playId = 0;
    // Callbacks waiting for the running fade's end.
    std::vector<std::function<void()>> fadeDone;
};

using AudioPtr = std::shared_ptr<Audio>;

class AudioSetting : public DataAsset {
public:
    static constexpr const char* AssetName = "Audio setting";

    // One channel.
    class AudioType {
    public:
        const std::string& Name() const { return name; }
        bool IsDestroyOnLoad() const { return isDestroyOnLoad; }
        ::AudioMixer* AudioMixer() const { return audioMixer.get(); }
        ::AudioMixerGroup* AudioMixerGroup() const { return audioMixerGroup.get(); }
        std::vector<AudioPtr>& ListCurrentAud() { return listCurrentAud; }

        std::string name;              // matched exactly
        bool isDestroyOnLoad = false;  // stopped when the library loader leaves a scene
        Ref<::AudioMixer> audioMixer;
        Ref<::AudioMixerGroup> audioMixerGroup;
        std::vector<AudioPtr> listCurrentAud;  // entries playing on this channel
    };

    std::vector<AudioType>& ListAudioTypes() { return listAudioTypes; }

    // Empties every channel's list of playing entries.
    void Init();
    // The first channel named exactly `typeName`, or none.
    AudioType* GetAudioType(std::string_view typeName);

    std::vector<AudioType> listAudioTypes;
};

}  // namespace VQ_Library::Audio
