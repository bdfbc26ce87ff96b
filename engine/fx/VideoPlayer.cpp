/*
 * Moves a playback time through a clip without decoding anything. Play, Pause and Stop set the
 * state, and FxAdvance adds unscaled time and then loops or ends the play.
 */
#include "engine/fx/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"

void VideoPlayer::clip(VideoClip* value) {
    if (value == clip_.get()) return;
    Stop();
    clip_ = value;
    prepared_ = false;
}

void VideoPlayer::Play() {
    if (!clip_) return;
    engine::detail::FxSystem::Instance().Track(this, this);
    if (RenderTexture* rt = target_.get(); rt && !rt->IsCreated()) rt->Create();
    // Only a paused player keeps its time; calling Play while it already plays starts over.
    if (!paused_) time_ = 0.0;
    startFrame_ = Time::frameCount();
    prepared_ = true;
    playing_ = true;
    paused_ = false;
}

void VideoPlayer::Pause() {
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
}

void VideoPlayer::time(double seconds) {
    time_ = std::clamp(seconds, 0.0, length());
}

void VideoPlayer::OnEnable() {
    engine::detail::FxSystem::Instance().Track(this, this);
    if (playOnAwake_ && clip_) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::FxAdvance(float, float unscaledDt) {
    if (!playing_ || startFrame_ == Time::frameCount()) return;
    double len = length();
    // A length of 0 must not reach the fmod below, which would give NaN.
    if (!clip_ || len <= 0.0) {
        Stop();
        return;
    }
    time_ += static_cast<double>(unscaledDt) * speed_;
    // The small tolerance absorbs rounding in the summed steps: with a length of 2, a time of
    // 1.999995 already counts as the end.
    if (time_ + 1e-5 < len) return;
    if (looping_) {
        time_ = std::fmod(time_, len);
        return;
    }
    time_ = len;  // stays on the last frame
    playing_ = false;
}
