/*
 * Runs the whole path from a finger drag to an input axis. A simulated drag moves the on-screen
 * stick, the stick and the bridge component work through named axes in a shared registry, and the
 * test reads the result both from the axis object and through Input.
 */
#include "hero/vJoyStick.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/joystick/OnScreenJoystick.h"
#include "packages/joystick/VirtualAxis.h"
#include "tests/support/EngineFixture.h"

namespace {

class JoyStickTest : public EngineTest {
protected:
    void TearDown() override {
        // The registry is static, so axes left in it would be found by the next test.
        VirtualAxisRegistry::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(JoyStickTest, TheStickDrivesSharedAxesAndReadsZeroAfterRelease) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>();
    RectTransform* pad = RectTransform::Create("Stick", canvas->transform());
    pad->sizeDelta({200, 200});
    pad->gameObject()->AddComponent<Image>();
    pad->gameObject()->AddComponent<OnScreenJoystick>();
    // Another component registered "Horizontal" first: the bridge shares it.
    auto shared = VirtualAxisRegistry::GetOrCreateAxis("Horizontal");
    auto* bridge = GameObject::Create("Bridge")->AddComponent<vJoyStick>();
    StepFrames(1);
    // Compares the axis objects themselves: the bridge must take the registered one, or other
    // holders of "Horizontal" would miss its values.
    EXPECT_EQ(bridge->horizontalVirtualAxis, shared);
    ASSERT_TRUE(VirtualAxisRegistry::AxisExists("Vertical"));

    ASSERT_TRUE(InputSimulator::Drag("Canvas/Stick", {100, 0}, 0.2f));
    // The reading changes while the drag is in progress, so the peak over 12 frames is kept
    // instead of trusting one particular frame.
    float most = 0.0f;
    for (int i = 0; i < 12; ++i) {
        StepFrames(1);
        most = std::max(most, Input::GetAxis("Horizontal"));
    }
    EXPECT_GT(most, 0.5f);
    // The release is part of the drag, so the zero check has to wait until the simulator is
    // finished.
    ASSERT_TRUE(StepUntilTrue([] { return !InputSimulator::Busy(); }, 30));
    StepFrames(1);
    EXPECT_FLOAT_EQ(shared->GetValue(), 0.0f);  // released: 0 the next frame
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

}  // namespace
