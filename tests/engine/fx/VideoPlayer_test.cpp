/*
 * Checks a video player's clock: it follows real time, holds while paused, and either ends on the
 * last frame or wraps when looping. Each expected time is the sum of the 0.1 s frames stepped
 * while playing.
 */
#include "engine/fx/VideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

class VideoPlayerTest : public EngineTest {};

TEST_F(VideoPlayerTest, PlaysOnRealTimeIntoItsTexture) {
    GameObject* go = GameObject::Create("Demo");
    go->SetActive(false);
    auto* player = go->AddComponent<VideoPlayer>();
    RenderTexture target(256, 256);
    player->targetTexture(&target);
    // Clip and target are set before activation, because activation is what starts playback.
    player->clip(VideoClip::Create("laser", 1.0));
    go->SetActive(true);  // plays on awake
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(target.IsCreated());
    Time::timeScale(0.0f);  // videos go on at time scale 0
    StepFrames(5, 0.1f);
    EXPECT_NEAR(player->time(), 0.5, 1e-6);
    player->Pause();
    StepFrames(2, 0.1f);
    player->Play();  // resumes
    // The two paused frames do not count: 0.5 s before the pause and 0.5 s now reach the 1 s
    // length.
    StepFrames(5, 0.1f);
    EXPECT_FALSE(player->isPlaying());  // not looping: ends on its last frame
    EXPECT_NEAR(player->time(), 1.0, 1e-6);

    player->isLooping(true);
    player->Play();
    StepFrames(15, 0.1f);
    EXPECT_TRUE(player->isPlaying());
    // 15 frames are 1.5 s, which wraps to 0.5 on a 1 s clip.
    EXPECT_NEAR(player->time(), 0.5, 1e-5);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);

    target.Clear(true, true, Color::clear);
    EXPECT_EQ(target.clearedColor(), Color::clear);
    player->clip(nullptr);
    player->Play();
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
