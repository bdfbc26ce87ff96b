// The add-on's simple sound players over one audio source: mvAudioPlayer (pitch drawn around
// 1, loop and volume of the player), mvAudioClipPlayer (one clip) and mvAudioClipListPlayer (a
// random clip of an mvAudioClipListSO asset). Depends on packages/tpc and engine/audio.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/DataAsset.h"
#include "engine/runtime/Ref.h"
#include "packages/tpc/TpcBehaviour.h"

namespace com::torvane::games {

// A list of clips kept as a data asset.
class mvAudioClipListSO : public DataAsset {
public:
    std::vector<Ref<AudioClip>> list;
};

class mvAudioPlayer : public tpc::TpcBehaviour {
public:
    Ref<AudioSource> Source;
    float volume = 1.0f;
    float pitchRange = 0.2f;
    bool loop = false;

    // Plays the player's own clip (subclasses).
    virtual void Play() = 0;
    // Plays clip at a pitch within 1 +- pitchRange, with the player's loop and volume.
    virtual void Play(AudioClip* clip);
    // The same with the given pitch range and volume.
    virtual void Play(AudioClip* clip, float pitchRange, float volume);
    virtual void StopAudio();

    // A uniformly chosen clip of clips at a pitch within 1 +- pitchRange.
    void PlayRandom(const std::vector<Ref<AudioClip>>& clips, bool loop, float pitchRange,
                    float volume);
    bool IsPlaying() const;

protected:
    // Puts clip, pitch, loop and volume on Source and starts it. Nothing without a source or
    // a clip.
    virtual void Play(AudioClip* clip, float pitch, bool loop, float volume);
};

class mvAudioClipPlayer : public mvAudioPlayer {
public:
    using mvAudioPlayer::Play;
    Ref<AudioClip> clip;

    void Play() override;
};

class mvAudioClipListPlayer : public mvAudioPlayer {
public:
    using mvAudioPlayer::Play;
    Ref<mvAudioClipListSO> audioClipList;

    void Play() override;
};

}  // namespace com::torvane::games
