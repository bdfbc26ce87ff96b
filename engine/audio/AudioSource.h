// AudioSource: plays an audio clip (state only: nothing is heard). A play advances on scaled
// time at its pitch from the frame after it started; a non-looping clip stops by itself after
// length / |pitch| seconds.
// Depends on engine/runtime (Behaviour, Ref) and AudioClip, AudioMixer.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

class AudioSource final : public Behaviour {
public:
    AudioClip* clip() const { return clip_.get(); }
    // Changing the clip stops the current play.
    void clip(AudioClip* value);
    float volume() const { return volume_; }
    void volume(float value);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void pitch(float value);  // clamped to -3..3; negative plays backwards
    bool loop() const { return loop_; }
    void loop(bool value) { loop_ = value; }
    bool mute() const { return mute_; }
    void mute(bool value) { mute_ = value; }
    // Plays the clip when the source becomes enabled on an active object.
    bool playOnAwake() const { return playOnAwake_; }
    void playOnAwake(bool value) { playOnAwake_ = value; }
    AudioMixerGroup* outputAudioMixerGroup() const { return output_.get(); }
    void outputAudioMixerGroup(AudioMixerGroup* group) { output_ = group; }

    // Plays the clip from the start (or from `time` when it was set while stopped). Refused
    // with a warning on a disabled source or one on an inactive object.
    void Play();
    // Stops the clip and every one-shot; `time` goes back to 0.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever else plays, without changing `clip()`.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);

    // True while the clip or a one-shot plays (not while paused).
    bool isPlaying() const;
    // Position in the clip, seconds.
    float time() const { return static_cast<float>(time_); }
    void time(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Internal: advances the play by `dt` seconds of scaled time (the audio system's step).
    void Advance(float dt);

private:
    struct OneShot {
        Ref<AudioClip> clip;
        double remaining = 0.0;
        long startFrame = 0;
    };

    Ref<AudioClip> clip_;
    Ref<AudioMixerGroup> output_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool playing_ = false;
    bool paused_ = false;
    bool timeSetWhileStopped_ = false;
    double time_ = 0.0;
    long startFrame_ = 0;  // the frame Play ran in: its time passed before the play
    std::vector<OneShot> oneShots_;
};
