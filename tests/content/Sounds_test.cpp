/*
 * Checks the audio set-up from the channels up, then plays the controller's sounds through the
 * player. The channels come first, because each sound's first setting names the channel on which
 * it is then looked for. The final checks depend on what the play loop leaves on the music
 * channel.
 */
#include "content/audio/Sounds.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "core/audio/AudioController.h"
#include "core/audio/AudioPlayer.h"
#include "engine/audio/AudioMixer.h"
#include "tests/content/ContentFixture.h"

namespace {

using namespace VQ_Library::Audio;

class SoundsTest : public ContentFixture {
protected:
    void SetUp() override { ContentFixture::SetUp(); }
};

// Every sound of the game's asset has a clip and a setting on a channel of "Audio setting",
// whose mixer exposes the channel's volume; the player comes from its template under DDOL.
TEST_F(SoundsTest, EverySoundPlaysOnAChannelWhoseVolumeTheMixerExposes) {
    AudioController* sounds = AudioController::Instance();
    ASSERT_NE(sounds, nullptr);
    AudioPlayer* player = AudioPlayer::Ins();
    ASSERT_NE(player, nullptr);
    AudioSetting* setting = player->Setting();
    ASSERT_NE(setting, nullptr);
    ASSERT_EQ(setting->ListAudioTypes().size(), 2u);
    for (auto& channel : setting->ListAudioTypes()) {
        ASSERT_NE(channel.AudioMixer(), nullptr) << channel.Name();
        ASSERT_NE(channel.AudioMixerGroup(), nullptr) << channel.Name();
        EXPECT_EQ(channel.AudioMixerGroup()->name(), channel.Name());
        // A linear volume of 0.5 becomes 20 * log10(0.5), about -6.02 dB, on the mixer.
        player->ChangeVol(channel.Name(), 0.5f);
        // Starts at 0 dB, far from the expected value, so a read that fails cannot pass the
        // comparison below.
        float db = 0;
        EXPECT_TRUE(channel.AudioMixer()->GetFloat("V_" + channel.Name(), db));
        EXPECT_NEAR(db, -6.02f, 0.01f);
    }
    EXPECT_TRUE(setting->GetAudioType(content::sounds::kSoundChannel)->IsDestroyOnLoad());
    EXPECT_FALSE(setting->GetAudioType(content::sounds::kMusicChannel)->IsDestroyOnLoad());

    // The gameplay music has to come before the menu music, as the checks after the loop expect
    // the second to have replaced the first.
    for (PlayAudioChannelSO* sound :
         {sounds->BGM.get(), sounds->BGMMenu.get(), sounds->clickAud.get(), sounds->pop.get(),
          sounds->coin.get(), sounds->noMoneySound.get()}) {
        ASSERT_NE(sound, nullptr);
        // Asserted before the rest because the later messages read the clip's name.
        ASSERT_NE(sound->Clip.get(), nullptr);
        ASSERT_FALSE(sound->Confs.empty()) << sound->Clip->name();
        auto* channel = setting->GetAudioType(sound->Confs[0].ChannelType);
        ASSERT_NE(channel, nullptr) << sound->Clip->name();
        sound->Play();
        // Checked straight after Play, with no frame between: a sound has to be registered at
        // once, and a later one may take its place on the channel.
        EXPECT_TRUE(player->CheckSoundPlay(*channel, sound->Clip.get())) << sound->Clip->name();
    }
    // The menu music replaced the gameplay music on the music channel.
    auto* music = setting->GetAudioType(content::sounds::kMusicChannel);
    EXPECT_FALSE(player->CheckSoundPlay(*music, sounds->BGM->Clip.get()));
    // The count shows that the replaced track left the channel's list and did not merely stop
    // sounding.
    EXPECT_EQ(music->ListCurrentAud().size(), 1u);
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

}  // namespace
