// The over-the-shoulder camera sits behind the right shoulder, the left one with the side
// flag, and closer while aiming.
#include "packages/camera/ShoulderCamera.h"

#include "tests/support/EngineFixture.h"

namespace {

class ShoulderCameraTest : public EngineTest {};

TEST_F(ShoulderCameraTest, OffsetFollowsAimAndSide) {
    Transform* hero = GameObject::Create("Hero")->transform();
    hero->position({0, 0, 10});
    auto* shoulder = GameObject::Create("Camera")->AddComponent<ShoulderCamera>();
    shoulder->target = hero;
    // Each expected place is the hero's {0, 0, 10} plus an offset: 0.6 to the side, 1.6 up and 2.5
    // back, so z is 10 - 2.5 = 7.5. Aiming narrows this to 0.5 and 1.2, so z is 8.8.
    struct Case {
        bool aiming, left;
        Vector3 position;
    } const cases[] = {
        {false, false, {0.6f, 1.6f, 7.5f}},
        {false, true, {-0.6f, 1.6f, 7.5f}},
        {true, false, {0.5f, 1.6f, 8.8f}},
        {true, true, {-0.5f, 1.6f, 8.8f}},
    };
    // One camera runs through all four cases, so nothing of the previous record may linger, and a
    // single frame must reach the new place.
    for (const Case& c : cases) {
        shoulder->UpdateInput(ShoulderInputRecord{c.aiming, c.left});
        StepFrames(1);
        EXPECT_EQ(shoulder->isAiming(), c.aiming);
        EXPECT_NEAR(Vector3::Distance(shoulder->transform()->position(), c.position), 0.0f, 1e-4f)
            << "aiming " << c.aiming << " left " << c.left;
    }
}

}  // namespace
