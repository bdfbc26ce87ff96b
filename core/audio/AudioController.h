// AudioController: the game's sound asset "AudioController" (loaded by name on first use) that
// names the sounds the game plays: menu and gameplay music, button click, pop, coin and the
// not-enough-money sound. Depends on ResourceSOManager and PlayAudioChannelSO.
#pragma once

#include "core/audio/PlayAudioChannelSO.h"
#include "core/singleton/ResourceSOManager.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/runtime/Ref.h"

namespace VQ_Library::Audio {

class AudioController : public ResourceSOManager<AudioController> {
public:
    // Editor-bound controls reach these by name.
    static void DefineClass(ClassDefinition<AudioController>& c);

    // Each plays (or stops) its sound when that field is set and does nothing otherwise.
    void PlayBGM();
    void StopBGM();
    void PlayBGMMenu();
    void StopBGMMenu();
    void PlayClickSound();
    void PlayPop();
    void PlayCoin();
    void NoMoneySound();
    void PlayConveyor() {}

    Ref<PlayAudioChannelSO> BGM;      // gameplay music
    Ref<PlayAudioChannelSO> BGMMenu;  // menu music
    Ref<PlayAudioChannelSO> clickAud;
    Ref<PlayAudioChannelSO> pop;
    Ref<PlayAudioChannelSO> coin;
    Ref<PlayAudioChannelSO> noMoneySound;
};

}  // namespace VQ_Library::Audio
