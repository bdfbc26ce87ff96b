/*
 * Turns sound assets into requests to the channel player, which later finds the plays again by
 * clip name and channel. The single clip and the random pick check the settings index first. A
 * playlist walks a stored order in which each clip's completion starts the next, so it runs on
 * until a stop or fade drops that completion. Stops look up the current clip again, so they depend
 * on the stored position or index.
 */
#include "core/audio/PlayAudioChannelSO.h"

#include "core/audio/RandomNoRepeat.h"
#include "engine/system/Debug.h"
#include "engine/system/Random.h"

namespace VQ_Library::Audio {

namespace {

std::string NameOf(const AudioClip* clip) {
    return clip ? clip->name() : std::string();
}

// Logs the out-of-index line and answers false when the configuration cannot be played.
bool CanPlay(const AudioClip* clip, const std::vector<AudCommonConf>& confs, int conf) {
    // With two configurations, indexes 0 and 1 pass and 2 fails; a null clip is logged with an
    // empty name.
    if (clip && conf >= 0 && conf < static_cast<int>(confs.size())) return true;
    Debug::LogError("Out of index Conf: {}", NameOf(clip));
    return false;
}

}  // namespace

void PlayAudioChannelSO::Play() {
    Play(0);
}

void PlayAudioChannelSO::Play(int conf) {
    if (!CanPlay(Clip.get(), Confs, conf)) return;
    if (AudioPlayer* player = AudioPlayer::Ins()) player->PlayAudioClip(Clip.get(), Confs[conf]);
}

void PlayAudioChannelSO::Stop() {
    if (!Confs.empty()) Stop(Confs[0].ChannelType);
}

void PlayAudioChannelSO::Stop(const std::string& channel) {
    if (!Clip) return;
    if (AudioPlayer* player = AudioPlayer::Ins()) player->StopAudioClip(Clip->name(), channel);
}

AudioClip* PlayListAudioChannelSO::CurrentClip() const {
    if (current < 0 || current >= static_cast<int>(listOrder.size())) return nullptr;
    // There are two lookups: with listOrder {2, 0, 1} and current 1, the index is 0 and Clip[0] is
    // returned. An empty order gives null, so Stop and StopEase then do nothing.
    const int index = listOrder[current];
    if (index < 0 || index >= static_cast<int>(Clip.size())) return nullptr;
    return Clip[index].get();
}

void PlayListAudioChannelSO::Play() {
    current = 0;
    listOrder.assign(Clip.size(), 0);
    if (Shuffle) {
        ShuffleList();
    } else {
        for (std::size_t i = 0; i < listOrder.size(); ++i) listOrder[i] = static_cast<int>(i);
    }
    PlaySingle();
}

void PlayListAudioChannelSO::ShuffleList() {
    std::vector<int> indices(listOrder.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    // The bag holds n distinct indices and is drawn n times, exactly one cycle, so no position is
    // repeated or left out.
    RandomNoRepeat<int> bag(indices);
    for (int& slot : listOrder) slot = bag.Random();
}

void PlayListAudioChannelSO::PlaySingle() {
    AudioClip* clip = CurrentClip();
    if (!clip) {
        Debug::LogError("Out of index Conf: {}", "");
        return;
    }
    AudioPlayer* player = AudioPlayer::Ins();
    if (!player) return;
    // Held as a Ref so that the completion can check the asset is still there.
    Ref<PlayListAudioChannelSO> self(this);
    player->PlayAudioClip(clip, Conf, [self] {
        PlayListAudioChannelSO* list = self.get();
        if (!list || list->listOrder.empty()) return;
        // With three clips the position runs 0, 1, 2, 0; the emptiness check above also prevents a
        // modulo by zero.
        list->current = (list->current + 1) % static_cast<int>(list->listOrder.size());
        list->PlaySingle();
    });
}

void PlayListAudioChannelSO::Stop() {
    AudioClip* clip = CurrentClip();
    if (!clip) return;
    if (AudioPlayer* player = AudioPlayer::Ins()) player->StopAudioClip(clip->name(), TypeChannel);
}

void PlayListAudioChannelSO::StopEase(Ease ease, std::function<void()> onFadeComplete) {
    AudioClip* clip = CurrentClip();
    if (!clip) return;
    if (AudioPlayer* player = AudioPlayer::Ins())
        player->StopEaseAudioClip(clip->name(), Conf, ease, std::move(onFadeComplete));
}

AudioClip* PlayRandomChannelSO::CurrentClip() const {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(Clip.size())) return nullptr;
    return Clip[currentIndex].get();
}

void PlayRandomChannelSO::Play() {
    Play(0);
}

void PlayRandomChannelSO::Play(int conf) {
    // The line names the clip picked last, as the pick has not happened yet.
    if (Clip.empty() || conf < 0 || conf >= static_cast<int>(Confs.size())) {
        Debug::LogError("Out of index Conf: {}", NameOf(CurrentClip()));
        return;
    }
    // Stored before playing so that Stop can find this pick's name; no bag is used here, so the
    // same clip may come twice in a row.
    currentIndex = Random::Range(0, static_cast<int>(Clip.size()));
    if (!CanPlay(CurrentClip(), Confs, conf)) return;
    if (AudioPlayer* player = AudioPlayer::Ins()) player->PlayAudioClip(CurrentClip(), Confs[conf]);
}

void PlayRandomChannelSO::Stop() {
    if (!Confs.empty()) Stop(Confs[0].ChannelType);
}

void PlayRandomChannelSO::Stop(const std::string& channel) {
    AudioClip* clip = CurrentClip();
    if (!clip) return;
    if (AudioPlayer* player = AudioPlayer::Ins()) player->StopAudioClip(clip->name(), channel);
}

}  // namespace VQ_Library::Audio
