// The flight's content: the iron hero's template flies with the melee flight (a boost from the
// ground at the sprint speed at once), and the flight test scene takes off on FLY.
#include "content/flight/FlightContent.h"

#include <gtest/gtest.h>

#include "content/hero/HeroTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "hero/abilities/vFreeFlyingMelee.h"
#include "hero/input/GameInput.h"
#include "hero/input/TouchKeyFeed.h"
#include "tests/content/ContentFixture.h"

namespace {

using Key = GameInput::LISTKEY;
using FlightContentTest = ContentFixture;

TEST_F(FlightContentTest, TheIronTemplateBoostsFromTheGroundAtTheSprintSpeed) {
    LoadFirstScene("iron_flight", [] {
        GameObject::Create("GameInput")->AddComponent<GameInput>();
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->position({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size({400, 1, 400});
    });
    StepFrames(1);
    GameObject* hero = Object::Instantiate(Resources::LoadTemplate(content::hero::kIronHero),
                                           Vector3{-50, 0, -50}, Quaternion::identity);
    auto* flight = hero->GetComponent<vFreeFlyingMelee>();
    ASSERT_NE(flight, nullptr);
    auto* cc = hero->GetComponent<tpc::ThirdPersonController>();
    ASSERT_TRUE(StepUntilTrue([&] { return flight->IsAvailable() && cc->isGrounded; }, 120));
    StepFrames(5);
    EXPECT_NE(flight->meleeManager.get(), nullptr);

    TouchKeyFeed::Down(Key::SPEED);
    ASSERT_TRUE(StepUntilTrue([&] { return cc->isSprinting; }, 3));
    TouchKeyFeed::Up(Key::SPEED);
    EXPECT_TRUE(flight->isOnAction);
    // From the first physics steps on it moves along its facing at the sprint speed.
    StepFrames(3);
    const float speed = cc->rigidBody()->velocity().magnitude();
    EXPECT_NEAR(speed, flight->freeSprintSpeed.moveSpeed, 0.5f);
}

TEST_F(FlightContentTest, TheTestSceneTakesOffOnFly) {
    SceneManager::LoadScene(content::flight::kFlightTestScene);
    StepFrames(1);
    GameObject* hero = GameObject::Find("FlightHero");
    ASSERT_NE(hero, nullptr);
    auto* flight = hero->GetComponent<vFreeFlyingBasic>();
    auto* cc = hero->GetComponent<tpc::ThirdPersonController>();
    ASSERT_TRUE(StepUntilTrue([&] { return flight->IsAvailable() && cc->isGrounded; }, 120));
    EXPECT_EQ(flight->obstacleLayerMask, 1 << content::flight::kObstacleLayer);
    EXPECT_EQ(GameObject::Find("Wall")->layer(), content::flight::kObstacleLayer);
    TouchKeyFeed::Down(Key::FLY);
    StepFrames(1);
    TouchKeyFeed::Up(Key::FLY);
    ASSERT_TRUE(flight->isOnAction);
    EXPECT_EQ(flight->FlyingState(), vFreeFlying::FreeFlyingState::Flying);
    // The take-off push from the ground: a short climb before the hover.
    float top = 0.0f;
    for (int i = 0; i < 6; ++i) {
        StepFrames(1);
        top = std::max(top, hero->GetComponent<Rigidbody>()->velocity().y);
    }
    EXPECT_GT(top, 3.0f);
}

}  // namespace
