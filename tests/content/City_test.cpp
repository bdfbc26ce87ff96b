// The city of the gameplay scene as the content builds it: the crowd, the car entry and the
// gameplay camera turned by a drag on the screen.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "hero/CarComponents.h"
#include "hero/vDriveVehicle.h"
#include "hero/vPlayerController.h"
#include "packages/camera/LockOnCamera.h"
#include "packages/camera/OrbitCamera.h"
#include "packages/pool/NamedPool.h"
#include "packages/tpc/SimpleMeleeAI.h"
#include "tests/content/ContentFixture.h"
#include "world/GameManager.h"
#include "world/camera/CameraInputSampling_FreeForm.h"
#include "world/city/CitizenManager.h"
#include "world/city/RandomCharacter.h"

namespace {

class CityTest : public ContentFixture {
protected:
};

TEST_F(CityTest, AStreetCrowdOfPooledCitizensAroundTheHeroIsListedForCombat) {
    LoadNight();
    CitizenManager* manager = CitizenManager::instance;
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->citizens.size(), 15u);
    NamedPool* pool = ObjectPools::Get("Citizen");
    const Vector3 hero = hub->player->transform()->position();
    for (const Ref<GameObject>& c : manager->citizens) {
        EXPECT_TRUE(pool->IsSpawned(c->transform()));
        auto* ai = c->GetComponent<tpc::SimpleMeleeAI>();
        ASSERT_NE(ai, nullptr);
        EXPECT_LT(Vector3::Distance(ai->pathArea->transform()->position(), hero), 150.0f);
        EXPECT_TRUE(c->GetComponent<NavMeshAgent>()->isOnNavMesh()) << c->name();
        int shown = 0;
        for (const Ref<GameObject>& m : c->GetComponent<RandomCharacter>()->listModels)
            shown += m->activeSelf() ? 1 : 0;
        EXPECT_GE(shown, 1);
        bool listed = false;
        for (const Ref<GameObject>& e : hub->listEnemies) listed = listed || e.get() == c.get();
        EXPECT_TRUE(listed);
    }
    StepFrames(120);  // they walk their areas without errors
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

TEST_F(CityTest, TheCarDoorShowsTheCarButtonAndTheButtonSeatsTheHero) {
    LoadNight();
    ASSERT_TRUE(StepUntilTrue([&] { return hub->player->cc->isGrounded; }, 300));
    GameObject* car = GameObject::Find("World/Car");
    auto* parts = car->GetComponent<CarComponents>();
    ASSERT_NE(parts, nullptr);
    EXPECT_FALSE(hub->btCar->activeSelf());

    // Into the door's zone, and out again.
    Rigidbody* body = hub->player->cc->rigidBody();
    const Vector3 door = GameObject::Find("World/Car/Door")->transform()->position();
    body->position({door.x, 0.05f, door.z});
    ASSERT_TRUE(StepUntilTrue([&] { return hub->btCar->activeSelf(); }, 30));
    body->position({door.x - 5, 0.05f, door.z});
    ASSERT_TRUE(StepUntilTrue([&] { return !hub->btCar->activeSelf(); }, 30));
    body->position({door.x, 0.05f, door.z});
    ASSERT_TRUE(StepUntilTrue([&] { return hub->btCar->activeSelf(); }, 30));

    std::string error;
    ASSERT_TRUE(InputSimulator::Tap("HUD/BtCar", &error)) << error;
    Transform* hero = hub->player->transform();
    const float tapped = Time::time();
    ASSERT_TRUE(StepUntilTrue([&] { return hero->parent() == parts->sitPoint.get(); }, 900));
    EXPECT_LT(Time::time() - tapped, vDriveVehicle::kWalkTimeout);  // walked there, no time-out
    EXPECT_TRUE(hub->player->GetAbility<vDriveVehicle>()->isEnterCar);
    EXPECT_TRUE(body->isKinematic());
    StepUntil(Time::realtimeSinceStartup() + 2.0f);
    EXPECT_LT(Vector3::Distance(hero->position(), parts->sitPoint->position()), 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(parts->door->localRotation(), Quaternion::identity), 0.0f, 0.5f);
    EXPECT_FALSE(hub->characterUI->activeSelf());
    EXPECT_TRUE(UnexpectedErrors().empty()) << UnexpectedErrors().front();
}

TEST_F(CityTest, ADragOnOpenScreenTurnsTheGameplayCameraAndOneFromTheHudDoesNot) {
    LoadNight();
    auto* orbit = GameObject::Find("GameplayCamera")->GetComponent<OrbitCamera>();
    auto* sampler = orbit->GetComponent<CameraInputSampling_FreeForm>();
    EXPECT_EQ(orbit->target.get(), hub->player->transform());
    EXPECT_EQ(hub->lockOnTarget.get(), orbit->GetComponent<LockOnCamera>());
    // The phone's right-stick axes are there: no controller warning.
    EXPECT_EQ(sampler->rightAxisXName, "Right_3");
    EXPECT_TRUE(Input::HasAxis("Right_3") && Input::HasAxis("Right_4"));
    for (const std::string& w : Debug::CapturedText(LogType::Warning))
        EXPECT_EQ(w.find("Controller Error"), std::string::npos);

    std::string error;
    GameObject* attack = InputSimulator::Find("HUD/uiSpider/BtAttack");
    Vector2 onHud;
    ASSERT_TRUE(attack && InputSimulator::ScreenPointOf(attack, onHud));
    const float before = orbit->yaw();
    InputSimulator::DragAt(onHud, {-400, 0}, 0.5f);
    StepUntil(Time::realtimeSinceStartup() + 0.7f);
    EXPECT_EQ(orbit->yaw(), before);
    {
        auto lines = Debug::CapturedText(LogType::Log);
        EXPECT_GT(std::count(lines.begin(), lines.end(), "update0"), 10);
    }

    // A quarter of the screen's width is 100 units of camera input.
    InputSimulator::DragAt({700, 800}, {480, 0}, 0.5f);
    StepUntil(Time::realtimeSinceStartup() + 0.7f);
    EXPECT_NEAR(orbit->yaw() - before, 100.0f * orbit->rotationSpeed, 1.0f);
}

}  // namespace
