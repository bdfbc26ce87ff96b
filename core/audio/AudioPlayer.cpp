/*
 * Moves pooled sound sources between a free list and the playing lists of named channels. A play
 * takes a free entry, sets up its source and, unless it loops, starts a wait that frees the entry
 * and raises the completions; a fade frees its entry when the tween ends. Stops, natural ends and
 * finished fades go through StopAudio, which takes the entry off its channel and puts it back in
 * the pool. As entries are reused, delayed callbacks compare the play number they captured with
 * the entry's current one before acting.
 */
#include "core/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/data/LoadSource.h"
#include "core/delay/DelayCallMaster.h"
#include "core/scene/LoadSceneManager.h"
#include "core/setup/DDOL.h"
#include "core/setup/PersistentCopy.h"
#include "core/tween/TweenManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Resources.h"
#include "engine/system/Debug.h"
#include "engine/system/ProcessReset.h"

namespace VQ_Library::Audio {

namespace {

Ref<AudioPlayer>& Stored() {
    static Ref<AudioPlayer> player;
    return player;
}

Subscription& ExitSceneSubscription() {
    static Subscription subscription;
    return subscription;
}

void LogMissingType(std::string_view name) {
    Debug::LogError("AUDIO PLAYER => CANNOT FIND TYPE: {}", name);
}

bool Contains(const std::vector<AudioPtr>& list, const AudioPtr& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

}  // namespace

// A failed Setup stores nothing, so this returns null and the next call tries again; check the
// result before use.
AudioPlayer* AudioPlayer::Ins() {
    if (!Stored()) Setup();
    return Stored().get();
}

void AudioPlayer::Setup() {
    AudioPlayer* player =
        InstantiateUnderDDOL<AudioPlayer>(TemplateName, "AUDIO PLAYER => ", "AudioPlayer");
    if (!player) return;
    Stored() = player;
    player->setting =
        VQ_Library::Common::LoadSource::LoadObject<AudioSetting>(AudioSetting::AssetName);
    if (player->setting) {
        // The playing lists live in the asset, not in the player, so entries left there by an
        // earlier player are dropped here.
        player->setting->Init();
    } else {
        Debug::LogError("AUDIO PLAYER => no asset named \"{}\"", AudioSetting::AssetName);
    }
    ExitSceneSubscription() = VQ_Library::Common::LoadSceneManager::BeforeExitScene.Subscribe([] {
        // Looked up when the event fires rather than captured, so a player that is gone by then is
        // not touched.
        AudioPlayer* current = Stored().get();
        if (!current || !current->setting) return;
        for (AudioSetting::AudioType& type : current->setting->listAudioTypes)
            if (type.isDestroyOnLoad) current->StopAllCurrentAudio(type);
    });
}

AudioSetting::AudioType* AudioPlayer::FindType(std::string_view typeName) const {
    return setting ? setting->GetAudioType(typeName) : nullptr;
}

void AudioPlayer::PlayAudioClip(AudioClip* clip, const AudCommonConf& conf, Action OnComplete) {
    AudioSetting::AudioType* channel = FindType(conf.ChannelType);
    if (!channel) return LogMissingType(conf.ChannelType);
    if (!clip) {
        Debug::LogError("AUDIO PLAYER => no clip to play on {}", conf.ChannelType);
        return;
    }
    // The order matters: stop-all empties the channel first, so with StopAll set the ignore check
    // finds nothing. Without CanStackPlay, plays of the same clip name are stopped before the new
    // one starts.
    if (conf.StopAll) StopAllCurrentAudio(*channel);
    if (conf.IgnoreIfPlaying && CheckSoundPlay(*channel, clip)) return;
    if (!conf.CanStackPlay) StopAudio(*channel, clip->name());

    AudioPtr entry = GetAvailableAudio(*channel);
    AudioSource* source = entry->Source();
    source->clip(clip);
    source->loop(conf.Loop);
    source->volume(conf.Volume);
    source->pitch(conf.Pitch);
    if (source->isPlaying()) source->Stop();
    source->Play();
    // A loop gets no end-of-clip wait and holds its entry until a stop or a fade frees it.
    if (conf.Loop) return;

    // These are copied because the wait outlives this call and may outlive `conf`. If the entry
    // was taken as play 4, then stopped and reused as play 5, a callback still holding 4 returns
    // without touching the new play.
    const unsigned playId = entry->playId;
    std::string channelName = conf.ChannelType;
    std::shared_ptr<BoundEvent<>> confComplete = conf.OnComplete;
    entry->corou = StartRoutine(DelayCallMaster::WaitAndDoIE(
        clip->length(), [this, entry, playId, channelName, confComplete, OnComplete] {
            if (entry->playId != playId || entry->isFadingOut) return;
            AudioSetting::AudioType* type = FindType(channelName);
            if (!type || !Contains(type->listCurrentAud, entry)) return;
            // Dropping the handle first keeps StopSource from stopping the routine that is running
            // this code. The entry is freed before the completions run, so one that starts another
            // clip can reuse it.
            entry->corou = Coroutine();
            StopAudio(*type, entry);
            if (confComplete) confComplete->Invoke();
            if (OnComplete) OnComplete();
        }));
}

void AudioPlayer::StopAudioClip(std::string_view name, std::string_view channelName) {
    AudioSetting::AudioType* channel = FindType(channelName);
    if (!channel) return LogMissingType(channelName);
    StopAudio(*channel, name);
}

void AudioPlayer::StopEaseAudioClip(std::string_view name, const AudCommonConf& conf, Ease ease,
                                    Action onFadeComplete) {
    AudioSetting::AudioType* channel = FindType(conf.ChannelType);
    if (!channel) return LogMissingType(conf.ChannelType);
    auto it = std::find_if(channel->listCurrentAud.begin(), channel->listCurrentAud.end(),
                           [&](const AudioPtr& e) { return e->NameClip() == name; });
    if (it == channel->listCurrentAud.end()) return;
    AudioPtr entry = *it;
    // One fade per play: a second request waits for the running fade.
    if (onFadeComplete) entry->fadeDone.push_back(std::move(onFadeComplete));
    if (entry->isFadingOut && entry->fade) return;

    entry->isFadingOut = true;
    const unsigned playId = entry->playId;
    std::string channelName = conf.ChannelType;
    // From a volume of 0.8 with linear easing, the source is at 0.4 after 0.375 s. If the clip's
    // own wait ends meanwhile, it sees isFadingOut and leaves the freeing to this fade.
    entry->fade =
        TweenManager::TweenFloatTime(conf.Volume, 0.0f, FadeOutTime, [entry, playId](float value) {
            if (entry->playId != playId) return;
            if (AudioSource* s = entry->Source()) s->volume(value);
        });
    entry->fade->SetEase(ease);
    entry->fade->OnComplete([this, entry, playId, channelName] {
        if (entry->playId != playId) return;
        // The callbacks are moved out because StopAudio clears fadeDone, and the fade handle is
        // dropped so that StopSource does not kill the tween that is just completing.
        std::vector<Action> callbacks = std::move(entry->fadeDone);
        entry->fadeDone.clear();
        entry->fade = nullptr;
        entry->isFadingOut = false;
        AudioSetting::AudioType* type = FindType(channelName);
        if (!type || !Contains(type->listCurrentAud, entry)) return;
        StopAudio(*type, entry);
        for (Action& callback : callbacks)
            if (callback) callback();
    });
}

float AudioPlayer::LinearToDecibel(float value) {
    // 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB; zero and below are split off because
    // they have no finite logarithm.
    return value > 0.0f ? 20.0f * std::log10(value) : -80.0f;
}

void AudioPlayer::ChangeVol(std::string_view typeName, float value) {
    AudioSetting::AudioType* channel = FindType(typeName);
    if (!channel) {
        Debug::LogError("CANNOT FIND TYPE: {}", typeName);
        return;
    }
    const std::string parameter = "V_" + std::string(typeName);
    ::AudioMixer* mixer = channel->AudioMixer();
    if (!mixer || !mixer->SetFloat(parameter, LinearToDecibel(value)))
        Debug::LogError("AUDIO PLAYER => no mixer parameter {} for type {}", parameter, typeName);
}

void AudioPlayer::StopSource(Audio& entry) {
    if (entry.corou) {
        if (entry.corou.isRunning()) {
            StopRoutine(entry.corou);
        }
        entry.corou = Coroutine();
    }
    if (entry.fade) {
        TweenPtr fade = std::move(entry.fade);
        entry.fade = nullptr;
        fade->Kill();
    }
    entry.fadeDone.clear();
    entry.isFadingOut = false;
    if (AudioSource* source = entry.Source()) {
        source->Stop();
        source->clip(nullptr);
        source->outputAudioMixerGroup(nullptr);
    }
}

// `entry` must not refer to an element inside listCurrentAud, because the erase shifts that list
// before `entry` is used again; the callers here pass copies.
void AudioPlayer::StopAudio(AudioSetting::AudioType& channel, const AudioPtr& entry) {
    auto& list = channel.listCurrentAud;
    auto it = std::find(list.begin(), list.end(), entry);
    if (it == list.end()) return;
    list.erase(it);
    StopSource(*entry);
    // A duplicate in the free list would let two plays share one source.
    if (!Contains(listAvailableAud, entry)) listAvailableAud.push_back(entry);
}

std::vector<AudioPtr> AudioPlayer::StopAudio(AudioSetting::AudioType& channel,
                                             std::string_view clipName) {
    std::vector<AudioPtr> stopped;
    for (const AudioPtr& entry : channel.listCurrentAud)
        if (entry->NameClip() == clipName) stopped.push_back(entry);
    for (const AudioPtr& entry : stopped) StopAudio(channel, entry);
    return stopped;
}

void AudioPlayer::StopAllCurrentAudio(AudioSetting::AudioType& channel) {
    std::vector<AudioPtr> playing = channel.listCurrentAud;
    for (const AudioPtr& entry : playing) StopAudio(channel, entry);
}

bool AudioPlayer::CheckSoundPlay(AudioSetting::AudioType& channel, const AudioClip* clip) const {
    if (!clip) return false;
    // Compares names, not clip objects; a fading entry still counts, as it stays listed until its
    // fade ends.
    for (const AudioPtr& entry : channel.listCurrentAud)
        if (entry->NameClip() == clip->name()) return true;
    return false;
}

AudioPtr AudioPlayer::GetAvailableAudio(AudioSetting::AudioType& channel) {
    // Sources destroyed from outside leave the pool.
    std::erase_if(listAvailableAud, [](const AudioPtr& e) { return !e->Source(); });
    while (listAvailableAud.empty()) {
        AudioSource* source = gameObject()->AddComponent<AudioSource>();
        source->playOnAwake(false);
        listAvailableAud.push_back(std::make_shared<Audio>(source));
    }
    AudioPtr entry = listAvailableAud.front();
    listAvailableAud.erase(listAvailableAud.begin());
    // The new number disowns any wait or fade callback left from earlier plays of this entry.
    ++entry->playId;
    entry->Source()->outputAudioMixerGroup(channel.AudioMixerGroup());
    entry->isFadingOut = false;
    channel.listCurrentAud.push_back(entry);
    return entry;
}

}  // namespace VQ_Library::Audio

namespace {
// The subscription is a static outside the player, so this reset entry can release it without one.
const ProcessReset::Entry kProcessReset{
    "AudioPlayer", [] { VQ_Library::Audio::ExitSceneSubscription().Unsubscribe(); }};
}  // namespace
