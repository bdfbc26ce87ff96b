// Virtual axes: shared by name, read by the input layer as named axes, fed every frame by the
// on-screen stick through a bridge component like the hero's.
#include "packages/joystick/VirtualAxis.h"

#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "packages/joystick/OnScreenJoystick.h"
#include "tests/packages/PackagesTestKit.h"
#include "tests/support/EngineFixture.h"

namespace {

// Writes the stick's values into two axes every frame.
class StickToAxes : public ScriptComponent {
public:
    std::string horizontalAxisName = "Horizontal", verticalAxisName = "Vertical";
    std::string joystickName = "Movement";
    void Start() override {
        horizontal = VirtualAxisRegistry::GetOrCreateAxis(horizontalAxisName);
        vertical = VirtualAxisRegistry::GetOrCreateAxis(verticalAxisName);
    }
    void Update() override {
        OnScreenJoystick* stick = OnScreenJoystick::Find(joystickName);
        horizontal->Update(stick ? stick->Horizontal() : 0.0f);
        vertical->Update(stick ? stick->Vertical() : 0.0f);
    }
    std::shared_ptr<VirtualAxis> horizontal, vertical;
};

class VirtualAxisTest : public EngineTest {
protected:
    void TearDown() override {
        VirtualAxisRegistry::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(VirtualAxisTest, StickFeedsTheNamedAxesTheInputLayerReads) {
    Transform* hud = pkgtest::MakeHud();
    Image* pad = pkgtest::MakeImage("Stick", hud, {200, 200}, {-600, -300});
    pad->gameObject()->AddComponent<OnScreenJoystick>();
    GameObject::Create("Hero")->AddComponent<StickToAxes>();
    StepFrames(1);
    ASSERT_TRUE(VirtualAxisRegistry::AxisExists("Horizontal"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);

    const Vector2 stick{360, 240};
    int finger = InputSimulator::HoldAt(stick + Vector2{-50, 60});
    StepFrames(1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.5f, 1e-4f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.6f, 1e-4f);
    EXPECT_NEAR(VirtualAxisRegistry::GetAxisValue("Vertical"), 0.6f, 1e-4f);

    // With the stick released the axes read 0 the next frame.
    InputSimulator::ReleaseFinger(finger);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(VirtualAxisTest, KeysAndTheAxisShareAName) {
    auto axis = VirtualAxisRegistry::GetOrCreateAxis("Horizontal");
    ASSERT_NE(axis, nullptr);
    axis->Update(0.3f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.3f);
    InputSimulator::KeyDown(KeyCode::LeftArrow);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f) << "the larger magnitude wins";
    InputSimulator::KeyUp(KeyCode::LeftArrow);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.3f);

    // Removing the axis leaves the input layer's own entry in place.
    VirtualAxisRegistry::UnregisterVirtualAxis("Horizontal");
    EXPECT_TRUE(Input::HasAxis("Horizontal"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

// A value the runner injects and the value a stick writes both reach the same name; neither
// overwrites the other, the larger magnitude is read.
TEST_F(VirtualAxisTest, InjectedValuesAndTheStickWorkSideBySide) {
    auto axis = VirtualAxisRegistry::GetOrCreateAxis("Horizontal");
    ASSERT_NE(axis, nullptr);
    EXPECT_TRUE(InputSimulator::SetAxis("Horizontal", -0.8f));
    axis->Update(0.2f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.8f) << "the stick kept the injected value";
    axis->Update(0.9f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.9f);
    axis->Update(0.2f);
    InputSimulator::SetAxis("Horizontal", 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.2f);

    // A name only the stick feeds takes injected values too, and withdrawing the stick leaves
    // them alone.
    auto stickY = VirtualAxisRegistry::GetOrCreateAxis("StickY");
    stickY->Update(0.1f);
    EXPECT_TRUE(InputSimulator::SetAxis("StickY", 0.6f));
    EXPECT_FLOAT_EQ(Input::GetAxis("StickY"), 0.6f);
    InputSimulator::SetAxis("Horizontal", -0.4f);
    VirtualAxisRegistry::UnregisterVirtualAxis("Horizontal");
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.4f);
}

TEST_F(VirtualAxisTest, NewNamesAreSharedAndWithdrawnWithTheAxis) {
    EXPECT_FALSE(Input::HasAxis("StickX"));
    auto first = VirtualAxisRegistry::GetOrCreateAxis("StickX");
    auto second = VirtualAxisRegistry::GetOrCreateAxis("StickX");
    EXPECT_EQ(first, second) << "a registered name is shared, not duplicated";
    EXPECT_TRUE(Input::HasAxis("StickX"));
    EXPECT_TRUE(VirtualAxisRegistry::SetAxisValue("StickX", -0.75f));
    EXPECT_FLOAT_EQ(Input::GetAxis("StickX"), -0.75f);
    EXPECT_FLOAT_EQ(second->GetValue(), -0.75f);

    EXPECT_FALSE(VirtualAxisRegistry::RegisterVirtualAxis(std::make_shared<VirtualAxis>("StickX")));
    EXPECT_TRUE(LoggedError("already a virtual axis named \"StickX\""));
    EXPECT_FALSE(VirtualAxisRegistry::RegisterVirtualAxis(std::make_shared<VirtualAxis>("")));
    EXPECT_FALSE(VirtualAxisRegistry::SetAxisValue("Nope", 1.0f));

    VirtualAxisRegistry::UnregisterVirtualAxis("StickX");
    EXPECT_FALSE(VirtualAxisRegistry::AxisExists("StickX"));
    EXPECT_FALSE(Input::HasAxis("StickX"));
    EXPECT_FALSE(first->registered());
}

}  // namespace
