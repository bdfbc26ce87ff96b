/*
 * Drives the climbing component with a simulated W key in a small physics scene: a floor, a wall
 * on its own layer and a hero with a rigid body. Tests turn the orientation object to aim at or
 * away from the wall, press or hold the key, step frames, then read the climb's flags, the
 * controller's flags and the hero's height. Key events take effect as frames pass, so every press
 * must be followed by steps.
 */
#include "hero/vClimbing.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr int kWallLayer = 9;

class ClimbingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* ground = GameObject::Create("Ground");
        // The box is 1 high, so a centre at -0.5 puts its top at y 0, where the hero is placed.
        ground->transform()->position({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size({20, 1, 20});
        wall = GameObject::Create("Wall");
        wall->layer(kWallLayer);
        // With a depth of 0.4 the near face lies at z 0.6, well inside the detection length of 1.5
        // set below.
        wall->transform()->position({0, 3, 0.8f});
        wall->AddComponent<BoxCollider>()->size({4, 6, 0.4f});
        hero = herotest::MakeHero({0, 0, 0}, "Hero", true);
        GameObject* look = GameObject::Create("Orientation");
        look->transform()->SetParent(hero.root->transform(), false);
        climb = hero.root->AddComponent<vClimbing>();
        climb->orirentation = look->transform();
        climb->whatIsWall = 1 << kWallLayer;
        climb->detectionLength = 1.5f;
        climb->maxWallLookAngle = 30.0f;
        climb->climbSpeed = 6.0f;
        StepFrames(2);
    }
    void Look(float yaw) { climb->orirentation->rotation(Quaternion::Euler(0, yaw, 0)); }
    void PressW() {
        InputSimulator::PressKey(KeyCode::W);
        StepFrames(2);  // down, then up
    }

    GameObject* wall = nullptr;
    herotest::Hero hero;
    vClimbing* climb = nullptr;
};

TEST_F(ClimbingTest, TheClimbStartsOnlyOnAPressFacingTheWall) {
    // Along a 60 degree yaw the wall's face is 0.6 / cos 60 = 1.2 away, still within 1.5. The wall
    // is therefore found, and the 30 degree limit alone refuses the climb.
    Look(60.0f);  // turned away beyond the look angle
    PressW();
    EXPECT_TRUE(climb->wallFront);
    EXPECT_NEAR(climb->wallLookAngle, 60.0f, 1.0f);
    EXPECT_FALSE(climb->isClimbing);

    InputSimulator::KeyDown(KeyCode::W);  // held from before facing the wall
    StepFrames(1);
    // 10 degrees is within the limit, but the key went down while facing away. A climb needs a
    // fresh press, so the held key must not start one.
    Look(10.0f);
    StepFrames(5);
    EXPECT_FALSE(climb->isClimbing);
    InputSimulator::KeyUp(KeyCode::W);
    StepFrames(1);

    PressW();
    ASSERT_TRUE(climb->isClimbing);
    EXPECT_TRUE(hero.cc->disableAnimations);
    EXPECT_TRUE(hero.cc->disableCheckGround);
    EXPECT_TRUE(hero.cc->isGrounded);
    EXPECT_TRUE(hero.cc->isCrouching);
    EXPECT_FALSE(hero.cc->rigidBody()->useGravity());
}

TEST_F(ClimbingTest, EachPressLiftsOneStepAndLosingTheWallEndsTheClimb) {
    PressW();
    ASSERT_TRUE(climb->isClimbing);
    // Taken after the climb has begun, so the difference below measures the second press alone.
    const float start = hero.root->transform()->position().y;
    PressW();
    const float step = hero.root->transform()->position().y - start;
    EXPECT_NEAR(step, 6.0f * kFrame, 0.01f);
    InputSimulator::KeyDown(KeyCode::W);  // held: one step, not one per frame
    StepFrames(10);
    InputSimulator::KeyUp(KeyCode::W);
    StepFrames(1);
    // The second press and the long hold each give one step; lifting on each held frame would give
    // far more than two.
    EXPECT_NEAR(hero.root->transform()->position().y - start, 2 * step, 0.02f);

    // With no wall in front the climb must end by itself and undo the controller flags and gravity
    // change made at its start.
    Object::Destroy(wall);
    StepFrames(3);
    EXPECT_FALSE(climb->isClimbing);
    EXPECT_FALSE(hero.cc->disableAnimations);
    EXPECT_FALSE(hero.cc->disableCheckGround);
    EXPECT_FALSE(hero.cc->isCrouching);
    EXPECT_TRUE(hero.cc->rigidBody()->useGravity());
}

}  // namespace
