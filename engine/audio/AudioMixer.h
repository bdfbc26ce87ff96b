// AudioMixer: output groups that sound sources play into, and exposed float parameters
// (volumes in decibels) read and written by name. Depends on engine/runtime (Object, Ref).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/DataAsset.h"
#include "engine/runtime/Ref.h"

class AudioMixer;

class AudioMixerGroup final : public Object {
public:
    AudioMixerGroup(std::string name, AudioMixer* mixer);
    AudioMixer* audioMixer() const { return mixer_.get(); }

private:
    Ref<AudioMixer> mixer_;
};

class AudioMixer : public DataAsset {
public:
    AudioMixer() = default;
    explicit AudioMixer(std::string name);

    // --- set-up (what the mixer asset holds) ---
    // Adds an output group; a group of that name already there is returned instead.
    AudioMixerGroup* AddGroup(const std::string& groupName);
    // Makes a parameter readable and writable by name, starting at `initialValue`.
    void ExposeParameter(const std::string& parameter, float initialValue = 0.0f);

    // Groups whose name contains `subPath` (all groups for an empty text), in creation order.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    // False (and nothing changes) when the parameter is not exposed.
    bool SetFloat(const std::string& parameter, float value);
    // False when the parameter is not exposed; `value` is left as it was then.
    bool GetFloat(const std::string& parameter, float& value) const;
    // Back to the exposed initial value; false when not exposed.
    bool ClearFloat(const std::string& parameter);

private:
    struct Parameter {
        float initial = 0.0f;
        float value = 0.0f;
    };
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, Parameter, std::less<>> parameters_;
};
