/*
 * Plays one named clip at a time by switching a state's enabled flag and moving its time on. Play
 * clears the other states, marks the target and registers with the effects system; FxAdvance then
 * steps each enabled state and applies its wrap mode at the end. Disabling the component rewinds
 * every state.
 */
#include "engine/fx/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/system/Debug.h"

AnimationState* Animation::AddClip(const std::string& name, float length) {
    float len = std::max(0.0f, length);
    if (AnimationState* s = (*this)[name]) {
        s->length_ = len;
        return s;
    }
    states_.push_back(std::make_unique<AnimationState>(name, len));
    // Only an empty default is filled in, so a name chosen beforehand stays. RemoveClip doesn't
    // clear it either, and Play then fails until a clip of that name is added.
    if (defaultClip_.empty()) defaultClip_ = name;
    return states_.back().get();
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(states_, [&](const auto& s) { return s->name() == name; });
}

AnimationState* Animation::operator[](const std::string& name) const {
    for (auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

bool Animation::Play() {
    return Play(defaultClip_);
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = (*this)[name];
    if (!target) {
        Debug::LogWarning("Animation: no clip named '{}' to play on '{}'", name, this->name());
        return false;
    }
    // An inactive component refuses without a warning and before any state is touched.
    if (!isActiveAndEnabled()) return false;
    engine::detail::FxSystem::Instance().Track(this, this);
    for (auto& s : states_) s->enabled = false;
    target->time = 0.0f;
    target->enabled = true;
    target->startFrame_ = Time::frameCount();
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = (*this)[name]) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

bool Animation::IsPlaying(const std::string& name) const {
    AnimationState* s = (*this)[name];
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

void Animation::OnEnable() {
    engine::detail::FxSystem::Instance().Track(this, this);
    // Checking that the default clip exists avoids the warning Play would log for a missing one.
    if (playAutomatically_ && !defaultClip_.empty() && (*this)[defaultClip_]) Play();
}

void Animation::OnDisable() {
    Stop();
}

void Animation::FxAdvance(float scaledDt, float) {
    long frame = Time::frameCount();
    for (auto& s : states_) {
        // The frame a clip started in is skipped, so it doesn't lose time that passed before the
        // play.
        if (!s->enabled || s->startFrame_ == frame) continue;
        s->time += scaledDt * s->speed;
        float len = s->length();
        // A state's own mode wins, then the component's, and if both are Default the clip plays
        // once.
        WrapMode mode = s->wrapMode == WrapMode::Default ? wrapMode_ : s->wrapMode;
        if (mode == WrapMode::Default) mode = WrapMode::Once;
        if (s->time + 1e-5f < len) continue;
        switch (mode) {
            case WrapMode::Loop:
            case WrapMode::PingPong:  // past the length, the way back
                // A clip without length can't wrap, since fmod by 0 gives NaN, so it stops
                // instead.
                if (len <= 0.0f) {
                    s->enabled = false;
                    s->time = 0.0f;
                } else if (mode == WrapMode::Loop) {
                    s->time = std::fmod(s->time, len);
                } else if (s->time >= 2.0f * len) {
                    // Ping-pong time runs over twice the length: for a 2 second clip, 3 is kept
                    // and means halfway back, while 4.5 wraps to 0.5.
                    s->time = std::fmod(s->time, 2.0f * len);
                }
                break;
            case WrapMode::ClampForever:
                // The state stays enabled with its time held at the end, so it counts as playing
                // until something stops it.
                s->time = len;
                break;
            default:
                s->enabled = false;
                s->time = 0.0f;
                break;
        }
    }
}
