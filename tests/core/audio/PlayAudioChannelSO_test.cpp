// Sound assets: the out-of-index guard of single and random sounds, playlists in order and
// shuffled (a permutation repeated), and the game's sound asset with absent sounds.
#include <algorithm>
#include <string>
#include <vector>

#include "core/audio/AudioController.h"
#include "core/audio/PlayAudioChannelSO.h"
#include "tests/core/audio/AudioFixture.h"

namespace {

using VQ_Library::Audio::AudioController;
using VQ_Library::Audio::PlayAudioChannelSO;
using VQ_Library::Audio::PlayListAudioChannelSO;
using VQ_Library::Audio::PlayRandomChannelSO;

// Plays sound assets into the channels set up by AudioTest and judges them by the clip names a
// channel holds and by the error logged for a bad index or an empty list. Single and random sounds
// are checked right after Play. Playlists unfold over time, so Record steps the frames and turns
// what it sees in the channel into a sequence of names.
class SoundAssetTest : public AudioTest {
protected:
    // The clip names that started playing on the channel, in order, sampled every frame.
    std::vector<std::string> Record(const std::string& channel, int frames) {
        std::vector<std::string> started;
        std::string last;
        for (int i = 0; i < frames; ++i) {
            auto& list = Channel(channel).listCurrentAud;
            std::string now = list.empty() ? "" : list[0]->NameClip();
            // A name counts when it differs from the one seen a frame earlier, so a clip directly
            // followed by itself would be recorded once. The playlists here use distinct names.
            if (!now.empty() && now != last) started.push_back(now);
            last = now;
            // The step comes after the sample, so the first sample catches the clip that Play
            // started before Record was called.
            StepFrames(1);
        }
        return started;
    }
};

TEST_F(SoundAssetTest, PlaysOnlyWithAClipAndAConfigurationInRange) {
    auto* sound = DataAsset::CreateInstance<PlayAudioChannelSO>();
    sound->Confs = {Conf("Sound")};
    struct Case {
        bool clip;
        int confs;
        int index;
        bool plays;
    };
    // A sound needs a clip and an index from 0 up to, but not including, the number of
    // configurations. With one configuration, index 0 plays while 1 and -1 do not; with none, even
    // 0 is out of range.
    for (Case c : {Case{true, 1, 0, true}, Case{true, 1, 1, false}, Case{true, 1, -1, false},
                   Case{true, 0, 0, false}, Case{false, 1, 0, false}}) {
        Debug::ClearCaptured();
        // Clears the sound left by the previous case; otherwise the first case's "hit" would still
        // be counted in the second, which expects silence.
        AudioPlayer::Ins()->StopAudioClip("hit", "Sound");
        sound->Clip = c.clip ? Clip("hit") : nullptr;
        sound->Confs.assign(c.confs, Conf("Sound"));
        sound->Play(c.index);
        EXPECT_EQ(Playing("Sound"), c.plays ? 1u : 0u) << c.clip << c.confs << c.index;
        EXPECT_EQ(LoggedError("Out of index Conf: "), !c.plays);
        if (c.clip && !c.plays) {
            EXPECT_TRUE(LoggedError("Out of index Conf: hit"));
        }
    }
    sound->Clip = Clip("hit");
    sound->Confs = {Conf("Sound")};
    // Without an argument, Play works with a single configuration, so its default index is 0.
    sound->Play();
    EXPECT_EQ(Playing("Sound"), 1u);
    sound->Stop();
    EXPECT_EQ(Playing("Sound"), 0u);
}

TEST_F(SoundAssetTest, ARandomSoundPicksAmongItsClipsAndGuardsItsLists) {
    auto* random = DataAsset::CreateInstance<PlayRandomChannelSO>();
    random->Play();
    EXPECT_TRUE(LoggedError("Out of index Conf: "));
    random->Clip = {Clip("r0"), Clip("r1"), Clip("r2")};
    Debug::ClearCaptured();
    random->Play();
    EXPECT_TRUE(LoggedError("Out of index Conf: r0"));
    random->Confs = {Conf("Sound")};
    std::vector<bool> seen(3, false);
    for (int i = 0; i < 60; ++i) {
        random->Play();
        ASSERT_GE(random->currentIndex, 0);
        ASSERT_LT(random->currentIndex, 3);
        seen[random->currentIndex] = true;
        // The newest play is at the back of the list. Clips are named after their positions, so
        // currentIndex 1 must have started "r1".
        EXPECT_EQ(Channel("Sound").listCurrentAud.back()->NameClip(),
                  "r" + std::to_string(random->currentIndex));
    }
    // If the draws are even, the odds that a given clip is missed in all 60 are (2/3)^60, about 3
    // in 100 billion, so chance will not fail this check.
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true}));
    Debug::ClearCaptured();
    random->Play(3);
    // Only the prefix "r" is checked, because which clip the line names is left open.
    EXPECT_TRUE(LoggedError("Out of index Conf: r"));
    const std::size_t playing = Playing("Sound");
    random->Stop();
    // A play replaces only an earlier play of the same clip, so different random clips can sound
    // side by side. Stop has to end at least one, not empty the channel.
    EXPECT_LT(Playing("Sound"), playing);
}

TEST_F(SoundAssetTest, APlaylistRepeatsItsOrderForever) {
    auto* list = DataAsset::CreateInstance<PlayListAudioChannelSO>();
    list->Clip = {Clip("a", 0.5f), Clip("b", 0.5f), Clip("c", 0.5f)};
    list->Conf = Conf("Music");
    list->TypeChannel = "Music";
    list->Play();
    // The clips last 0.5 s each, so the seventh start falls at about 3 s: two full rounds and the
    // beginning of a third.
    EXPECT_EQ(Record("Music", 190), (std::vector<std::string>{"a", "b", "c", "a", "b", "c", "a"}));
    list->Stop();
    EXPECT_EQ(Playing("Music"), 0u);
}

TEST_F(SoundAssetTest, AShuffledPlaylistPlaysAPermutationThenTheSameOneAgain) {
    auto* list = DataAsset::CreateInstance<PlayListAudioChannelSO>();
    list->Clip = {Clip("a", 0.5f), Clip("b", 0.5f), Clip("c", 0.5f)};
    list->Conf = Conf("Music");
    list->TypeChannel = "Music";
    list->Shuffle = true;
    list->Play();
    std::vector<std::string> played = Record("Music", 175);
    // The recording is long enough for six starts but ends before a seventh, giving exactly two
    // rounds to compare.
    ASSERT_EQ(played.size(), 6u);
    std::vector<std::string> cycle(played.begin(), played.begin() + 3);
    EXPECT_EQ(std::vector<std::string>(played.begin() + 3, played.end()), cycle);
    // Sorted only after the two rounds have been compared, because sorting destroys the order.
    // Which permutation was drawn is random, so just its contents can be checked.
    std::sort(cycle.begin(), cycle.end());
    EXPECT_EQ(cycle, (std::vector<std::string>{"a", "b", "c"}));
    int faded = 0;
    list->StopEase(Ease::Linear, [&] { ++faded; });
    StepFrames(60);
    EXPECT_EQ(faded, 1);
    // Fading out ends the whole playlist, not just the current clip: no next clip has started.
    EXPECT_EQ(Playing("Music"), 0u);
}

TEST_F(SoundAssetTest, AnEmptyPlaylistReportsAndPlaysNothing) {
    auto* list = DataAsset::CreateInstance<PlayListAudioChannelSO>();
    list->Conf = Conf("Music");
    list->Play();
    EXPECT_TRUE(LoggedError("Out of index Conf: "));
    EXPECT_EQ(Playing("Music"), 0u);
}

TEST_F(SoundAssetTest, TheGameSoundAssetPlaysItsSetSoundsAndSkipsAbsentOnes) {
    auto* click = DataAsset::CreateInstance<PlayAudioChannelSO>();
    click->Clip = Clip("click");
    click->Confs = {Conf("Sound")};
    // Only clickAud is filled in, so the calls below for other sounds meet unset fields and must
    // do nothing.
    Resources::RegisterAsset<AudioController>("AudioController",
                                              [click](AudioController& a) { a.clickAud = click; });
    AudioController* sounds = AudioController::Instance();
    ASSERT_NE(sounds, nullptr);
    sounds->PlayBGM();
    sounds->StopBGMMenu();
    sounds->PlayCoin();
    sounds->PlayConveyor();
    EXPECT_EQ(Playing("Sound") + Playing("Music"), 0u);
    sounds->PlayClickSound();
    EXPECT_EQ(Playing("Sound"), 1u);
    EXPECT_FALSE(LoggedError(""));
}

}  // namespace
