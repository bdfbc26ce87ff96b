// Sound assets played through the channel sound player: one clip with its play settings
// (PlayAudioChannelSO), a playlist that repeats in order or shuffled (PlayListAudioChannelSO)
// and a random pick among clips (PlayRandomChannelSO). Depends on AudioPlayer, RandomNoRepeat.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/audio/AudioPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/DataAsset.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Ease.h"

namespace VQ_Library::Audio {

class PlayAudioChannelSO : public DataAsset {
public:
    Ref<AudioClip> Clip;
    std::vector<AudCommonConf> Confs;  // the first is the default

    // Plays Clip with Confs[0] (with Confs[conf]). No clip, no configurations or an index out
    // of range (negative included) logs "Out of index Conf: " + the clip's name; nothing plays.
    void Play();
    void Play(int conf);
    // Stops Clip on Confs[0]'s channel (on `channel`).
    void Stop();
    void Stop(const std::string& channel);
};

class PlayListAudioChannelSO : public DataAsset {
public:
    std::vector<Ref<AudioClip>> Clip;
    std::string TypeChannel;  // the channel Stop addresses
    bool Shuffle = false;
    float Volume = 1.0f;         // not used by any operation
    float Pitch = 1.0f;          // not used by any operation
    std::vector<int> listOrder;  // the play order
    int current = 0;             // position in listOrder
    AudCommonConf Conf;          // used for every clip

    // From the first position of a new order (shuffled when Shuffle); the list then repeats
    // in that order until stopped. An empty clip list logs "Out of index Conf: ".
    void Play();
    // Stops the current clip on TypeChannel.
    void Stop();
    // Fades the current clip out with Conf.
    void StopEase(Ease ease = Ease::Linear, std::function<void()> onFadeComplete = {});
    // Plays the clip at `current`; its end moves on to the next one.
    void PlaySingle();
    // listOrder becomes a uniformly random order of 0 .. n - 1.
    void ShuffleList();

private:
    AudioClip* CurrentClip() const;
};

class PlayRandomChannelSO : public DataAsset {
public:
    std::vector<Ref<AudioClip>> Clip;
    std::vector<AudCommonConf> Confs;
    int currentIndex = 0;  // the clip picked last

    // A uniformly random clip with Confs[0] (with Confs[conf]). No clips, no configurations or
    // an index out of range logs "Out of index Conf: " + the last picked clip's name.
    void Play();
    void Play(int conf);
    // Stops the last picked clip on Confs[0]'s channel (on `channel`).
    void Stop();
    void Stop(const std::string& channel);

private:
    AudioClip* CurrentClip() const;
};

}  // namespace VQ_Library::Audio
