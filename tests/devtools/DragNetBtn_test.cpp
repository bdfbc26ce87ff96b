/*
 * Drags and taps a button with simulated input, then checks where it comes to rest and whether its
 * panel opened. Build lays out the scene and keeps the area and the panel in the fixture for the
 * checks. Input points are in screen units while Where gives the offset from the area's centre, so
 * (960, 540) on the screen is (0, 0) there. A test that wants the button to stay calls
 * MakeSetup(true) before Build.
 */
#include "devtools/DragNetBtn.h"

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/devtools/DevtoolsFixture.h"

namespace devtools_test {
namespace {

// A full-screen overlay canvas (1920 x 1080) whose drag area fills it, with a 100 x 100 button
// at the centre.
class DragNetBtnTest : public DevtoolsTest {
protected:
    DragNetBtn* Build() {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        RectTransform* canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Canvas>();
        area = RectTransform::Create("Area", canvas->transform());
        area->anchorMin({0, 0});
        area->anchorMax({1, 1});
        area->sizeDelta({0, 0});
        panel = GameObject::Create("DebugPanel");
        panel->SetActive(false);
        RectTransform* button = RectTransform::Create("OpenButton", area->transform());
        button->sizeDelta({100, 100});
        button->gameObject()->AddComponent<Image>();
        // Inactive until dragArea and debugPanel are set, so the component does not start without
        // them.
        button->gameObject()->SetActive(false);
        DragNetBtn* drag = button->gameObject()->AddComponent<DragNetBtn>();
        drag->dragArea = area;
        drag->debugPanel = panel;
        button->gameObject()->SetActive(true);
        return drag;
    }
    Vector3 Where(DragNetBtn* b) const { return b->rectTransform->localPosition(); }

    RectTransform* area = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(DragNetBtnTest, ADragMovesTheButtonSnapsItToTheTopAndOpensNothing) {
    MakeSetup(true);
    DragNetBtn* button = Build();
    StepFrames(1);
    InputSimulator::DragAt({960, 540}, {300, -200}, 0.3f);
    // Five frames fall inside the 0.3 s drag; the 30 that follow run past its end.
    StepFrames(5);
    EXPECT_TRUE(button->isDrag);
    StepFrames(30);  // lifted
    EXPECT_FALSE(button->isDrag);
    // The sideways move of 300 is kept, while the 200 downwards is undone by the snap.
    EXPECT_FLOAT_EQ(Where(button).x, 300.0f);
    EXPECT_FLOAT_EQ(Where(button).y, 490.0f);  // 1080 / 2 - 100 / 2
    EXPECT_FALSE(panel->activeSelf());

    // Far past the right edge: held inside, then on the top edge again.
    InputSimulator::DragAt({1260, 1030}, {2000, -600}, 0.2f);
    StepFrames(30);
    // 1920 / 2 - 100 / 2, although the pointer went on to 1260 + 2000 = 3260.
    EXPECT_FLOAT_EQ(Where(button).x, 910.0f);
    EXPECT_FLOAT_EQ(Where(button).y, 490.0f);
    EXPECT_FALSE(panel->activeSelf());

    // A plain tap opens the panel.
    InputSimulator::TapAt({1870, 1030});
    // The tap hit the button where the last drag left it: 960 + 910 and 540 + 490.
    StepFrames(3);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(DragNetBtnTest, RemovedOutsideDebugBuilds) {
    // Held by Ref, which can still be asked about the component after its removal.
    Ref<DragNetBtn> button = Build();
    StepFrames(1);
    EXPECT_FALSE(button.alive());
}

}  // namespace
}  // namespace devtools_test
