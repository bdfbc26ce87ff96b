// The read side of input over frames: key edges, touch phases, the mouse that touches drive,
// the axis and button registry, axis sources and the errors of unknown names.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/input/InputSimulator.h"
#include "tests/support/EngineFixture.h"

namespace {

class InputTest : public EngineTest {};

TEST_F(InputTest, AKeyPressIsDownInOneFrameHeldUntilReleasedAndUpInOneFrame) {
    InputSimulator::KeyDown(KeyCode::Space);
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey("space"));
    StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    InputSimulator::KeyUp(KeyCode::Space);
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyUp("Space"));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    StepFrames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));

    // A press and a release given together span two frames, so no reader misses the press.
    InputSimulator::PressKey(KeyCode::LeftShift);
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown("left shift"));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::LeftShift));
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
}

TEST_F(InputTest, TouchPhasesRunBeganMovedStationaryEndedAndTheTouchIsGoneAfter) {
    InputSimulator::TouchBegin(3, {100, 200});
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    InputSimulator::TouchMove(3, {110, 190});
    InputSimulator::TouchMove(3, {130, 180});  // moves of one frame add up
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -20));
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
    InputSimulator::TouchEnd(3, {140, 180});
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
    EXPECT_EQ(Input::GetTouch(0).rawPosition, Vector2(100, 200));
    StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    EXPECT_TRUE(LoggedError("out of range"));
}

TEST_F(InputTest, TouchesDriveMouseButtonZeroAndThePointerPosition) {
    InputSimulator::TouchBegin(0, {50, 60});
    InputSimulator::TouchBegin(1, {500, 600});
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
    InputSimulator::TouchEnd(0);
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the second finger still touches";
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    InputSimulator::TouchEnd(1);
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::mousePresent()) << "touches are no mouse";
}

TEST_F(InputTest, UnknownAxisButtonAndKeyNamesRaiseAnErrorTheCallerCanCatch) {
    EXPECT_THROW(Input::GetAxis("Right_4"), InputNameError);
    EXPECT_THROW(Input::GetButtonDown("Right_4"), InputNameError);
    EXPECT_THROW(Input::GetKey("no such key"), InputNameError);
    try {
        Input::GetAxisRaw("Right_4");
        FAIL();
    } catch (const InputNameError& e) {
        EXPECT_NE(std::string(e.what()).find("Right_4"), std::string::npos);
    }
    EXPECT_FALSE(InputSimulator::SetAxis("Right_4", 1.0f));
    EXPECT_TRUE(LoggedError("Right_4"));

    InputAxis stick;
    stick.name = "Right_4";
    stick.type = AxisType::JoystickAxis;
    stick.axis = 4;
    Input::AddAxis(stick);
    EXPECT_EQ(Input::GetAxis("Right_4"), 0.0f);
    EXPECT_TRUE(InputSimulator::SetAxis("Right_4", -0.5f));
    EXPECT_EQ(Input::GetAxis("Right_4"), -0.5f);
}

TEST_F(InputTest, AxesAndButtonsReadKeysPointerMovementAndInjectedStates) {
    InputSimulator::KeyDown(KeyCode::D);
    StepFrames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    InputSimulator::KeyDown(KeyCode::LeftArrow);
    StepFrames(1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "both directions cancel";

    InputSimulator::MouseMove({100, 100});
    StepFrames(1);
    InputSimulator::MouseMove({130, 80});
    InputSimulator::Scroll({0, 2});
    StepFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    StepFrames(1);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero);

    InputSimulator::MouseDown(0);
    StepFrames(1);
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_TRUE(InputSimulator::SetButton("Jump", true));
    EXPECT_FALSE(Input::GetButton("Jump")) << "injected states wait for the next frame";
    StepFrames(1);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    StepFrames(1);
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    InputSimulator::SetButton("Jump", false);
    StepFrames(1);
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
}

TEST_F(InputTest, AxisSourcesMakeANameKnownAndTheLargestMagnitudeWins) {
    float stick = 0.25f;
    int id = Input::AddAxisSource("StickX", [&] { return stick; });
    ASSERT_NE(id, 0);
    EXPECT_TRUE(Input::HasAxis("StickX"));
    EXPECT_FLOAT_EQ(Input::GetAxis("StickX"), 0.25f);
    EXPECT_FALSE(Input::GetButton("StickX")) << "a source-only name is known to buttons too";

    // Beside the key entry and an injected value of the same name.
    int other = Input::AddAxisSource("Horizontal", [&] { return stick; });
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.25f);
    InputSimulator::KeyDown(KeyCode::LeftArrow);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    InputSimulator::KeyUp(KeyCode::LeftArrow);
    EXPECT_TRUE(InputSimulator::SetAxis("Horizontal", -0.5f));
    StepFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    stick = 0.75f;
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.75f);
    stick = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f) << "a non-finite answer counts as 0";
    Input::RemoveAxisSource(other);

    // Kept across a reset; gone once removed.
    stick = 0.25f;
    Input::Reset();
    EXPECT_FLOAT_EQ(Input::GetAxis("StickX"), 0.25f);
    Input::RemoveAxisSource(id);
    EXPECT_FALSE(Input::HasAxis("StickX"));
    EXPECT_THROW(Input::GetAxis("StickX"), InputNameError);

    EXPECT_EQ(Input::AddAxisSource("", [] { return 1.0f; }), 0);
    EXPECT_EQ(Input::AddAxisSource("StickY", nullptr), 0);
    EXPECT_TRUE(LoggedError("a source needs an axis name"));
}

// An unknown name asked in a frame update is logged by the engine; the frame goes on with the
// next component and later frames run as before.
class AsksUnknownAxis : public ScriptComponent {
public:
    int updates = 0;
    void Update() override {
        ++updates;
        Input::GetAxis("Right_4");
    }
};
class CountsFrames : public ScriptComponent {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

TEST_F(InputTest, AnUnknownAxisInAnUpdateIsLoggedAndDoesNotLeaveTheFrame) {
    auto* asker = GameObject::Create("Asker")->AddComponent<AsksUnknownAxis>();
    auto* counter = GameObject::Create("Counter")->AddComponent<CountsFrames>();
    StepFrames(3);
    EXPECT_EQ(asker->updates, 3);
    EXPECT_EQ(counter->updates, 3);
    EXPECT_TRUE(LoggedError("Exception in AsksUnknownAxis.Update of 'Asker'"));
    EXPECT_TRUE(LoggedError("Input axis \"Right_4\" is not set up"));
}

TEST(KeyCodes, BothNameFormsResolve) {
    EXPECT_EQ(KeyCodes::FromName("LeftControl"), KeyCode::LeftControl);
    EXPECT_EQ(KeyCodes::FromName("left ctrl"), KeyCode::LeftControl);
    EXPECT_EQ(KeyCodes::FromName("Alpha3"), KeyCode::Alpha3);
    EXPECT_EQ(KeyCodes::FromName("3"), KeyCode::Alpha3);
    EXPECT_EQ(KeyCodes::FromName("joystick button 7"),
              static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + 7));
    EXPECT_EQ(KeyCodes::FromName("Q"), KeyCode::Q);
    EXPECT_EQ(KeyCodes::FromName("RightStickClick"), std::nullopt);
    EXPECT_EQ(KeyCodes::Name(KeyCode::Mouse2), "Mouse2");
}

}  // namespace
