#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "tests/support/EngineFixture.h"

namespace {

class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        clip = AudioClip::Create("jingle", 2.0f);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    // Frames of 0.1 s of real time until the source stops; the real seconds it took.
    float SecondsUntilStopped(int maxFrames = 200) {
        for (int i = 1; i <= maxFrames; ++i) {
            StepFrames(1, 0.1f);
            if (!source->isPlaying()) return i * 0.1f;
        }
        return -1.0f;
    }
    AudioClip* clip = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, NonLoopingClipStopsAfterItsLengthOnScaledTime) {
    struct Case {
        float timeScale, pitch, realSeconds;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 2.0f},
        {0.5f, 1.0f, 4.0f},  // twice as long in real time
        {1.0f, 2.0f, 1.0f},  // length / pitch
    };
    for (const auto& c : cases) {
        Time::timeScale(c.timeScale);
        source->pitch(c.pitch);
        source->clip(clip);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(SecondsUntilStopped(), c.realSeconds, 1e-4f) << c.timeScale << " " << c.pitch;
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
    }
    // At time scale 0 it never ends.
    Time::timeScale(0.0f);
    source->pitch(1.0f);
    source->Play();
    StepFrames(50, 0.1f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopPauseStopAndOneShots) {
    source->clip(clip);
    source->loop(true);
    source->Play();
    StepFrames(25, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->Pause();
    StepFrames(5, 0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->UnPause();
    StepFrames(5, 0.1f);
    EXPECT_NEAR(source->time(), 1.0f, 1e-4f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    // A time set while stopped is where the next play starts.
    source->loop(false);
    source->time(1.5f);
    source->Play();
    EXPECT_NEAR(SecondsUntilStopped(), 0.5f, 1e-4f);

    // A one-shot keeps the source playing for its own length and leaves the clip alone.
    AudioClip* pop = AudioClip::Create("pop", 0.3f);
    source->PlayOneShot(pop);
    EXPECT_EQ(source->clip(), clip);
    EXPECT_NEAR(SecondsUntilStopped(), 0.3f, 1e-4f);
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(LoggedError("null AudioClip"));
}

TEST_F(AudioSourceTest, PlayOnAwakeDisabledSourcesAndDeactivation) {
    GameObject* go = GameObject::Create("Music");
    go->SetActive(false);
    auto* music = go->AddComponent<AudioSource>();
    music->clip(clip);
    EXPECT_FALSE(music->isPlaying());
    go->SetActive(true);  // enabled on an active object: plays on awake
    EXPECT_TRUE(music->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    music->Play();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(Debug::CapturedContains(LogType::Warning, "disabled audio source"));

    // The clip changing stops the play; a destroyed clip ends it.
    source->clip(clip);
    source->Play();
    source->clip(AudioClip::Create("other", 1.0f));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    Object::Destroy(source->clip());
    StepFrames(2, 0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SettingsAreClampedAndListenerVolumeIsGlobal) {
    source->volume(1.5f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->pitch(-5.0f);
    EXPECT_FLOAT_EQ(source->pitch(), -3.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::volume(0.25f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
    AudioListener::volume(-1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
}

}  // namespace

namespace {

// Plays its source from inside a frame's update.
class LatePlayer : public ScriptComponent {
public:
    AudioSource* source = nullptr;
    int playOnFrame = 3;
    void Update() override {
        if (Time::frameCount() == playOnFrame) source->Play();
    }
};

TEST_F(AudioSourceTest, APlayStartedDuringAFrameLastsItsWholeLength) {
    source->playOnAwake(false);
    source->clip(clip);
    auto* player = source->gameObject()->AddComponent<LatePlayer>();
    player->source = source;
    StepFrames(3, 0.1f);  // played during frame 3, at 0.3 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    StepFrames(19, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    StepFrames(1, 0.1f);  // 2.3 s
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
