// Scroll views: clamped content never leaves the viewport, elastic content is put back when
// the drag ends, the wheel scrolls, and a subclass can refuse the start of a drag.
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/EngineFixture.h"

using namespace uitest;

namespace {

// A scroll view whose dragging can be switched off, as a game's subclass does.
class GatedScrollRect : public ScrollRect {
public:
    bool useDrag = true;
    void OnBeginDrag(PointerEventData& eventData) override {
        if (useDrag) ScrollRect::OnBeginDrag(eventData);
    }
};

class ScrollRectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeEventSystem();
        Canvas* canvas = MakeCanvas();
        Image* view = MakeImage("View", canvas->transform(), {600, 400});
        scroll = view->gameObject()->AddComponent<GatedScrollRect>();
        content = MakeRect("Content", view->transform(), {600, 1200});
        scroll->content(content);
        scroll->horizontal(false);
    }
    void Drag(Vector2 delta) {
        ASSERT_TRUE(InputSimulator::Drag("Canvas/View", delta, 0.1f));
        ASSERT_TRUE(StepUntilTrue([] { return !InputSimulator::Busy(); }, 60));
    }
    GatedScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdgesAndMovesOnlyAlongEnabledAxes) {
    scroll->movementType(ScrollRect::MovementType::Clamped);
    // Up and sideways over six frames; the drag starts where the first step (a sixth of the
    // way) carried the pointer past the threshold.
    Drag({150, 250});
    EXPECT_EQ(content->anchoredPosition().x, 0.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 250.0f * 5 / 6, 0.01f);
    Drag({0, 900});
    EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 0.01f) << "its bottom edge reached";
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollRectTest, ElasticContentReturnsInsideWhenTheDragEnds) {
    scroll->movementType(ScrollRect::MovementType::Elastic);
    Drag({0, -500});
    EXPECT_NEAR(content->anchoredPosition().y, -400.0f, 0.01f);
}

TEST_F(ScrollRectTest, TheWheelScrollsAndASubclassCanRefuseDrags) {
    scroll->movementType(ScrollRect::MovementType::Clamped);
    scroll->scrollSensitivity(30);
    InputSimulator::MouseMove({960, 540});
    InputSimulator::Scroll({0, -2});  // wheel down: the content moves up
    StepFrames(2);
    EXPECT_NEAR(content->anchoredPosition().y, 60.0f, 0.01f);

    scroll->useDrag = false;
    Drag({0, 200});
    EXPECT_NEAR(content->anchoredPosition().y, 60.0f, 0.01f);
}

}  // namespace
