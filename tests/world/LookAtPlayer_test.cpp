/*
 * Steps a camera with LookAtPlayer frame by frame and measures where it points or sits. The
 * fixture builds a hero, the hub and a camera facing right, so the first test starts with an angle
 * to close. That test reads the angle to the pelvis before and after steps of known length; the
 * second gives the camera a follow point and reads its local position instead.
 */
#include "world/LookAtPlayer.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/runtime/Time.h"
#include "packages/slowmo/SlowMotion.h"
#include "tests/hero/HeroTestKit.h"
#include "tests/support/EngineFixture.h"

namespace {

class LookAtPlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hero = herotest::MakeHero({0, 0, 10});
        herotest::MakeHub(hero.pc);
        GameObject* cam = GameObject::Create("Cam");
        look = cam->AddComponent<LookAtPlayer>();
        look->tmpPoint = GameObject::Create("LookPoint")->transform();
        cam->transform()->rotation(Quaternion::LookRotation(Vector3::right));
    }
    float AngleToPelvis() const {
        Transform* cam = look->transform();
        return Vector3::Angle(cam->forward(), hero.pc->pevis->position() - cam->position());
    }

    herotest::Hero hero;
    LookAtPlayer* look = nullptr;
};

// The turn runs on unscaled time: as fast at time scale 0.1 as at 1, and not at all while off.
TEST_F(LookAtPlayerTest, TheCameraTurnsToThePelvisOnRealTimeOnlyWhileActive) {
    const float start = AngleToPelvis();
    look->isActive = false;
    StepFrames(10);
    EXPECT_FLOAT_EQ(AngleToPelvis(), start);
    look->isActive = true;
    SlowMotion::SetTimeScale(0.1f);
    // Scaled time would turn by only 0.0125 x 4 = 0.05 here and leave the angle above the 0.75
    // bound, so this single step tells the two clocks apart.
    StepFrames(1, 0.125f);  // half the way (0.125 x 4)
    const float half = AngleToPelvis();
    EXPECT_LT(half, start * 0.75f);
    EXPECT_GT(half, start * 0.25f);
    StepFrames(30, 0.125f);
    EXPECT_LT(AngleToPelvis(), 0.5f);
}

TEST_F(LookAtPlayerTest, AFollowPointTakesTheCameraIntoItsParentAndGlidesOnScaledTime) {
    GameObject* bus = GameObject::Create("Bus");
    GameObject* point = GameObject::Create("FollowPoint");
    point->transform()->SetParent(bus->transform(), false);
    point->transform()->localPosition({0, 2, -4});
    look->followPoint = point->transform();
    SlowMotion::SetTimeScale(0.5f);
    // The target is (0, 2, -4) in the bus's space, so half the way from its origin is y = 1 and z
    // = -2.
    StepFrames(1, 0.2f);  // 0.1 scaled seconds: half the way
    EXPECT_EQ(look->transform()->parent(), bus->transform());
    EXPECT_NEAR(look->transform()->localPosition().y, 1.0f, 1e-3f);
    EXPECT_NEAR(look->transform()->localPosition().z, -2.0f, 1e-3f);
}

}  // namespace
