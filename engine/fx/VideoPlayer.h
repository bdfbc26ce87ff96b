// VideoPlayer: plays a video clip into a render texture (state only). Videos run on real
// (unscaled) time, so they go on while the game's time scale is 0. Depends on engine/runtime
// (Behaviour, Ref), VideoClip, RenderTexture and FxSystem.
#pragma once

#include "engine/fx/FxSystem.h"
#include "engine/fx/RenderTexture.h"
#include "engine/fx/VideoClip.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

class VideoPlayer final : public Behaviour, public engine::detail::FxTicker {
public:
    VideoClip* clip() const { return clip_.get(); }
    // Changing the clip stops the current play.
    void clip(VideoClip* value);
    RenderTexture* targetTexture() const { return target_.get(); }
    void targetTexture(RenderTexture* value) { target_ = value; }
    bool isLooping() const { return looping_; }
    void isLooping(bool value) { looping_ = value; }
    bool playOnAwake() const { return playOnAwake_; }
    void playOnAwake(bool value) { playOnAwake_ = value; }
    float playbackSpeed() const { return speed_; }
    void playbackSpeed(float value) { speed_ = value < 0.0f ? 0.0f : value; }

    // Plays from the start, or resumes after Pause. Without a clip nothing happens.
    void Play();
    void Pause();
    // Stops and goes back to the start.
    void Stop();
    void Prepare() { prepared_ = clip_.alive(); }

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isPrepared() const { return prepared_; }
    double time() const { return time_; }
    void time(double seconds);
    double length() const { return clip_ ? clip_->length() : 0.0; }

    void OnEnable() override;
    void OnDisable() override;
    void FxAdvance(float scaledDt, float unscaledDt) override;

private:
    Ref<VideoClip> clip_;
    Ref<RenderTexture> target_;
    double time_ = 0.0;
    float speed_ = 1.0f;
    bool looping_ = false;
    bool playOnAwake_ = true;
    bool playing_ = false;
    bool paused_ = false;
    bool prepared_ = false;
    long startFrame_ = -1;  // the frame Play ran in: its time passed before the play
};
