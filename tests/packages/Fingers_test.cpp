// Touch fingers and the finger filter: fingers that went down on the HUD are left out, even
// when they later move off it; the others give their movement as the screen delta.
#include "packages/gestures/Fingers.h"

#include "engine/input/InputSimulator.h"
#include "tests/packages/PackagesTestKit.h"
#include "tests/support/EngineFixture.h"

namespace {

class FingersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Transform* hud = pkgtest::MakeHud();
        // A HUD button around the screen point (1760, 180).
        pkgtest::MakeImage("Attack", hud, {200, 200}, {800, -360});
        StepFrames(1);
    }
    static constexpr Vector2 kButton{1760, 180};
    FingerFilter use;  // default: ignore fingers that started over the UI
};

TEST_F(FingersTest, FilterIgnoresFingersThatStartedOverTheUi) {
    int onHud = InputSimulator::HoldAt(kButton);
    int onWorld = InputSimulator::HoldAt({800, 500});
    StepFrames(1);
    ASSERT_EQ(Fingers::GetFingers().size(), 2u);
    std::vector<Finger> used = use.GetFingers();
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].index, onWorld);
    EXPECT_TRUE(used[0].down);
    EXPECT_FALSE(used[0].startedOverGui);

    // Both move; only the world finger's movement counts, also once the HUD finger has left
    // the button.
    InputSimulator::TouchMove(onHud, kButton + Vector2{-600, 0});
    InputSimulator::TouchMove(onWorld, {830, 480});
    StepFrames(1);
    EXPECT_EQ(use.GetScreenDelta(), (Vector2{30, -20}));
    FingerFilter all(false);
    EXPECT_EQ(all.GetScreenDelta(), (Vector2{(-600 + 30) / 2.0f, -10}));

    // Still: no delta.
    StepFrames(1);
    EXPECT_LT(use.GetScreenDelta().sqrMagnitude(), 1e-10f);
}

TEST_F(FingersTest, FingerIsReportedInTheFrameItLiftsThenGone) {
    int f = InputSimulator::HoldAt({500, 500});
    StepFrames(1);
    InputSimulator::TouchEnd(f, {540, 500});
    StepFrames(1);
    std::vector<Finger> now = use.GetFingers();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_TRUE(now[0].up);
    EXPECT_EQ(now[0].ScreenDelta(), (Vector2{40, 0}));
    EXPECT_EQ(now[0].startScreenPosition, (Vector2{500, 500}));
    StepFrames(1);
    EXPECT_TRUE(use.GetFingers().empty());
    EXPECT_EQ(use.GetScreenDelta(), Vector2{});
}

}  // namespace
