// The channel sound player: set-up under DDOL, stop-all, ignore-if-playing, stacking, the
// end-of-clip completion on scaled time, fades (and stops during them), volumes in decibels,
// scene-exit stops and unknown channels.
#include <string>
#include <vector>

#include "core/scene/LoadSceneManager.h"
#include "core/setup/DDOL.h"
#include "tests/core/audio/AudioFixture.h"

namespace {

using VQ_Library::Audio::AudioPlayer;
using VQ_Library::Common::LoadSceneManager;

// Drives the sound player through plays, stops and fades, and reads the outcome from two lists of
// entries: those a channel is using (Playing) and those waiting for reuse (Free). An entry joins a
// channel when a clip starts and returns to the free list when the clip is stopped, completes or
// has faded out, so a lost or doubly freed entry shows up in the counts. AudioTest registers the
// template and channel setting that the player needs. This class derives straight from EngineTest
// and so has neither, which serves the case of a player that can't be built.
class AudioPlayerBare : public EngineTest {};

TEST_F(AudioTest, InsBuildsThePlayerUnderDDOLOnceWithItsSetting) {
    AudioPlayer* player = AudioPlayer::Ins();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->transform()->parent(), DDOL::Instance()->transform());
    ASSERT_NE(player->Setting(), nullptr);
    EXPECT_EQ(player->Setting()->GetAudioType("Music")->Name(), "Music");
    // Channel names are matched with case, and an unknown name gives null.
    EXPECT_EQ(player->Setting()->GetAudioType("music"), nullptr);
    EXPECT_EQ(AudioPlayer::Ins(), player);
    EXPECT_EQ(Object::FindObjectsOfType<AudioPlayer>().size(), 1u);
}

TEST_F(AudioPlayerBare, WithoutItsTemplateInsIsNoneWithAnErrorLine) {
    EXPECT_EQ(AudioPlayer::Ins(), nullptr);
    EXPECT_TRUE(LoggedError("no object template named \"Audio player\""));
}

TEST_F(AudioTest, ASecondPlayOfTheSameClipReplacesTheFirstUnlessItMayStack) {
    AudioPlayer* player = AudioPlayer::Ins();
    AudioClip* click = Clip("click");
    AudCommonConf conf = Conf("Sound");
    player->PlayAudioClip(click, conf);
    player->PlayAudioClip(click, conf);
    EXPECT_EQ(Playing("Sound"), 1u);
    // No free entry and a single AudioSource together show that the second play took over the
    // entry that the first one gave back, instead of adding another.
    EXPECT_EQ(Free(), 0u);
    EXPECT_EQ(Object::FindObjectsOfType<AudioSource>().size(), 1u);
    EXPECT_TRUE(Channel("Sound").listCurrentAud[0]->Source()->isPlaying());

    conf.CanStackPlay = true;
    player->PlayAudioClip(click, conf);
    EXPECT_EQ(Playing("Sound"), 2u);
    EXPECT_EQ(Object::FindObjectsOfType<AudioSource>().size(), 2u);
    for (auto& entry : Channel("Sound").listCurrentAud) {
        EXPECT_TRUE(entry->Source()->isPlaying());
        EXPECT_EQ(entry->Source()->outputAudioMixerGroup()->name(), "Sound");
    }
    // Stopping goes by clip name within a channel, so one call ends both stacked plays of "click".
    player->StopAudioClip("click", "Sound");
    EXPECT_EQ(Playing("Sound"), 0u);
    ASSERT_EQ(Free(), 2u);
    for (auto& entry : player->listAvailableAud) {
        EXPECT_FALSE(entry->Source()->isPlaying());
        // A freed entry keeps neither clip nor mixer group, so the next sound to take it inherits
        // nothing from the last one.
        EXPECT_EQ(entry->Source()->clip(), nullptr);
        EXPECT_EQ(entry->Source()->outputAudioMixerGroup(), nullptr);
    }
}

TEST_F(AudioTest, IgnoreIfPlayingChangesNothingAndNeverCompletesTheIgnoredPlay) {
    AudioPlayer* player = AudioPlayer::Ins();
    AudioClip* music = Clip("theme", 1.0f);
    AudCommonConf conf = Conf("Music");
    int first = 0, ignored = 0;
    player->PlayAudioClip(music, conf, [&] { ++first; });
    conf.IgnoreIfPlaying = true;
    StepFrames(30);
    // Made partway through the one-second clip. The request is dropped, not queued: it adds no
    // entry, and its callback stays uncalled even after the first play has completed.
    player->PlayAudioClip(music, conf, [&] { ++ignored; });
    EXPECT_EQ(Playing("Music"), 1u);
    StepFrames(120);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(ignored, 0);
    EXPECT_EQ(Playing("Music"), 0u);
}

TEST_F(AudioTest, StopAllEmptiesTheChannelFirstAndLeavesOtherChannelsAlone) {
    AudioPlayer* player = AudioPlayer::Ins();
    AudCommonConf stack = Conf("Sound");
    stack.CanStackPlay = true;
    player->PlayAudioClip(Clip("a"), stack);
    player->PlayAudioClip(Clip("b"), stack);
    player->PlayAudioClip(Clip("m"), Conf("Music"));
    AudCommonConf all = Conf("Sound");
    all.StopAll = true;
    player->PlayAudioClip(Clip("c"), all);
    ASSERT_EQ(Playing("Sound"), 1u);
    EXPECT_EQ(Channel("Sound").listCurrentAud[0]->NameClip(), "c");
    EXPECT_EQ(Playing("Music"), 1u);
    // Stopping "a" and "b" frees two entries and "c" takes one of them, which leaves 2 - 1 = 1.
    EXPECT_EQ(Free(), 1u);
}

TEST_F(AudioTest, ANonLoopingPlayEndsAfterItsLengthOnScaledTime) {
    AudioPlayer* player = AudioPlayer::Ins();
    std::vector<std::string> order;
    AudCommonConf conf = Conf("Sound");
    conf.Pitch = 2.0f;  // pitch does not shorten the wait
    conf.OnComplete->AddListener([&] { order.push_back("conf"); });
    // At half speed the 2 s clip needs 2 / 0.5 = 4 s of real time, which the checks at 3.9 s and
    // 4.1 s enclose. If pitch 2 shortened the wait, the play would end after about 2 s and the
    // first check would fail.
    Time::timeScale(0.5f);
    const float start = Time::realtimeSinceStartup();
    player->PlayAudioClip(Clip("two", 2.0f), conf, [&] {
        order.push_back("call");
        // The entry is free again by the time the callbacks run.
        EXPECT_EQ(Playing("Sound"), 0u);
    });
    StepUntil(start + 3.9f);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(Playing("Sound"), 1u);
    StepUntil(start + 4.1f);
    // Listeners on the configuration's OnComplete run before the callback passed with the call.
    EXPECT_EQ(order, (std::vector<std::string>{"conf", "call"}));
    EXPECT_EQ(Free(), 1u);
}

TEST_F(AudioTest, ALoopingPlayNeverCompletes) {
    AudioPlayer* player = AudioPlayer::Ins();
    AudCommonConf conf = Conf("Music");
    conf.Loop = true;
    int done = 0;
    player->PlayAudioClip(Clip("loop", 0.5f), conf, [&] { ++done; });
    StepFrames(120);
    // The callback stands for the end of the play, not of one pass, so a loop does not call it
    // each time the clip comes round.
    EXPECT_EQ(done, 0);
    ASSERT_EQ(Playing("Music"), 1u);
    EXPECT_TRUE(Channel("Music").listCurrentAud[0]->Source()->isPlaying());
}

TEST_F(AudioTest, AFadeFreesTheEntryOnceWhenItEndsEvenIfTheClipEndsDuringIt) {
    AudioPlayer* player = AudioPlayer::Ins();
    AudCommonConf conf = Conf("Music");
    conf.Volume = 0.8f;
    int completed = 0, faded = 0;
    player->PlayAudioClip(Clip("short", 0.5f), conf, [&] { ++completed; });
    // The source is fetched while the entry is still in the channel, so that its volume can be
    // watched throughout the fade.
    AudioSource* source = Channel("Music").listCurrentAud[0]->Source();
    const float start = Time::time();
    player->StopEaseAudioClip("short", conf, Ease::Linear, [&] { ++faded; });
    EXPECT_TRUE(Channel("Music").listCurrentAud[0]->IsFadingOut());
    // At 0.4 s the 0.5 s clip has not ended, and the volume must lie strictly between silence and
    // the 0.8 it started from.
    StepUntilTrue([&] { return Time::time() - start >= 0.4f; });
    EXPECT_LT(source->volume(), 0.8f);
    EXPECT_GT(source->volume(), 0.0f);
    StepUntilTrue([&] { return Time::time() - start >= 0.6f; });  // the clip's wait has ended
    // The end of the clip does not free an entry that is fading; the fade keeps it until its own
    // end.
    EXPECT_EQ(Playing("Music"), 1u);
    StepUntilTrue([&] { return faded > 0; }, 120);
    EXPECT_NEAR(Time::time() - start, AudioPlayer::FadeOutTime, 0.05f);
    StepFrames(60);
    EXPECT_EQ(faded, 1);
    // A fade-out replaces the normal completion: only the fade's callback runs, even though the
    // clip's length passed meanwhile.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Playing("Music"), 0u);
    // If both the clip's end and the fade's end freed the entry, it would be listed twice and this
    // count would be 2.
    EXPECT_EQ(Free(), 1u);
}

TEST_F(AudioTest, AStopDuringAFadeFreesOnceAndTheFadeLeavesTheNextSoundAlone) {
    AudioPlayer* player = AudioPlayer::Ins();
    AudCommonConf conf = Conf("Music");
    int faded = 0;
    player->PlayAudioClip(Clip("old", 5.0f), conf);
    player->StopEaseAudioClip("old", conf, Ease::Linear, [&] { ++faded; });
    StepFrames(10);
    // An immediate stop frees the entry at once, with no frame stepped, and cancels the fade,
    // whose callback then stays uncalled.
    player->StopAudioClip("old", "Music");
    EXPECT_EQ(Free(), 1u);
    // The freed entry is taken by a new sound at full volume.
    AudCommonConf loud = Conf("Music");
    loud.Volume = 1.0f;
    player->PlayAudioClip(Clip("new", 5.0f), loud);
    // This is the AudioSource that "old" was using, since the single free entry was taken again. A
    // fade still running on it would pull down the volume of "new", which the frames below give it
    // time to do.
    AudioSource* source = Channel("Music").listCurrentAud[0]->Source();
    StepFrames(90);
    EXPECT_EQ(faded, 0);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    ASSERT_EQ(Playing("Music"), 1u);
    EXPECT_EQ(Channel("Music").listCurrentAud[0]->NameClip(), "new");
    EXPECT_EQ(Free(), 0u);
    // A replacing play during a fade frees the entry once and takes it again untouched.
    player->StopEaseAudioClip("new", conf);
    StepFrames(10);
    // The configuration does not allow stacking, so playing the same clip name stops the fading
    // play first. The entry is then reused, which is why source can still be read below.
    player->PlayAudioClip(Clip("new", 5.0f), conf);
    StepFrames(90);
    EXPECT_EQ(Playing("Music"), 1u);
    EXPECT_EQ(Free(), 0u);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

TEST_F(AudioTest, ASecondFadeRequestWaitsForTheRunningFade) {
    AudioPlayer* player = AudioPlayer::Ins();
    AudCommonConf conf = Conf("Music");
    std::vector<int> calls;
    player->PlayAudioClip(Clip("song", 5.0f), conf);
    player->StopEaseAudioClip("song", conf, Ease::Linear, [&] { calls.push_back(1); });
    StepFrames(20);
    // The second request neither restarts nor cuts short the running fade. Its callback waits and
    // runs after the first one's, and the entry is still freed just once.
    player->StopEaseAudioClip("song", conf, Ease::Linear, [&] { calls.push_back(2); });
    StepFrames(120);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(Free(), 1u);
}

TEST_F(AudioTest, ChangeVolWritesDecibelsToTheChannelsExposedParameter) {
    AudioPlayer* player = AudioPlayer::Ins();
    struct Case {
        float linear;
        float decibels;
    };
    // The conversion is 20 * log10(linear): 0.5 gives -6.0206 dB and 0.1 gives -20 dB. Zero and
    // negative values have no usable logarithm, so they end at the floor of -80 dB.
    for (Case c : {Case{1.0f, 0.0f}, Case{0.5f, -6.0206f}, Case{0.1f, -20.0f}, Case{0.0f, -80.0f},
                   Case{-0.5f, -80.0f}}) {
        player->ChangeVol("Music", c.linear);
        EXPECT_NEAR(MixerValue("V_Music"), c.decibels, 1e-3f) << c.linear;
    }
    // The other channel's parameter must stay untouched. MixerValue starts from 12345, so a read
    // that wrote nothing could not pass for 0 dB.
    EXPECT_NEAR(MixerValue("V_Sound"), 0.0f, 1e-6f);
    player->ChangeVol("Voice", 0.5f);
    EXPECT_TRUE(LoggedError("CANNOT FIND TYPE: Voice"));
}

TEST_F(AudioTest, UnknownChannelsAreReportedAndNothingPlaysOrStops) {
    AudioPlayer* player = AudioPlayer::Ins();
    player->PlayAudioClip(Clip("x"), Conf("Voice"));
    EXPECT_TRUE(LoggedError("AUDIO PLAYER => CANNOT FIND TYPE: Voice"));
    // The unknown channel is rejected before an entry is built, so no AudioSource comes into
    // being.
    EXPECT_EQ(Object::FindObjectsOfType<AudioSource>().size(), 0u);
    Debug::ClearCaptured();
    player->StopAudioClip("x", "Lost");
    EXPECT_TRUE(LoggedError("AUDIO PLAYER => CANNOT FIND TYPE: Lost"));
    // Each call names a different missing channel, so an error line left by one cannot satisfy the
    // check for another.
    player->StopEaseAudioClip("x", Conf("Gone"));
    EXPECT_TRUE(LoggedError("AUDIO PLAYER => CANNOT FIND TYPE: Gone"));
}

TEST_F(AudioTest, LeavingASceneThroughTheLoaderStopsOnlyTheChannelsMarkedForIt) {
    AudioPlayer* player = AudioPlayer::Ins();
    AudCommonConf fading = Conf("Sound");
    int faded = 0;
    player->PlayAudioClip(Clip("fx", 5.0f), fading);
    player->StopEaseAudioClip("fx", fading, Ease::Linear, [&] { ++faded; });
    player->PlayAudioClip(Clip("theme", 5.0f), Conf("Music"));
    // Raising the event by hand tests the player's handler alone, without loading a scene. The
    // fixture marks "Sound" to be stopped on exit and "Music" to be kept.
    LoadSceneManager::BeforeExitScene.Invoke();
    EXPECT_EQ(Playing("Sound"), 0u);
    EXPECT_EQ(Playing("Music"), 1u);
    EXPECT_EQ(Free(), 1u);
    StepFrames(90);
    EXPECT_EQ(faded, 0);
    // The cancelled fade must not free the entry again later, which would raise the count to 2.
    EXPECT_EQ(Free(), 1u);
}

}  // namespace
