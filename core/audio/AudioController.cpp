/*
 * Forwards named sound requests to the sound asset held in the matching field, which plays through
 * the shared channel player. Music has play and stop pairs, while the short effects can only be
 * started. The two helpers do the null check, so a field left unset is silent rather than an
 * error.
 */
#include "core/audio/AudioController.h"

namespace VQ_Library::Audio {

namespace {

void PlayIfSet(const Ref<PlayAudioChannelSO>& sound) {
    if (sound) sound->Play();
}
void StopIfSet(const Ref<PlayAudioChannelSO>& sound) {
    if (sound) sound->Stop();
}

}  // namespace

void AudioController::DefineClass(ClassDefinition<AudioController>& c) {
    // Controls bound in the editor look up these strings, so renaming a C++ method must leave its
    // string unchanged.
    c.Method("PlayBGM", &AudioController::PlayBGM)
        .Method("StopBGM", &AudioController::StopBGM)
        .Method("PlayBGMMenu", &AudioController::PlayBGMMenu)
        .Method("StopBGMMenu", &AudioController::StopBGMMenu)
        .Method("PlayClickSound", &AudioController::PlayClickSound)
        .Method("PlayPop", &AudioController::PlayPop)
        .Method("PlayCoin", &AudioController::PlayCoin)
        .Method("NoMoneySound", &AudioController::NoMoneySound)
        .Method("PlayConveyor", &AudioController::PlayConveyor);
}

void AudioController::PlayBGM() {
    PlayIfSet(BGM);
}
void AudioController::StopBGM() {
    StopIfSet(BGM);
}
void AudioController::PlayBGMMenu() {
    PlayIfSet(BGMMenu);
}
void AudioController::StopBGMMenu() {
    StopIfSet(BGMMenu);
}
void AudioController::PlayClickSound() {
    PlayIfSet(clickAud);
}
void AudioController::PlayPop() {
    PlayIfSet(pop);
}
void AudioController::PlayCoin() {
    PlayIfSet(coin);
}
void AudioController::NoMoneySound() {
    PlayIfSet(noMoneySound);
}

}  // namespace VQ_Library::Audio
