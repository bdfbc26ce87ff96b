// Injected gestures: a drag's path over real time, taps spanning two frames, fingers, paths
// to UI objects and the warnings a runner needs.
#include "engine/input/InputSimulator.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/EngineFixture.h"

using namespace uitest;

namespace {

class InputSimulatorTest : public EngineTest {};

TEST_F(InputSimulatorTest, ADragMovesOnAStraightLineOverRealTimeAndLiftsAtTheEnd) {
    Time::timeScale(0.0f);  // real time drives it, not game time
    // The second argument is the distance to travel, not the end point: (100, 100) plus (300,
    // -150) ends at (400, -50).
    int finger = InputSimulator::DragAt({100, 100}, {300, -150}, 0.1f);
    EXPECT_TRUE(InputSimulator::Busy());
    std::vector<Touch> seen;
    // The limit of 10 frames makes a drag that never ends fail on the count below instead of
    // hanging the test.
    for (int i = 0; i < 10 && InputSimulator::Busy(); ++i) {
        StepFrames(1, 0.025f);
        if (Input::touchCount() > 0) seen.push_back(Input::GetTouch(0));
    }
    // One frame puts the finger down at the start, then 0.1 s in steps of 0.025 s gives four more
    // touches.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[0].fingerId, finger);
    EXPECT_EQ(seen[0].position, Vector2(100, 100));
    EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
    // A quarter of the way adds (75, -37.5) to the start; three quarters, two frames later, gives
    // (325, -12.5).
    EXPECT_EQ(seen[1].position, Vector2(175, 62.5f));
    EXPECT_EQ(seen[3].position, Vector2(325, -12.5f));
    EXPECT_EQ(seen[4].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[4].position, Vector2(400, -50));
    // The lift shares its frame with the last quarter step, so the ended touch still carries a
    // movement.
    EXPECT_EQ(seen[4].deltaPosition, Vector2(75, -37.5f));
    EXPECT_FALSE(InputSimulator::Busy());
}

TEST_F(InputSimulatorTest, GesturesTakeTheLowestFreeFingers) {
    // Fingers are assigned at the call, before any frame runs, so the tap already sees finger 0 as
    // taken.
    EXPECT_EQ(InputSimulator::HoldAt({10, 10}), 0);
    EXPECT_EQ(InputSimulator::TapAt({20, 20}), 1);
    StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 2);
    StepFrames(2);  // the tap is over
    // The finished tap has given finger 1 back while the hold keeps 0, so the drag gets 1 again. A
    // duration of 0 is accepted and is over within the three frames below.
    EXPECT_EQ(InputSimulator::DragAt({30, 30}, {5, 5}, 0.0f), 1);
    // A hold has no duration; finger 0 stays down until it is released here.
    InputSimulator::ReleaseFinger(0);
    StepFrames(3);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(InputSimulator::Busy());
}

TEST_F(InputSimulatorTest, PathsNameTheFirstActiveUiObjectAndFailuresSayWhy) {
    MakeEventSystem();
    // Two root canvases share one name and the first is inactive, so a lookup that stopped at the
    // first match by name would miss the active button.
    Canvas* hidden = MakeCanvas("Canvas");
    MakeButton("Play", hidden->transform(), {100, 100}, {-500, 0});
    hidden->gameObject()->SetActive(false);
    Canvas* shown = MakeCanvas("Canvas");
    Button* play = MakeButton("Play", shown->transform(), {100, 100}, {500, 0});
    GameObject::Create("World")->transform();

    EXPECT_EQ(InputSimulator::Find("Canvas/Play"), play->gameObject());
    EXPECT_EQ(InputSimulator::Find("/Canvas/Play"), play->gameObject());
    EXPECT_EQ(InputSimulator::Find("Play"), nullptr) << "paths start at a scene root";
    // "*" stands for any one name, still from a scene root; the hidden canvas's button is not
    // found.
    Button* next = MakeButton("Next", play->transform(), {50, 50}, {0, 0});
    EXPECT_EQ(InputSimulator::Find("*/Play"), play->gameObject());
    EXPECT_EQ(InputSimulator::Find("Canvas/*/Next"), next->gameObject());
    // The star covers exactly one level: the button named Next lies two levels below its root, so
    // one star is too few.
    EXPECT_EQ(InputSimulator::Find("*/Next"), nullptr);
    // Only direct children match, so the nested button is left out.
    EXPECT_EQ(InputSimulator::FindAll("Canvas/*"), (std::vector<GameObject*>{play->gameObject()}));
    EXPECT_EQ(InputSimulator::FindAll("*").size(), 3u);  // the event system, canvas and world
    EXPECT_EQ(InputSimulator::PathOf(next->gameObject()), "Canvas/Play/Next");
    Vector2 point;
    ASSERT_TRUE(InputSimulator::ScreenPointOf(play->gameObject(), point));
    // The button is 500 to the right of the middle of a 1920 by 1080 screen: 960 + 500 = 1460.
    EXPECT_EQ(point, Vector2(1460, 540));

    std::string error;
    EXPECT_FALSE(InputSimulator::Tap("Canvas/Missing", &error));
    EXPECT_EQ(error, "InputSimulator: no active object at \"Canvas/Missing\"");
    // This object exists and is active but has no place on a canvas, so it gets a different
    // message from a missing path.
    EXPECT_FALSE(InputSimulator::Tap("World", &error));
    EXPECT_EQ(error, "InputSimulator: \"World\" is not a UI object on a canvas");
    EXPECT_FALSE(InputSimulator::PointerUp("Canvas/Play", &error));
    EXPECT_EQ(error, "InputSimulator: no pointer is down on \"Canvas/Play\"");
    // The failure is logged as well, even though the caller asked for the error text.
    EXPECT_TRUE(LoggedError("Canvas/Missing"));
}

TEST_F(InputSimulatorTest, APointerHeldByPathStaysDownUntilReleasedByPath) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas();
    Button* button = MakeButton("Hold", canvas->transform(), {100, 100});
    button->gameObject()->AddComponent<PressRecorder>();
    // The log is compared as a whole below, so it must start empty.
    Log().clear();
    ASSERT_TRUE(InputSimulator::PointerDown("Canvas/Hold"));
    std::string error;
    // A second press on a path already held is refused and sends no event; the log below still has
    // a single down.
    EXPECT_FALSE(InputSimulator::PointerDown("Canvas/Hold", &error));
    StepFrames(30);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(Log(), (std::vector<std::string>{"Hold:down"}));
    ASSERT_TRUE(InputSimulator::PointerUp("Canvas/Hold"));
    StepFrames(1);
    // Releasing over the same object delivers the up first and then the click.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Hold:down", "Hold:up", "Hold:click"}));
}

TEST_F(InputSimulatorTest, ATapOnACoveredObjectLandsOnTheCoverWithAWarning) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas();
    Button* button = MakeButton("Play", canvas->transform(), {100, 100});
    // Added after the button under the same canvas and as large as the screen, the blocker lies on
    // top and takes the hit.
    MakeImage("Blocker", canvas->transform(), {1920, 1080})
        ->gameObject()
        ->AddComponent<ClickRecorder>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Log().clear();
    // The call succeeds although the button never gets the click: true does not mean that the
    // target was reached. Only the warning tells that something else was hit.
    ASSERT_TRUE(InputSimulator::Tap("Canvas/Play"));
    StepFrames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Blocker:click"}));
    EXPECT_TRUE(Debug::CapturedContains(LogType::Warning,
                                        "aimed at \"Canvas/Play\" landed on \"Canvas/Blocker\""));
}

}  // namespace

TEST_F(InputSimulatorTest, ReadsTextsVisibilityAndInteractivityByPath) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas->transform(), {800, 600});
    CanvasGroup* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Button* play = MakeButton("Play", panel->transform(), {200, 80});
    Text* label =
        RectTransform::Create("Label", play->transform())->gameObject()->AddComponent<Text>();
    label->text("Play now");
    InputField* name =
        RectTransform::Create("Name", panel->transform())->gameObject()->AddComponent<InputField>();
    name->text("hero");

    // The button has no text of its own here; the words come from the label below it. The input
    // field gives its own content.
    EXPECT_EQ(InputSimulator::ReadText("Canvas/Panel/Play"), "Play now");
    EXPECT_EQ(InputSimulator::ReadText("Canvas/Panel/Name"), "hero");
    // A missing object gives no value at all, which keeps it distinct from an object whose text is
    // empty.
    EXPECT_EQ(InputSimulator::ReadText("Canvas/Missing"), std::nullopt);
    EXPECT_TRUE(InputSimulator::IsShown("Canvas/Panel/Play"));
    EXPECT_TRUE(InputSimulator::IsInteractable("Canvas/Panel/Play"));
    EXPECT_FALSE(InputSimulator::IsInteractable("Canvas/Panel")) << "no control there";

    group->alpha(0.0f);  // hidden as a show/hide helper hides it, still active
    // The group sits on the panel, yet its alpha decides for the button below it. Being invisible
    // also makes the button count as not interactable.
    EXPECT_FALSE(InputSimulator::IsShown("Canvas/Panel/Play"));
    EXPECT_FALSE(InputSimulator::IsInteractable("Canvas/Panel/Play"));
    group->alpha(1.0f);
    group->interactable(false);
    // Switching off interaction alone leaves the button shown, so the two queries can differ.
    EXPECT_TRUE(InputSimulator::IsShown("Canvas/Panel/Play"));
    EXPECT_FALSE(InputSimulator::IsInteractable("Canvas/Panel/Play"));
    panel->gameObject()->SetActive(false);
    // The alpha is back at 1, so it is the inactive parent that hides the button this time.
    EXPECT_FALSE(InputSimulator::IsShown("Canvas/Panel/Play"));
}
