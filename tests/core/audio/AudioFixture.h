// A booted engine with the resources the sound player loads: the template "Audio player" and
// "Audio setting" with a kept channel "Music" and a channel "Sound" stopped on scene exit,
// both on one mixer that exposes "V_Music" and "V_Sound" (dB); and the tween facade's asset.
#pragma once

#include <string>

#include "core/audio/AudioPlayer.h"
#include "core/tween/TweenManager.h"
#include "tests/support/EngineFixture.h"

class AudioTest : public EngineTest {
protected:
    using AudioPlayer = VQ_Library::Audio::AudioPlayer;
    using AudCommonConf = VQ_Library::Audio::AudCommonConf;
    using AudioSetting = VQ_Library::Audio::AudioSetting;

    void SetUp() override {
        EngineTest::SetUp();
        Resources::RegisterAsset<TweenManager>(TweenManager::kResourceName);
        mixer = DataAsset::CreateInstance<AudioMixer>();
        mixer->ExposeParameter("V_Music");
        mixer->ExposeParameter("V_Sound");
        AudioMixer* m = mixer;
        Resources::RegisterTemplate(AudioPlayer::TemplateName, [] {
            GameObject* root = GameObject::Create("Audio player");
            root->AddComponent<AudioPlayer>();
            return root;
        });
        Resources::RegisterAsset<AudioSetting>(AudioSetting::AssetName, [m](AudioSetting& s) {
            for (const char* name : {"Music", "Sound"}) {
                AudioSetting::AudioType type;
                type.name = name;
                type.isDestroyOnLoad = std::string(name) == "Sound";
                type.audioMixer = m;
                type.audioMixerGroup = m->AddGroup(name);
                s.listAudioTypes.push_back(type);
            }
        });
    }

    static AudCommonConf Conf(std::string channel) {
        AudCommonConf conf;
        conf.ChannelType = std::move(channel);
        return conf;
    }
    static AudioClip* Clip(const std::string& name, float length = 2.0f) {
        return AudioClip::Create(name, length);
    }
    AudioSetting::AudioType& Channel(const std::string& name) {
        return *AudioPlayer::Ins()->Setting()->GetAudioType(name);
    }
    std::size_t Playing(const std::string& name) { return Channel(name).listCurrentAud.size(); }
    std::size_t Free() { return AudioPlayer::Ins()->listAvailableAud.size(); }
    float MixerValue(const std::string& parameter) {
        float value = 12345.0f;
        mixer->GetFloat(parameter, value);
        return value;
    }

    AudioMixer* mixer = nullptr;
};
