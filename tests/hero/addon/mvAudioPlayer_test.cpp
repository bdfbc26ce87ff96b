/*
 * Drives the clip player and the list player against a real audio source and reads the result back
 * from that source. The fixture supplies two clips, a list asset holding both, and a factory that
 * puts a player on a new object. Pitch is random within a range around 1, so the tests check
 * bounds unless the range is 0.
 */
#include "hero/addon/mvAudioPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

using namespace com::torvane::games;

namespace {

class AudioPlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        step = AudioClip::Create("Step", 2);
        hit = AudioClip::Create("Hit", 2);
        list = DataAsset::CreateInstance<mvAudioClipListSO>();
        list->list = {step, hit};
    }
    // Makes a player of type P on its own object. `source` then refers to the newest player's
    // source; with `withSource` false it is left as it was and the player's Source stays
    // unassigned.
    template <class P>
    P* Player(bool withSource = true) {
        GameObject* g = GameObject::Create("Player");
        auto* p = g->AddComponent<P>();
        if (withSource) {
            source = g->AddComponent<AudioSource>();
            // Keeps the source quiet until the player starts it.
            source->playOnAwake(false);
            p->Source = source;
        }
        return p;
    }
    AudioClip* step = nullptr;
    AudioClip* hit = nullptr;
    mvAudioClipListSO* list = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioPlayerTest, PlaysPutClipPitchLoopAndVolumeOnTheSource) {
    auto* player = Player<mvAudioClipPlayer>();
    player->clip = step;
    player->volume = 0.4f;
    player->loop = true;
    EXPECT_FALSE(player->IsPlaying());
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(source->clip(), step);
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    // The player's pitch range is left at its default, which must stay within 0.2 of 1.
    EXPECT_GE(source->pitch(), 0.8f);
    EXPECT_LE(source->pitch(), 1.2f);

    // A range of 0 makes the pitch exactly 1.
    player->Play(hit, 0.0f, 0.7f);  // the given range and volume, the player's loop
    EXPECT_EQ(source->clip(), hit);
    EXPECT_FLOAT_EQ(source->pitch(), 1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.7f);
    EXPECT_TRUE(source->loop());

    // One candidate makes the random pick predictable. The loop argument of false wins over the
    // player's own true, and a range of 0.5 allows 0.5 to 1.5.
    player->PlayRandom({step}, false, 0.5f, 1.0f);
    EXPECT_EQ(source->clip(), step);
    EXPECT_FALSE(source->loop());
    EXPECT_GE(source->pitch(), 0.5f);
    EXPECT_LE(source->pitch(), 1.5f);

    player->StopAudio();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AudioPlayerTest, ListPlayerPlaysEachClipOfItsList) {
    auto* player = Player<mvAudioClipListPlayer>();
    player->audioClipList = list;
    std::vector<std::string> heard;
    // The clip is picked by the player, so the test gathers many plays; with even, independent
    // picks the chance of missing one of two clips in 40 plays is about 2 in 10^12.
    for (int i = 0; i < 40; ++i) {
        player->Play();
        heard.push_back(source->clip()->name());
    }
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Step"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Hit"), heard.end());
}

TEST_F(AudioPlayerTest, APlayerWithoutItsSourceOrClipsPlaysNothing) {
    // Without a source.
    auto* noSource = Player<mvAudioClipPlayer>(false);
    noSource->clip = step;
    noSource->Play();
    noSource->Play(step);
    noSource->StopAudio();
    EXPECT_FALSE(noSource->IsPlaying());
    auto* listNoSource = Player<mvAudioClipListPlayer>(false);
    listNoSource->audioClipList = list;
    listNoSource->Play();
    EXPECT_FALSE(listNoSource->IsPlaying());

    // With a source but nothing to play.
    auto* noClip = Player<mvAudioClipPlayer>();
    noClip->Play();
    // An empty candidate list must be caught before an element is picked from it.
    noClip->PlayRandom({}, false, 0.2f, 1.0f);
    EXPECT_FALSE(noClip->IsPlaying());
    auto* noAsset = Player<mvAudioClipListPlayer>();
    noAsset->Play();
    EXPECT_FALSE(noAsset->IsPlaying());
    auto* emptyList = Player<mvAudioClipListPlayer>();
    // Here the asset exists but holds no clips, unlike the player above, which has no asset at
    // all.
    emptyList->audioClipList = DataAsset::CreateInstance<mvAudioClipListSO>();
    emptyList->Play();
    EXPECT_FALSE(emptyList->IsPlaying());
    // Applies to all the cases above: having nothing to play is not reported as an error that
    // mentions AudioClip.
    EXPECT_FALSE(LoggedError("AudioClip"));
}

}  // namespace
