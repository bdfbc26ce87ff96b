// Animation: the legacy animation component. Plays named clips of known lengths on scaled
// time (state only: which clip plays and where it is). Depends on engine/runtime (Behaviour)
// and FxSystem.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/fx/FxSystem.h"
#include "engine/runtime/Behaviour.h"

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// One clip of an Animation: where it is and how it wraps.
class AnimationState {
public:
    AnimationState(std::string name, float length) : name_(std::move(name)), length_(length) {}
    const std::string& name() const { return name_; }
    float length() const { return length_; }
    float time = 0.0f;
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;  // playing
    float normalizedTime() const { return length_ > 0.0f ? time / length_ : 0.0f; }

private:
    friend class Animation;
    std::string name_;
    float length_;
    long startFrame_ = -1;
};

class Animation final : public Behaviour, public engine::detail::FxTicker {
public:
    // Adds a clip (or changes the length of the clip of that name); the first becomes the
    // default clip.
    AnimationState* AddClip(const std::string& name, float length);
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The state of the clip of that name, or none.
    AnimationState* operator[](const std::string& name) const;

    const std::string& clip() const { return defaultClip_; }
    void clip(std::string name) { defaultClip_ = std::move(name); }
    bool playAutomatically() const { return playAutomatically_; }
    void playAutomatically(bool value) { playAutomatically_ = value; }
    // How states without their own wrap mode end (Once by default).
    WrapMode wrapMode() const { return wrapMode_; }
    void wrapMode(WrapMode value) { wrapMode_ = value; }

    // Plays the default clip / the named clip from its start, stopping the others. False (and
    // a warning) when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void FxAdvance(float scaledDt, float unscaledDt) override;

private:
    std::vector<std::unique_ptr<AnimationState>> states_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    WrapMode wrapMode_ = WrapMode::Once;
};
