/*
 * Tracks which clip and one-shots a source plays and how far they have got. Play and PlayOneShot
 * record the start and hand the source to the audio system, whose update then calls Advance to
 * move the time and end what has run out. Clip and one-shots share one pause flag but end
 * independently.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"

namespace {
// Frame times add up unevenly in floating point; an end closer than this counts as reached.
constexpr double kEndEpsilon = 1e-5;
}  // namespace

void AudioSource::clip(AudioClip* value) {
    if (value == clip_.get()) return;
    playing_ = false;
    paused_ = false;
    clip_ = value;
    time_ = 0.0;
    timeSetWhileStopped_ = false;
}

void AudioSource::volume(float value) {
    volume_ = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::pitch(float value) {
    pitch_ = std::clamp(value, -3.0f, 3.0f);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    AudioClip* c = clip_.get();
    if (!c) return;
    double length = c->length();
    // A position set while stopped is used once; otherwise the play starts at 0, or at the clip's
    // end when the pitch is negative and time runs down.
    if (!timeSetWhileStopped_ || playing_ || paused_) time_ = pitch_ < 0.0f ? length : 0.0;
    timeSetWhileStopped_ = false;
    playing_ = true;
    paused_ = false;
    startFrame_ = Time::frameCount();
    engine::detail::AudioSystem::Instance().Track(this);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
    timeSetWhileStopped_ = false;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // Pausing an idle source leaves the flag clear, so it can't hold back anything later.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(AudioClip* shot, float volumeScale) {
    if (!shot) {
        Debug::LogError("PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    (void)volumeScale;  // nothing is heard; the one-shot only keeps the source playing
    oneShots_.push_back({Ref<AudioClip>(shot), shot->length(), Time::frameCount()});
    // The pause flag is shared, so a paused clip resumes along with the new one-shot.
    paused_ = false;
    engine::detail::AudioSystem::Instance().Track(this);
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !oneShots_.empty());
}

void AudioSource::time(float seconds) {
    float length = clip_ ? clip_->length() : 0.0f;
    time_ = std::clamp(seconds, 0.0f, length);
    if (!playing_ && !paused_) timeSetWhileStopped_ = true;
}

void AudioSource::OnEnable() {
    engine::detail::AudioSystem::Instance().Track(this);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Advance(float dt) {
    if (paused_ || dt <= 0.0f) return;
    long frame = Time::frameCount();
    // One-shots count down whatever the pitch's sign: at pitch -2 a 3 second shot lasts 1.5
    // seconds.
    double step = static_cast<double>(dt) * std::fabs(pitch_);
    for (auto& s : oneShots_)
        if (s.startFrame != frame) s.remaining -= step;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= kEndEpsilon; });
    if (!playing_) return;
    AudioClip* c = clip_.get();
    if (c && startFrame_ == frame) return;
    double length = c ? c->length() : 0.0;
    // A lost or zero-length clip ends here even when looping, which also keeps the fmod below from
    // dividing by 0.
    if (!c || length <= 0.0) {
        playing_ = false;
        time_ = 0.0;
        return;
    }
    time_ += static_cast<double>(dt) * pitch_;
    bool ended = pitch_ >= 0.0f ? time_ >= length - kEndEpsilon : time_ <= kEndEpsilon;
    if (!ended) return;
    if (loop_) {
        // With a length of 2, 2.1 wraps to 0.1; backwards, -0.1 stays -0.1 in fmod and becomes
        // 1.9. A time just short of the length passes fmod unchanged, so it is set to 0.
        time_ = std::fmod(time_, length);
        if (time_ < 0.0) time_ += length;
        if (time_ >= length - kEndEpsilon) time_ = 0.0;
        return;
    }
    playing_ = false;
    time_ = 0.0;
}
