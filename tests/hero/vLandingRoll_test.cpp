/*
 * Covers the landing roll's life cycle and the camera change made at the start of a fall.
 * StartAction and FinishAction are called directly, with listeners counting the start and finish
 * events, and the effects are read from the body, the controller and the animator. A frame must
 * pass before the roll becomes available, so the roll tests step once first.
 */
#include "hero/vLandingRoll.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/support/EngineFixture.h"

namespace {

class LandingRollTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hero = herotest::MakeHero({0, 4, 0}, "Hero", true);
        body = hero.cc->rigidBody();
        // Without gravity the body keeps the velocities and height the tests give it, so a change
        // can be put down to the roll.
        body->useGravity(false);
        roll = hero.root->AddComponent<vLandingRoll>();
        roll->OnStartAction.AddListener([this] { ++starts; });
        roll->OnFinishAction.AddListener([this] { ++finishes; });
    }
    herotest::Hero hero;
    Rigidbody* body = nullptr;
    vLandingRoll* roll = nullptr;
    int starts = 0;
    int finishes = 0;
};

TEST_F(LandingRollTest, AvailableAtTheEndOfTheFirstFrameWithInputAndAnimator) {
    EXPECT_FALSE(roll->IsAvailable());
    StepFrames(1);
    EXPECT_TRUE(roll->IsAvailable());
    EXPECT_EQ(roll->tpInput.get(), hero.input);

    // This object has neither input nor animator, so waiting a frame must not make its roll
    // available.
    auto* bare = GameObject::Create("Bare")->AddComponent<vLandingRoll>();
    StepFrames(1);
    EXPECT_FALSE(bare->IsAvailable());
}

TEST_F(LandingRollTest, OneRollPerActionUntilItFinishes) {
    StepFrames(1);
    body->velocity({3, -20, 1});
    roll->StartAction();
    EXPECT_TRUE(roll->IsOnAction());
    EXPECT_FLOAT_EQ(hero.cc->heightReached, 4.0f);
    const Vector3 v = body->velocity();
    EXPECT_FLOAT_EQ(v.x, 3.0f);
    EXPECT_FLOAT_EQ(v.z, 1.0f);
    // Starting the roll replaces the fall speed of -20 with half of the controller's minimum fall
    // velocity, and keeps the sideways motion.
    EXPECT_FLOAT_EQ(v.y, hero.cc->fallMinVerticalVelocity * 0.5f);
    StepFrames(1);
    // The roll may still be cross-fading in after one frame, in which case it is the next state
    // and not yet the current one.
    EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("LandingRoll") ||
                hero.animator->GetNextAnimatorStateInfo(0).IsName("LandingRoll"));

    // Both values are moved away from what a start would write, so a second start slipping through
    // would show up in the velocity or in heightReached, which would become 9.
    body->velocity({0, -30, 0});
    hero.root->transform()->position({0, 9, 0});
    roll->StartAction();  // during the roll: ignored
    EXPECT_FLOAT_EQ(body->velocity().y, -30.0f);
    EXPECT_FLOAT_EQ(hero.cc->heightReached, 4.0f);
    EXPECT_EQ(starts, 1);

    roll->FinishAction();
    EXPECT_FALSE(roll->IsOnAction());
    EXPECT_EQ(finishes, 1);
    // Finishing clears the on-action state, so a new start is accepted again.
    roll->StartAction();
    EXPECT_EQ(starts, 2);
}

TEST_F(LandingRollTest, TheFallCameraSwitchesTheCurrentHerosCameraAtOnce) {
    // Without hub, or with a hub without a hero: no camera changes.
    roll->OnStartFall();
    EXPECT_FALSE(hero.input->changeCameraState);
    GameManager* hub = herotest::MakeHub(nullptr);
    roll->OnStartFall();
    EXPECT_FALSE(hero.input->changeCameraState);

    // The hub's current hero, not the roll's own input.
    herotest::Hero current = herotest::MakeHero({5, 0, 0}, "Current");
    hub->player = current.pc;
    roll->OnStartFall();
    EXPECT_TRUE(current.input->changeCameraState);
    EXPECT_EQ(current.input->customCameraState, "Parachute");
    // Smoothing is off, so the camera cuts to the new state without a blend.
    EXPECT_FALSE(current.input->smoothCameraState);
    EXPECT_FALSE(hero.input->changeCameraState);
    EXPECT_TRUE(Debug::CapturedContains(LogType::Log, "on enter fall"));
    roll->OnEndFall();
    EXPECT_TRUE(Debug::CapturedContains(LogType::Log, "on exit fall"));
    // The end of the fall does not restore the camera: the custom state stays as the start set it.
    EXPECT_EQ(current.input->customCameraState, "Parachute");
}

}  // namespace
