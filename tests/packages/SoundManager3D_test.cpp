// The 3D sound manager: a registered sound plays at the transform's place and its source goes
// away when the clip ends; unknown names and missing places are refused with a warning.
#include "packages/sound3d/SoundManager3D.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineFixture.h"

namespace {

class SoundManager3DTest : public EngineTest {
protected:
    void TearDown() override {
        SoundManager3D::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(SoundManager3DTest, PlaysAtTheTransformAndCleansUp) {
    ASSERT_TRUE(SoundManager3D::RegisterSound("Punch", AudioClip::Create("punch", 0.5f), 0.8f));
    Transform* hero = GameObject::Create("Hero")->transform();
    hero->position({3, 1, 2});
    StepFrames(1);

    Ref<AudioSource> source = SoundManager3D::Play("Punch", hero, 0.5f);
    ASSERT_TRUE(source.alive());
    EXPECT_EQ(source->transform()->position(), (Vector3{3, 1, 2}));
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EXPECT_EQ(source->clip()->name(), "punch");
    StepFrames(1);
    EXPECT_TRUE(source->isPlaying());
    StepFrames(60);
    EXPECT_FALSE(source.alive()) << "the source object outlived its clip";
}

TEST_F(SoundManager3DTest, RefusesUnknownNamesAndMissingPlaces) {
    SoundManager3D::RegisterSound("Hit", AudioClip::Create("hit", 0.2f));
    EXPECT_FALSE(SoundManager3D::RegisterSound("Roll", nullptr));
    EXPECT_FALSE(SoundManager3D::HasSound("Roll"));
    Transform* bomb = GameObject::Create("Bomb")->transform();
    EXPECT_EQ(SoundManager3D::Play("Explosion", bomb), nullptr);
    EXPECT_EQ(SoundManager3D::Play("Hit", nullptr), nullptr);
    EXPECT_NE(SoundManager3D::Play("Hit", bomb), nullptr);
    EXPECT_TRUE(LoggedError("sound \"Roll\" has no clip"));
}

}  // namespace
