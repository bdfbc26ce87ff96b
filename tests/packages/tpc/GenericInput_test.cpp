// Key bindings: which name is read on which device, and names that are empty or unknown.
#include "packages/tpc/GenericInput.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "tests/support/EngineFixture.h"

using namespace tpc;

namespace {

using GenericInputTest = EngineTest;

TEST_F(GenericInputTest, ReadsTheNameOfTheCurrentDevice) {
    GenericInput b{"Space", "JoystickButton0", "Jump"};
    InputSimulator::KeyDown(KeyCode::JoystickButton0);
    StepFrames(1);
    EXPECT_FALSE(b.GetButton());
    GenericInput::inputDevice(InputDevice::Joystick);
    EXPECT_TRUE(b.GetButton());
    // Unknown and empty names read as released, never as an error.
    GenericInput unknown{"NoSuchKey", "", "NoSuchAxis"};
    EXPECT_FALSE(unknown.GetButtonDown());
    GenericInput::inputDevice(InputDevice::Mobile);
    EXPECT_EQ(unknown.GetAxis(), 0.0f);
    b.useInput = false;
    GenericInput::inputDevice(InputDevice::Joystick);
    EXPECT_FALSE(b.GetButton());
    GenericInput::inputDevice(InputDevice::MouseKeyboard);
}

}  // namespace
