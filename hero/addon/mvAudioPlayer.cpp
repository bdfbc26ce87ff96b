/*
 * Plays clips on one audio source with a slightly varied pitch. The shorter Play overloads,
 * PlayRandom and the two subclasses choose a clip and settings, then end in the four-argument
 * Play, which sets up Source before starting it.
 */
#include "hero/addon/mvAudioPlayer.h"

#include "engine/system/Random.h"

namespace com::torvane::games {

namespace {

float PitchAround1(float range) {
    // A range of 0.2 draws from 0.8 to 1.2.
    return Random::Range(1.0f - range, 1.0f + range);
}

AudioClip* AnyOf(const std::vector<Ref<AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    return clips[Random::Range(0, static_cast<int>(clips.size()))];
}

}  // namespace

void mvAudioPlayer::Play(AudioClip* clip, float pitch, bool loop, float volume) {
    // This also covers the null that AnyOf returns for an empty list.
    if (!Source || !clip) return;
    Source->clip(clip);
    Source->pitch(pitch);
    Source->loop(loop);
    Source->volume(volume);
    Source->Play();
}

void mvAudioPlayer::Play(AudioClip* clip) {
    Play(clip, PitchAround1(pitchRange), loop, volume);
}

void mvAudioPlayer::Play(AudioClip* clip, float range, float vol) {
    Play(clip, PitchAround1(range), loop, vol);
}

void mvAudioPlayer::PlayRandom(const std::vector<Ref<AudioClip>>& clips, bool loopClip, float range,
                               float vol) {
    Play(AnyOf(clips), PitchAround1(range), loopClip, vol);
}

bool mvAudioPlayer::IsPlaying() const {
    return Source && Source->isPlaying();
}

void mvAudioPlayer::StopAudio() {
    if (Source) Source->Stop();
}

void mvAudioClipPlayer::Play() {
    if (!Source || !clip) return;
    // The qualified name picks the base's one-clip overload, which adds the random pitch.
    mvAudioPlayer::Play(clip.get());
}

void mvAudioClipListPlayer::Play() {
    if (!Source || !audioClipList || audioClipList->list.empty()) return;
    mvAudioPlayer::Play(AnyOf(audioClipList->list));
}

}  // namespace com::torvane::games
