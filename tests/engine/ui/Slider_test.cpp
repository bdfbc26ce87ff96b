// Sliders: the value kept in range (whole numbers when asked), reported only on change, and
// set from where the pointer presses and drags along the bar.
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/EngineFixture.h"

using namespace uitest;

namespace {

class SliderTest : public EngineTest {};

// Setting 12 is clamped to 10 and reported; 10 again is no change; -3 becomes 0; 2.6 rounds to 3.
// The silent 7 is stored but leaves no entry, and half of the range 0 to 10 gives the final 5.
TEST_F(SliderTest, TheValueStaysInRangeAndIsReportedOnlyWhenItChanges) {
    Slider* s = MakeRect("S", nullptr, {100, 20})->gameObject()->AddComponent<Slider>();
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s->minValue(0);
    s->maxValue(10);
    s->value(12);
    s->value(10);
    s->value(-3);
    s->wholeNumbers(true);
    s->value(2.6f);
    s->SetValueWithoutNotify(7);
    s->normalizedValue(0.5f);
    EXPECT_EQ(seen, (std::vector<float>{10, 0, 3, 5}));
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.5f);
}

TEST_F(SliderTest, APressAndADragSetTheValueFromThePointer) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas();
    Slider* s =
        MakeImage("Volume", canvas->transform(), {400, 40})->gameObject()->AddComponent<Slider>();
    // Starting at the value the centre stands for, the press itself changes nothing, and what
    // follows comes from the drag: 100 of the bar's 400 pixels add 0.25.
    s->value(0.5f);
    ASSERT_TRUE(InputSimulator::Drag("Canvas/Volume", {100, 0}, 0.1f));
    StepFrames(1);
    EXPECT_FLOAT_EQ(s->value(), 0.5f) << "the press lands on the centre";
    ASSERT_TRUE(StepUntilTrue([] { return !InputSimulator::Busy(); }, 60));
    EXPECT_FLOAT_EQ(s->value(), 0.75f);

    // Reversed, the left end is the maximum, so a drag to the left raises the value.
    s->direction(Slider::Direction::RightToLeft);
    ASSERT_TRUE(InputSimulator::Drag("Canvas/Volume", {-1000, 0}, 0.05f));
    ASSERT_TRUE(StepUntilTrue([] { return !InputSimulator::Busy(); }, 60));
    EXPECT_FLOAT_EQ(s->value(), 1.0f) << "dragged past the end, clamped";
}

}  // namespace
