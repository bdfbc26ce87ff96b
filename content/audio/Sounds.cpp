/*
 * Registers the mixer, the channel settings, the player template and the sound asset under the
 * names they are loaded by. One channel table drives both the mixer's parameters and the settings'
 * channel list, and each sound refers to its channel by the same name constants.
 */
#include "content/audio/Sounds.h"

#include <string>

#include "core/audio/AudioController.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/AudioSetting.h"
#include "core/audio/PlayAudioChannelSO.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"

namespace content::sounds {
namespace {

using namespace VQ_Library::Audio;

struct ChannelDef {
    const char* name;
    bool isDestroyOnLoad;
};
// A channel added here gets its mixer parameter, group and settings entry from the loops below,
// but Sound() gives any channel other than music the settings of a UI sound.
constexpr ChannelDef kChannels[] = {{kMusicChannel, false}, {kSoundChannel, true}};

// A sound asset: one clip of that length on one channel. Music loops and replaces whatever
// plays on its channel; UI sounds may overlap.
PlayAudioChannelSO* Sound(const std::string& clip, float seconds, const char* channel) {
    auto* sound = DataAsset::CreateInstance<PlayAudioChannelSO>();
    sound->name(clip);
    sound->Clip = AudioClip::Create(clip, seconds);
    AudCommonConf conf;
    conf.ChannelType = channel;
    // The std::string makes this compare the text; two const char* would compare addresses.
    const bool music = std::string(channel) == kMusicChannel;
    conf.Loop = music;
    conf.StopAll = music;
    conf.CanStackPlay = !music;
    sound->Confs = {conf};
    return sound;
}

}  // namespace

void RegisterSounds() {
    Resources::RegisterAsset<AudioMixer>(kMixerName, [](AudioMixer& mixer) {
        // The parameters come out as "V_Music" and "V_Sound", so renaming a channel also renames
        // its parameter.
        for (const ChannelDef& c : kChannels)
            mixer.ExposeParameter(std::string("V_") + c.name, 0.0f);
    });
    Resources::RegisterAsset<AudioSetting>(AudioSetting::AssetName, [](AudioSetting& setting) {
        // The setting finds the mixer by name, so the mixer has to be registered under kMixerName
        // before this builder runs. If it isn't found, the channels are still listed, with no
        // mixer or group.
        auto* mixer = Resources::Load<AudioMixer>(kMixerName);
        for (const ChannelDef& c : kChannels) {
            AudioSetting::AudioType type;
            type.name = c.name;
            type.isDestroyOnLoad = c.isDestroyOnLoad;
            type.audioMixer = mixer;
            type.audioMixerGroup = mixer ? mixer->AddGroup(c.name) : nullptr;
            setting.listAudioTypes.push_back(type);
        }
    });
    Resources::RegisterTemplate(AudioPlayer::TemplateName, [] {
        GameObject* root = GameObject::Create(AudioPlayer::TemplateName);
        root->AddComponent<AudioPlayer>();
        return root;
    });
    Resources::RegisterAsset<AudioController>("AudioController", [](AudioController& a) {
        // Both tracks use the music channel, so starting one replaces the other.
        a.BGM = Sound("bgm_gameplay", 90.0f, kMusicChannel);
        a.BGMMenu = Sound("bgm_menu", 60.0f, kMusicChannel);
        a.clickAud = Sound("click", 0.2f, kSoundChannel);
        a.pop = Sound("pop", 0.3f, kSoundChannel);
        a.coin = Sound("coin", 0.5f, kSoundChannel);
        a.noMoneySound = Sound("no_money", 0.6f, kSoundChannel);
    });
}

}  // namespace content::sounds
