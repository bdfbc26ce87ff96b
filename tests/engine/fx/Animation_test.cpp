/*
 * Checks an animation that holds named clips: the first one added starts when the object is
 * activated, and playing another by name replaces it. Time advances only through the stepped
 * frames, so the expected states follow from counting 0.1 s steps.
 */
#include "engine/fx/Animation.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Banner");
        // The object stays inactive until both clips are in, so activation already finds one to
        // start.
        go->SetActive(false);
        anim = go->AddComponent<Animation>();
        anim->AddClip("OpenMission", 0.5f);
        anim->AddClip("DoneMission", 1.0f)->wrapMode = WrapMode::Loop;
        go->SetActive(true);  // plays the first clip automatically
    }
    Animation* anim = nullptr;
};

TEST_F(AnimationTest, PlaysClipsByNameForTheirLength) {
    EXPECT_EQ(anim->clip(), "OpenMission");
    EXPECT_TRUE(anim->IsPlaying("OpenMission"));
    EXPECT_FLOAT_EQ((*anim)["OpenMission"]->length(), 0.5f);
    StepFrames(4, 0.1f);
    EXPECT_TRUE(anim->isPlaying());
    StepFrames(1, 0.1f);
    EXPECT_FALSE(anim->isPlaying());

    EXPECT_TRUE(anim->Play("DoneMission"));
    StepFrames(25, 0.1f);  // loops
    EXPECT_TRUE(anim->IsPlaying("DoneMission"));
    // 25 frames are 2.5 s; on a 1 s loop that is two full rounds and 0.5 s into the third.
    EXPECT_NEAR((*anim)["DoneMission"]->time, 0.5f, 1e-4f);
    EXPECT_TRUE(anim->Play("OpenMission"));  // stops the other
    EXPECT_FALSE(anim->IsPlaying("DoneMission"));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, UnknownClipsAreReported) {
    EXPECT_FALSE(anim->Play("MissionCompleted"));
    EXPECT_TRUE(Debug::CapturedContains(LogType::Warning, "MissionCompleted"));
    // An unknown name gives null, so check the result before using it.
    EXPECT_EQ(anim->operator[]("MissionCompleted"), nullptr);
    EXPECT_FALSE(anim->IsPlaying("MissionCompleted"));
}

}  // namespace
