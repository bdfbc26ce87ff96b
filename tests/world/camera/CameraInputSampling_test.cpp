/*
 * Feeds simulated touches, mouse buttons, keys and axes to the camera samplers and checks what
 * reaches the cameras. Input set through InputSimulator is seen in the next stepped frame; the
 * sampler then fills its record and the camera on the same object acts on it, so tests alternate
 * one input change with one or more frames. Free-form sampling gets the most cases, followed by
 * lock-on, shoulder, hit sorting and the cursor helper. Platform, input axes and cursor state are
 * global, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/EngineFixture.h"
#include "world/camera/CameraHelpers.h"
#include "world/camera/CameraInputSampling_FreeForm.h"
#include "world/camera/CameraInputSampling_LockOn.h"
#include "world/camera/CameraInputSampling_Shoulder.h"

namespace {

class FreeFormTest : public EngineTest {
protected:
    void TearDown() override {
        // The flag is static and outlives the test; left true, it would make the next Hide do
        // nothing.
        MouseCursorHelper::locked = false;
        EngineTest::TearDown();
    }
    // The orbit camera and its sampler, started by one frame.
    CameraInputSampling_FreeForm* MakeSampler(int mode = 0) {
        GameObject* rig = GameObject::Create("Camera");
        // Camera and sampler share one object, and the frame stepped below lets both start before
        // a test sends input. The mode is set before that frame.
        orbit = rig->AddComponent<OrbitCamera>();
        sampler = rig->AddComponent<CameraInputSampling_FreeForm>();
        sampler->cameraMode = mode;
        StepFrames(1);
        return sampler;
    }
    // A HUD button covering the screen's centre.
    void MakeHud() {
        uitest::MakeEventSystem();
        Canvas* canvas = uitest::MakeCanvas();
        uitest::MakeButton("Button", canvas->transform(), {300, 300});
    }
    const FreeLookInputRecord& Record() const { return sampler->inputFreeForm; }
    // In mode 0 the sampler logs "update0" in a frame where a HUD touch blocks it, so the number
    // of lines is the number of blocked frames.
    int Update0Lines() const {
        auto lines = Debug::CapturedText(LogType::Log);
        return static_cast<int>(std::count(lines.begin(), lines.end(), "update0"));
    }
    OrbitCamera* orbit = nullptr;
    CameraInputSampling_FreeForm* sampler = nullptr;
};

TEST_F(FreeFormTest, DragsAreScaledToTheScreenWhateverTheResolution) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        Screen::SetResolution(w, h);
        MakeSampler();
        // A quarter of the width and a tenth of the height in each of four frames: a drag
        // across the whole width turns into 400.
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        // The drag starts at x 0 and a quarter of the height, so four steps end at the full width
        // and 0.65 of the height. At 1920 x 1080 a step is 480 by 108 pixels: 480 / 1920 * 400 =
        // 100 and 108 / 1080 * 400 = 40. At 1280 x 720 the step is 320 by 72 pixels and gives the
        // same result.
        InputSimulator::TouchBegin(0, {0, fh / 4});
        StepFrames(1);
        Vector2 total;
        for (int i = 1; i <= 4; ++i) {
            InputSimulator::TouchMove(0, {fw / 4 * i, fh / 4 + fh / 10 * i});
            StepFrames(1);
            EXPECT_NEAR(Record().cameraInput.x, 100.0f, 1e-3f);
            EXPECT_NEAR(Record().cameraInput.y, 40.0f, 1e-3f);
            EXPECT_TRUE(Record().HasInput());
            total += Record().cameraInput;
        }
        EXPECT_NEAR(total.x, 400.0f, 1e-2f);
        EXPECT_GT(orbit->yaw(), 0.0f);  // the camera turned
        InputSimulator::TouchEnd(0);
        // Rebuilds the engine inside the test so the next resolution starts with no old rig. The
        // last round ends with SetUp as well, because the test's own TearDown still follows and
        // needs a running engine.
        EngineTest::TearDown();
        EngineTest::SetUp();
    }
}

TEST_F(FreeFormTest, WithoutMotionOrInputThereIsNoCameraInput) {
    MakeSampler();
    StepFrames(2);
    EXPECT_EQ(Record().cameraInput, Vector2());
    EXPECT_FALSE(Record().freeLook);
    EXPECT_FALSE(Record().HasInput());

    // The two flags differ here: freeLook tells that a finger is down, HasInput that there is
    // something to apply.
    InputSimulator::TouchBegin(0, {500, 500});  // a finger held still
    StepFrames(3);
    EXPECT_EQ(Record().cameraInput, Vector2());
    EXPECT_TRUE(Record().freeLook);  // held, but not moving
    EXPECT_FALSE(Record().HasInput());
}

TEST_F(FreeFormTest, ATouchBegunOnTheHudBlocksTheCameraInModeZeroUntilReleased) {
    MakeHud();
    MakeSampler(0);
    const Vector2 centre{960, 540};
    InputSimulator::TouchBegin(0, centre);
    StepFrames(1);
    EXPECT_TRUE(sampler->waitForRelease);
    EXPECT_EQ(sampler->mouseButtonId, 0);
    // Dragged off the button onto open screen: still blocked, the camera's record cleared.
    for (int i = 1; i <= 3; ++i) {
        InputSimulator::TouchMove(0, centre + Vector2{300.0f * i, 0});
        StepFrames(1);
        EXPECT_FALSE(orbit->GetInput().freeLook);
    }
    EXPECT_EQ(orbit->yaw(), 0.0f);
    // One frame for the touch itself and three for the drag.
    EXPECT_EQ(Update0Lines(), 4);  // once a blocked frame

    InputSimulator::TouchEnd(0);
    StepFrames(2);
    EXPECT_FALSE(sampler->waitForRelease);
    // The block belongs to the touch that began on the HUD. After its release, a touch that begins
    // elsewhere works at once, its first frame only setting the point from which motion is
    // measured.
    InputSimulator::TouchBegin(1, {100, 100});  // a new touch on open screen turns it
    StepFrames(1);
    InputSimulator::TouchMove(1, {300, 100});
    StepFrames(1);
    EXPECT_GT(Record().cameraInput.x, 0.0f);
    EXPECT_GT(orbit->yaw(), 0.0f);
}

TEST_F(FreeFormTest, InModeOneTheHudTouchIsIgnoredButDoesNotBlock) {
    MakeHud();
    MakeSampler(1);
    InputSimulator::TouchBegin(0, {960, 540});
    StepFrames(1);
    InputSimulator::TouchMove(0, {1500, 540});
    StepFrames(1);
    EXPECT_EQ(Update0Lines(), 0);
    EXPECT_TRUE(Record().freeLook);              // always in mode 1
    EXPECT_EQ(Record().cameraInput, Vector2());  // the finger began on the HUD

    // Finger 0 is still down on the HUD touch, so this shows that a second finger can steer beside
    // an ignored one. It moves 192 of 1920 pixels, which gives 40.
    InputSimulator::TouchBegin(1, {100, 100});
    StepFrames(1);
    InputSimulator::TouchMove(1, {292, 100});
    StepFrames(1);
    EXPECT_NEAR(Record().cameraInput.x, 192.0f / 1920.0f * 400.0f, 1e-3f);
}

TEST_F(FreeFormTest, RightAxisNamesByPlatformAndTheWarningWhenTheyAreMissing) {
    struct Case {
        DevicePlatform platform;
        const char* x;
        const char* y;
    } cases[] = {
        {DevicePlatform::Android, "Right_3", "Right_4"},
        {DevicePlatform::Linux, "Right_4", "Right_5"},
        {DevicePlatform::Windows, "Right_4", "Right_5"},
        {DevicePlatform::IPhone, "Right_3", "Right_4"},
    };
    for (const Case& c : cases) {
        for (bool registered : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.x << (registered ? " registered" : " missing"));
            // The platform must be set before the sampler's first frame, in which the axis names
            // are chosen.
            Application::SetPlatform(c.platform);
            if (registered)
                for (const char* name : {c.x, c.y}) {
                    InputAxis axis;
                    axis.name = name;
                    axis.type = AxisType::JoystickAxis;
                    Input::AddAxis(axis);
                }
            // MakeSampler is not used here because it steps a frame, and controllerEnabled has to
            // be set before the axis check runs.
            GameObject* rig = GameObject::Create("Camera");
            rig->AddComponent<OrbitCamera>();
            auto* s = rig->AddComponent<CameraInputSampling_FreeForm>();
            s->controllerEnabled = true;
            StepFrames(1);
            EXPECT_EQ(s->rightAxisXName, c.x);
            EXPECT_EQ(s->rightAxisYName, c.y);
            // The sampler turns its own flag off when the axes are missing, so the setting
            // survives only in the registered rounds.
            EXPECT_EQ(s->controllerEnabled, registered);
            const auto warnings = Debug::CapturedText(LogType::Warning);
            EXPECT_EQ(std::count(warnings.begin(), warnings.end(),
                                 "Controller Error - Right axis not set in InputManager. "
                                 "Controller is disabled!"),
                      registered ? 0 : 1);
            EngineTest::TearDown();
            // Axes must not carry over into the next round: Linux registers Right_4 and Right_5,
            // and the Windows round right after it needs the same names to be missing.
            Input::Reset();
            EngineTest::SetUp();
        }
    }
    // The loop ends on IPhone, and the platform setting is global, so later tests would otherwise
    // run on it.
    Application::SetPlatform(DevicePlatform::Android);
}

TEST_F(FreeFormTest, TheForceDirectionFlagIsSampledOnlyWhenTheCameraAsks) {
    MakeSampler(1);
    GameObject* hero = GameObject::Create("Hero");
    orbit->SetTarget(hero->transform());
    InputSimulator::MouseDown(0);
    StepFrames(1);
    EXPECT_FALSE(Record().forceTargetDirection);  // the camera does not allow it

    orbit->forceDirectionAllowed = true;
    StepFrames(1);
    EXPECT_TRUE(Record().forceTargetDirection);
    // Permission and button go away together, yet the record keeps true. The flag is therefore
    // only current while forceDirectionAllowed is set.
    orbit->forceDirectionAllowed = false;
    InputSimulator::MouseUp(0);
    StepFrames(1);
    EXPECT_TRUE(Record().forceTargetDirection);  // not asked: kept from before
}

TEST_F(FreeFormTest, ScrollZoomsMiddleButtonIsRecordedAndTheCursorFollowsTheDrag) {
    MakeSampler(0);
    sampler->lockAndHideMouseCursor = true;
    InputSimulator::Scroll({0, 1});
    InputSimulator::MouseDown(2);
    StepFrames(1);
    EXPECT_NEAR(Record().zoomInput, 0.1f, 1e-6f);  // the default axis: 0.1 a step
    EXPECT_TRUE(Record().middleButton);
    EXPECT_TRUE(Cursor::visible());  // nothing of mouseInput held: shown
    InputSimulator::MouseUp(2);

    // Unlike the middle button above, a touch drag counts as mouseInput, so it hides and locks the
    // cursor until the finger is lifted.
    InputSimulator::TouchBegin(0, {100, 100});
    StepFrames(1);
    InputSimulator::TouchMove(0, {200, 100});
    StepFrames(1);
    EXPECT_FALSE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLock::Locked);
    InputSimulator::TouchEnd(0);
    StepFrames(2);
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLock::None);
}

class LockOnShoulderTest : public EngineTest {};

TEST_F(LockOnShoulderTest, LockOnFlipsAndTheCycleIndexRestartsAfterTheCooldown) {
    GameObject* rig = GameObject::Create("Camera");
    auto* lockOn = rig->AddComponent<LockOnCamera>();
    auto* s = rig->AddComponent<CameraInputSampling_LockOn>();
    // Sets up a second way to lock on beside the right mouse button. The two behave differently:
    // the mouse acts on the press, the named button in each frame it is held.
    s->buttonLockOnInput = {"Fire1"};
    StepFrames(1);
    InputSimulator::MouseDown(1);
    StepFrames(1);
    EXPECT_TRUE(lockOn->GetInput().lockOn);
    StepFrames(1);
    EXPECT_TRUE(lockOn->GetInput().lockOn);  // held: one flip per press
    InputSimulator::MouseUp(1);
    StepFrames(1);
    InputSimulator::MouseDown(1);
    StepFrames(1);
    EXPECT_FALSE(lockOn->GetInput().lockOn);
    InputSimulator::MouseUp(1);

    // A held named button flips it every frame.
    InputSimulator::SetButton("Fire1", true);
    std::vector<bool> flags;
    for (int i = 0; i < 3; ++i) {
        StepFrames(1);
        flags.push_back(lockOn->GetInput().lockOn);
    }
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true}));
    // Without the release, the lock would go on flipping through the waits below. Three flips from
    // false leave it on for the cycling steps.
    InputSimulator::SetButton("Fire1", false);
    StepFrames(1);

    struct Step {
        float wait;  // seconds since the last cycle input
        KeyCode key;
        int index;
    } steps[] = {
        {2.0f, KeyCode::Q, 1},  {0.5f, KeyCode::Q, 2},
        {1.4f, KeyCode::E, 1},  {1.6f, KeyCode::Q, 1},  // more than 1.5 s: back to 0 before adding
        {2.0f, KeyCode::E, -1},
    };
    for (const Step& st : steps) {
        StepUntil(Time::realtimeSinceStartup() + st.wait);
        EXPECT_FALSE(s->cameraInputLockOn.forceCycle);
        InputSimulator::PressKey(st.key);
        StepFrames(1);
        EXPECT_EQ(lockOn->GetInput().cycleIndex, st.index);
        EXPECT_TRUE(s->cameraInputLockOn.forceCycle);  // only in the frame of the input
    }
    StepFrames(1);
    EXPECT_FALSE(s->cameraInputLockOn.forceCycle);
}

TEST_F(LockOnShoulderTest, ShoulderAimsWhileHeldAndLeansOnEachPress) {
    GameObject* rig = GameObject::Create("Camera");
    auto* shoulder = rig->AddComponent<ShoulderCamera>();
    rig->AddComponent<CameraInputSampling_Shoulder>();
    StepFrames(1);
    InputSimulator::MouseDown(1);
    StepFrames(2);
    EXPECT_TRUE(shoulder->isAiming());
    InputSimulator::MouseUp(1);
    StepFrames(1);
    EXPECT_FALSE(shoulder->isAiming());

    InputSimulator::KeyDown(KeyCode::LeftShift);
    StepFrames(3);  // held: flipped once, on the press
    EXPECT_TRUE(shoulder->isLeftSide());
    // The key has to go up first, since only a new press flips the side back.
    InputSimulator::KeyUp(KeyCode::LeftShift);
    InputSimulator::PressKey(KeyCode::LeftShift);
    StepFrames(2);
    EXPECT_FALSE(shoulder->isLeftSide());
}

TEST(SortDistanceTest, OrdersHitsNearestFirst) {
    RaycastHit a, b, c;
    a.distance = 3;
    b.distance = 1;
    c.distance = 3;
    SortDistance sort;
    // Compare gives 1 when the first hit is farther, -1 when it is nearer and 0 for equal
    // distances, here 3 against 1 and 3 against 3.
    EXPECT_EQ(sort.Compare(a, b), 1);
    EXPECT_EQ(sort.Compare(b, a), -1);
    EXPECT_EQ(sort.Compare(a, c), 0);
    std::vector<RaycastHit> hits{a, b};
    // The same object serves std::sort as its less-than test, which must be false for equal
    // distances to be a valid ordering.
    std::sort(hits.begin(), hits.end(), sort);
    EXPECT_EQ(hits.front().distance, 1.0f);
}

TEST(MouseCursorHelperTest, HideShowAndToggleActOnlyOnAChange) {
    // This test has no fixture, so it sets the global cursor and the static flag itself, and
    // restores both at the end.
    Cursor::Reset();
    MouseCursorHelper::locked = false;
    MouseCursorHelper::Hide();
    EXPECT_TRUE(MouseCursorHelper::locked);
    EXPECT_FALSE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLock::Locked);

    // Unlocked by someone else while marked locked: Hide does nothing, Show frees it.
    Cursor::visible(true);
    MouseCursorHelper::Hide();
    EXPECT_TRUE(Cursor::visible());
    // Toggle goes by the flag and not by the real cursor: locked is still true, so it takes the
    // Show path although the cursor is already visible.
    MouseCursorHelper::Toggle();
    EXPECT_FALSE(MouseCursorHelper::locked);
    EXPECT_EQ(Cursor::lockState(), CursorLock::None);
    MouseCursorHelper::Show();  // not locked: nothing
    EXPECT_FALSE(MouseCursorHelper::locked);
    MouseCursorHelper::Toggle();
    EXPECT_TRUE(MouseCursorHelper::locked);
    EXPECT_FALSE(Cursor::visible());
    MouseCursorHelper::locked = false;
    Cursor::Reset();
}

}  // namespace
