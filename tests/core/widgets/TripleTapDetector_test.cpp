// The corner triple tap: three quick taps fire once, a fourth starts again, a long gap
// restarts the count, taps outside the corner or by a second finger are ignored.
#include "core/widgets/TripleTapDetector.h"
#include "engine/input/InputSimulator.h"
#include "engine/system/Screen.h"
#include "tests/support/EngineFixture.h"

namespace {

using VQ_Library::Common::TripleTapDetector;

class TripleTapDetectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1000, 2000);
        detector = GameObject::Create("Taps")->AddComponent<TripleTapDetector>();
        detector->onTripleTap.AddListener([this] { ++fired; });
        StepFrames(1);
    }
    // A tap, then game time passes until `gap` seconds after the tap began.
    void TapThenWait(Vector2 at, float gap) {
        InputSimulator::TapAt(at);
        StepFrames(1);
        const float began = Time::time();
        StepUntilTrue([&] { return Time::time() - began >= gap - kFrame / 2; });
    }

    TripleTapDetector* detector = nullptr;
    int fired = 0;
    const Vector2 corner{950, 1950};
};

TEST_F(TripleTapDetectorTest, ThreeQuickTapsFireOnceAndAFourthStartsANewCount) {
    TapThenWait(corner, 0.4f);
    TapThenWait(corner, 0.4f);
    EXPECT_EQ(fired, 0);
    TapThenWait(corner, 0.4f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(detector->tapCount, 0);
    TapThenWait(corner, 0.4f);
    EXPECT_EQ(detector->tapCount, 1);
    EXPECT_EQ(fired, 1);
}

TEST_F(TripleTapDetectorTest, AGapAboveTheThresholdRestartsTheCountAtOne) {
    TapThenWait(corner, 0.4f);
    TapThenWait(corner, 0.6f);
    EXPECT_EQ(detector->tapCount, 2);
    TapThenWait(corner, 0.4f);  // 0.6 s after the one before
    EXPECT_EQ(detector->tapCount, 1);
    TapThenWait(corner, 0.4f);
    EXPECT_EQ(fired, 0);
    TapThenWait(corner, 0.4f);
    EXPECT_EQ(fired, 1);
}

TEST_F(TripleTapDetectorTest, TapsOutsideTheCornerAreIgnored) {
    for (Vector2 at :
         {Vector2(950, 1000), Vector2(500, 1950), Vector2(800, 1950), Vector2(950, 1600)}) {
        TapThenWait(at, 0.1f);
    }
    EXPECT_EQ(detector->tapCount, 0);
    // A second finger beginning in the corner while the first is held is not a tap either.
    int held = InputSimulator::HoldAt({10, 10});
    StepFrames(1);
    for (int i = 0; i < 3; ++i) TapThenWait(corner, 0.1f);
    InputSimulator::ReleaseFinger(held);
    EXPECT_EQ(fired, 0);
}

}  // namespace
