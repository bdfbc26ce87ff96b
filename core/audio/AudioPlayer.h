// AudioPlayer: the channel sound player, one long-lived object under DDOL made from the template
// "Audio player" on first use. It keeps a growing pool of sound sources and plays clips on the
// named channels of "Audio setting" (stop-all, ignore-if-playing, stacking, loops, fades, the
// end-of-clip completion on scaled time) and sets channel volumes in decibels. Depends on
// AudioSetting, DDOL, LoadSource, DelayCallMaster, TweenManager and LoadSceneManager's events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/AudioSetting.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/ScriptComponent.h"
#include "engine/tween/Ease.h"
#include "engine/ui/BoundEvent.h"

namespace VQ_Library::Audio {

class AudioPlayer : public ScriptComponent {
public:
    using Action = std::function<void()>;

    // Play settings of a sound, kept inside sound assets. Copies share one OnComplete list.
    struct AudCommonConf {
        std::string ChannelType;       // the channel to play on
        bool Loop = false;             // loop the clip
        bool StopAll = false;          // stop everything on the channel first
        bool IgnoreIfPlaying = false;  // nothing when the same clip already plays there
        bool CanStackPlay = false;     // the same clip may play several times at once
        float Volume = 1.0f;
        float Pitch = 1.0f;
        // Raised when a non-looping play ends by itself.
        std::shared_ptr<BoundEvent<>> OnComplete = std::make_shared<BoundEvent<>>();
    };

    static constexpr const char* TemplateName = "Audio player";
    // Seconds of a fade-out (scaled time).
    static constexpr float FadeOutTime = 0.75f;

    // The player, set up while no live one is stored; none (with an error line) when the
    // template "Audio player" is missing or carries no AudioPlayer.
    static AudioPlayer* Ins();
    // Instantiates the template under DDOL, loads "Audio setting" and stops the channels
    // marked isDestroyOnLoad whenever the library loader leaves a scene.
    static void Setup();

    AudioSetting* Setting() const { return setting.get(); }

    // Plays `clip` on conf.ChannelType. A non-looping play raises conf.OnComplete and then
    // OnComplete after the clip's length in scaled seconds, unless it was stopped or faded.
    void PlayAudioClip(AudioClip* clip, const AudCommonConf& conf, Action OnComplete = {});
    // Stops and frees every entry of the channel playing the clip named `name`.
    void StopAudioClip(std::string_view name, std::string_view channelName);
    // Fades the first entry of conf's channel playing `name` from conf.Volume to 0 over 0.75 s
    // of scaled time, then frees it and calls onFadeComplete. A stop during the fade frees the
    // entry at once and drops the fade with its callbacks.
    void StopEaseAudioClip(std::string_view name, const AudCommonConf& conf,
                           Ease ease = Ease::Linear, Action onFadeComplete = {});
    // Sets the mixer parameter "V_" + typeName to 20 x log10(value) dB, or -80 dB for a value
    // of 0 or below (value is linear, 1 = 0 dB).
    void ChangeVol(std::string_view typeName, float value);
    // Decibels of a linear volume as ChangeVol sets them.
    static float LinearToDecibel(float value);

    // Takes the entry off the channel, stops its source, clears its clip and output group,
    // stops its end-of-clip wait and fade, and returns it to the free list. An entry that is
    // not on the channel (already freed) is left alone.
    void StopAudio(AudioSetting::AudioType& channel, const AudioPtr& entry);
    // Stops and frees every entry of the channel playing the clip named clipName; returns them.
    std::vector<AudioPtr> StopAudio(AudioSetting::AudioType& channel, std::string_view clipName);
    void StopAllCurrentAudio(AudioSetting::AudioType& channel);
    // An entry of the channel holds a clip of the same name.
    bool CheckSoundPlay(AudioSetting::AudioType& channel, const AudioClip* clip) const;
    // The first free entry (a new source is added when none is free), routed to the channel's
    // output group and appended to the channel.
    AudioPtr GetAvailableAudio(AudioSetting::AudioType& channel);
    void Preload() {}

    Ref<AudioSetting> setting;
    std::vector<AudioPtr> listAvailableAud;  // the free entries

private:
    AudioSetting::AudioType* FindType(std::string_view typeName) const;
    void StopSource(Audio& entry);
};

using AudCommonConf = AudioPlayer::AudCommonConf;

}  // namespace VQ_Library::Audio
