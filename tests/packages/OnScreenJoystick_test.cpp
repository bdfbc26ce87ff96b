// The on-screen stick: deflection from the finger's offset, clamped to length 1, found and
// reset by name, back to 0 when the finger lifts.
#include "packages/joystick/OnScreenJoystick.h"

#include "engine/input/InputSimulator.h"
#include "tests/packages/PackagesTestKit.h"
#include "tests/support/EngineFixture.h"

namespace {

class OnScreenJoystickTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Transform* hud = pkgtest::MakeHud();
        // 200 x 200 at the screen point (360, 240).
        Image* pad = pkgtest::MakeImage("Stick", hud, {200, 200}, {-600, -300});
        stick = pad->gameObject()->AddComponent<OnScreenJoystick>();
        StepFrames(1);
    }
    // The centre of the pad on the screen: its offset (-600, -300) from a HUD centre at (960,
    // 540). The pad is 200 wide, so 100 pixels from here is full deflection and 50 pixels is 0.5.
    static constexpr Vector2 kStick{360.0f, 240.0f};
    OnScreenJoystick* stick = nullptr;
};

TEST_F(OnScreenJoystickTest, DeflectionFollowsTheFingerAndIsClampedToOne) {
    int finger = InputSimulator::HoldAt(kStick + Vector2{50, 0});
    StepFrames(1);
    EXPECT_TRUE(stick->isHeld());
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), 0.0f, 1e-4f);

    // Offsets are divided by 100 and then limited by length, not per axis: (300, 300) becomes (3,
    // 3) and is scaled down to (0.7071, 0.7071), keeping its direction.
    struct Case {
        Vector2 offset, expected;
    } const cases[] = {
        {{0, -100}, {0, -1}},
        {{300, 0}, {1, 0}},  // beyond the edge: clamped
        {{300, 300}, {0.7071f, 0.7071f}},
        {{-25, 25}, {-0.25f, 0.25f}},
    };
    for (const Case& c : cases) {
        // The same finger is moved through all cases without lifting, so it keeps steering after
        // it has left the pad.
        InputSimulator::TouchMove(finger, kStick + c.offset);
        StepFrames(1);
        EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-3f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-3f) << c.offset.x << "," << c.offset.y;
    }

    InputSimulator::ReleaseFinger(finger);
    StepFrames(1);
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(stick->Direction(), Vector2{});
}

TEST_F(OnScreenJoystickTest, FoundByNameAndResetIgnoresTheFingerUntilLifted) {
    // The stick answers to its own name, not to that of its GameObject, which is "Stick"; SetUp
    // sets none, so "Movement" is the default.
    EXPECT_EQ(OnScreenJoystick::Find("Movement"), stick);
    EXPECT_EQ(OnScreenJoystick::Find("Look"), nullptr);

    int finger = InputSimulator::HoldAt(kStick + Vector2{80, 0});
    StepFrames(1);
    ASSERT_GT(stick->Horizontal(), 0.5f);

    EXPECT_TRUE(OnScreenJoystick::ResetJoystick("Movement"));
    EXPECT_EQ(stick->Direction(), Vector2{});
    // The finger is still down and would give 0.9 upwards, but the reset has detached it from the
    // stick.
    InputSimulator::TouchMove(finger, kStick + Vector2{0, 90});
    StepFrames(1);
    EXPECT_EQ(stick->Direction(), Vector2{}) << "the reset finger still steers";

    // The old finger must lift before a new press can steer.
    InputSimulator::ReleaseFinger(finger);
    StepFrames(2);
    InputSimulator::HoldAt(kStick + Vector2{0, 50});
    StepFrames(1);
    EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-4f) << "a new finger is taken again";

    // No stick has this name, so there is nothing to reset and the call returns false.
    EXPECT_FALSE(OnScreenJoystick::ResetJoystick("Look"));
    // Disabling takes the stick out of the lookup and clears its direction, even though the last
    // finger is still held on it.
    stick->enabled(false);
    EXPECT_EQ(OnScreenJoystick::Find("Movement"), nullptr);
    EXPECT_EQ(stick->Direction(), Vector2{});
}

}  // namespace
