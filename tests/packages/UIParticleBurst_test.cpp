// UI particle bursts: the finish event comes once when a burst has run its duration (on real
// time by default, so also while the game is paused), never after a stop.
#include "packages/uiparticles/UIParticleBurst.h"

#include "tests/support/EngineFixture.h"

namespace {

class UIParticleBurstTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        burst = GameObject::Create("Effect")->AddComponent<UIParticleBurst>();
        burst->duration = 0.5f;
        burst->onParticleFinish.AddListener([this] { ++finished; });
        StepFrames(1);
    }
    UIParticleBurst* burst = nullptr;
    int finished = 0;
};

TEST_F(UIParticleBurstTest, FinishEventAfterTheDurationEvenWhenPaused) {
    Time::timeScale(0.0f);
    burst->Play();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(burst->particleAlive(), burst->particleCount);
    StepFrames(20, 0.02f);
    EXPECT_EQ(finished, 0);
    StepFrames(6, 0.02f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(burst->isPlaying());
    StepFrames(30, 0.02f);
    EXPECT_EQ(finished, 1);

    // On scaled time the paused game holds the burst.
    burst->ignoreTimeScale = false;
    burst->Play();
    StepFrames(60, 0.02f);
    EXPECT_EQ(finished, 1);
}

TEST_F(UIParticleBurstTest, StopOrDisableEndsWithoutTheEventAndPlayRestarts) {
    burst->Play();
    StepFrames(15, 0.02f);
    burst->Play();  // again from the start
    StepFrames(15, 0.02f);
    EXPECT_EQ(finished, 0);
    burst->Stop();
    StepFrames(30, 0.02f);
    EXPECT_EQ(finished, 0);
    burst->Play();
    burst->enabled(false);
    burst->enabled(true);
    StepFrames(30, 0.02f);
    EXPECT_EQ(finished, 0);
}

}  // namespace
