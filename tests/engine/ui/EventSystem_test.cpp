// Pointer events from injected touches: the graphic hit, bubbling to the nearest handler,
// canvas groups and interactable switches, drags that never click, sorting, pointer-over.
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/EngineFixture.h"

using namespace uitest;

namespace {

class EventSystemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is shared by the recorder components and not owned by the fixture, so entries
        // from an earlier test must go before this one starts.
        Log().clear();
        MakeEventSystem();
        canvas = MakeCanvas();
    }
    // Runs frames until the simulator has played out its queued gestures, giving up at the limit
    // of 600. The extra frame leaves time for the last release to be handled before a test looks
    // at the results.
    void RunGestures() {
        ASSERT_TRUE(StepUntilTrue([] { return !InputSimulator::Busy(); }, 600));
        StepFrames(1);
    }
    Canvas* canvas = nullptr;
};

TEST_F(EventSystemTest, TapOnANestedButtonReachesTheButtonAboveTheGraphicHit) {
    RectTransform* panel = MakeRect("Panel", canvas->transform(), {800, 600});
    // Would log a click that bubbled past the button; the empty log at the end relies on it.
    panel->gameObject()->AddComponent<ClickRecorder>();
    Button* play = MakeButton("Play", panel->transform(), {200, 80}, {100, -50});
    Image* label = MakeImage("Label", play->transform(), {180, 60});
    int clicks = 0;
    play->onClick.AddListener([&] { ++clicks; });

    // Tap only queues the gesture. Stepping one frame at a time lets the test look at the state
    // between press and release, which RunGestures would skip over.
    ASSERT_TRUE(InputSimulator::Tap("Canvas/Panel/Play"));
    StepFrames(1);  // the finger goes down
    const PointerEventData* data = EventSystem::current()->GetPointerData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->rawPointerPress.get(), label->gameObject());  // the label lies on top
    EXPECT_EQ(data->pointerPress.get(), play->gameObject());      // its button takes the press
    // The screen's centre (960, 540) plus the button's offset (100, -50), at one pixel per UI
    // unit.
    EXPECT_EQ(data->position, Vector2(1060, 490));
    EXPECT_TRUE(play->IsPressed());
    // The press alone is no click; that comes with the release in the next frame.
    EXPECT_EQ(clicks, 0);

    StepFrames(1);  // and comes up
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(play->IsPressed());
    EXPECT_TRUE(Log().empty()) << "the click stopped at the button";
}

// One row of the table: setup flips switches on the finished hierarchy before the tap, and the
// other two fields say who should get the click. At most one of the button and the backdrop gets
// it.
struct BlockCase {
    const char* name;
    std::function<void(Button*, CanvasGroup*, Image*)> setup;
    int buttonClicks;
    bool backdropClicked;
};

class TapThroughTest : public EventSystemTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(TapThroughTest, SwitchesDecideWhetherTheButtonOrWhatLiesBehindGetsTheTap) {
    // Fills the whole screen and is created before the panel, so it lies beneath it and catches
    // each tap that the button's graphics let through.
    Image* backdrop = MakeImage("Backdrop", canvas->transform(), {1920, 1080});
    backdrop->gameObject()->AddComponent<ClickRecorder>();
    RectTransform* panel = MakeRect("Panel", canvas->transform(), {800, 600});
    CanvasGroup* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Button* button = MakeButton("Button", panel->transform(), {200, 80});
    Image* label = MakeImage("Label", button->transform(), {100, 40});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Runs after everything is built but before the tap, so a case may add components as well as
    // change existing ones.
    GetParam().setup(button, group, label);

    ASSERT_TRUE(InputSimulator::Tap("Canvas/Panel/Button"));
    RunGestures();
    EXPECT_EQ(clicks, GetParam().buttonClicks);
    // The backdrop holds the only recorder in this hierarchy, so an entry in the log means that
    // the tap reached it.
    EXPECT_EQ(!Log().empty(), GetParam().backdropClicked);
}

// Two outcomes without a button click are kept apart. Switching off interaction or the button
// itself leaves its graphics as ray targets, so the tap is swallowed (0, false). Switching off ray
// blocking or the ray targets lets the tap fall through to the backdrop (0, true).
INSTANTIATE_TEST_SUITE_P(
    Cases, TapThroughTest,
    ::testing::Values(
        BlockCase{"Plain", [](Button*, CanvasGroup*, Image*) {}, 1, false},
        // A button that is not interactable still takes the tap: nothing behind gets it.
        BlockCase{"ButtonNotInteractable",
                  [](Button* b, CanvasGroup*, Image*) { b->interactable(false); }, 0, false},
        BlockCase{"GroupNotInteractable",
                  [](Button*, CanvasGroup* g, Image*) { g->interactable(false); }, 0, false},
        BlockCase{"GroupLetsRaysThrough",
                  [](Button*, CanvasGroup* g, Image*) { g->blocksRaycasts(false); }, 0, true},
        BlockCase{"ParentGroupIgnored",
                  [](Button* b, CanvasGroup* g, Image*) {
                      g->interactable(false);
                      // The new group sits on the button, below the panel's group, so the walk
                      // upwards ends there and never meets the interactable(false) set above.
                      b->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups(true);
                  },
                  1, false},
        BlockCase{"NoRaycastTargets",
                  [](Button* b, CanvasGroup*, Image* label) {
                      // Both graphics have to be switched off. If the label stayed a target, the
                      // ray would hit it and the tap would bubble up to the button.
                      b->GetComponent<Image>()->raycastTarget(false);
                      label->raycastTarget(false);
                  },
                  0, true},
        BlockCase{"ButtonDisabled", [](Button* b, CanvasGroup*, Image*) { b->enabled(false); }, 0,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, ADragFromAButtonInAScrollViewScrollsAndNeverClicks) {
    Image* view = MakeImage("View", canvas->transform(), {600, 400});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // The drag below also moves 40 px upwards; with vertical scrolling off, that part must not
    // show in the content's position.
    scroll->vertical(false);
    // No limit or pull back at the edges, so the content's final position comes from the pointer's
    // movement alone.
    scroll->movementType(ScrollRect::MovementType::Unrestricted);
    RectTransform* content = MakeRect("Content", view->transform(), {1800, 400});
    scroll->content(content);
    Button* item = MakeButton("Item", content->transform(), {200, 200});
    // Shares the object with the button and logs its press and release, which shows when the
    // button loses the press to the scroll view.
    item->gameObject()->AddComponent<PressRecorder>();
    int clicks = 0;
    item->onClick.AddListener([&] { ++clicks; });

    ASSERT_TRUE(InputSimulator::Drag("Canvas/View/Content/Item", {-300, 40}, 0.25f));
    RunGestures();
    EXPECT_EQ(clicks, 0);
    // The press goes up when the scroll view takes the drag; no click follows.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Item:down", "Item:up"}));
    // The content follows the pointer from where the drag began (the first 20 px carried
    // the pointer past the drag threshold); only along x.
    EXPECT_NEAR(content->anchoredPosition().x, -280.0f, 0.01f);
    // Compared exactly, since y must not be touched at all, whereas x is the result of adding up
    // several movements.
    EXPECT_EQ(content->anchoredPosition().y, 0.0f);
}

TEST_F(EventSystemTest, AnObjectThatDragsAndClicksGetsNoClickAfterADrag) {
    Image* handle = MakeImage("Handle", canvas->transform(), {100, 100});
    // Takes both drags and clicks on one object, so the missing click cannot be explained by a
    // parent that took over the press.
    auto* recorder = handle->gameObject()->AddComponent<Recorder>();

    ASSERT_TRUE(InputSimulator::Drag("Canvas/Handle", {150, -60}, 0.1f));
    RunGestures();
    // The number of drag entries depends on how many frames the gesture lasts, so the expected
    // list is padded to fit the log. With 8 entries in the log, the loop fills up to 6 and leaves
    // room for the closing up and end. Only the order is fixed, not the count.
    std::vector<std::string> expected{"Handle:down", "Handle:init", "Handle:begin"};
    while (expected.size() < Log().size() - 2) expected.push_back("Handle:drag");
    expected.insert(expected.end(), {"Handle:up", "Handle:end"});
    EXPECT_EQ(Log(), expected);
    // Every movement reached the drag, the last one too.
    EXPECT_EQ(recorder->dragged, Vector2(150, -60));

    Log().clear();
    ASSERT_TRUE(InputSimulator::Tap("Canvas/Handle"));
    RunGestures();
    // The init entry belongs to the press and appears even when no drag follows. Without begin,
    // the release is followed by a click.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Handle:down", "Handle:init", "Handle:up",
                                               "Handle:click"}));
}

TEST_F(EventSystemTest, APointerThatSlidesOnAButtonIsNoTapAndAJitterIs) {
    Button* button = MakeButton("Button", canvas->transform(), {400, 200});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // The button is 400 wide, so the finger lifts well inside it; the 40 px of movement, not
    // leaving the button, costs the click.
    ASSERT_TRUE(InputSimulator::Drag("Canvas/Button", {40, 0}, 0.1f));  // still over it
    RunGestures();
    EXPECT_EQ(clicks, 0);
    // The distance is sqrt(36 + 25), about 7.8 px, so the gesture still counts as a tap and brings
    // the total from 0 to 1.
    ASSERT_TRUE(InputSimulator::Drag("Canvas/Button", {6, 5}, 0.1f));  // under the threshold
    RunGestures();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheHigherCanvasAndTheLaterSiblingAreOnTop) {
    Canvas* over = MakeCanvas("Over", 5);
    Button* low = MakeButton("Low", canvas->transform(), {300, 300});
    Button* first = MakeButton("First", over->transform(), {300, 300});
    // Same size, place and canvas as First, so only the sibling order can decide between them.
    Button* second = MakeButton("Second", over->transform(), {300, 300});
    std::string clicked;
    low->onClick.AddListener([&] { clicked = "Low"; });
    first->onClick.AddListener([&] { clicked = "First"; });
    second->onClick.AddListener([&] { clicked = "Second"; });

    // The three buttons overlap at the screen's centre, so the tap is aimed at a point and not at
    // a named object.
    InputSimulator::TapAt({960, 540});
    RunGestures();
    EXPECT_EQ(clicked, "Second");
    // Puts the whole canvas beneath the other one, so its later siblings no longer matter and Low
    // is hit.
    over->sortingOrder(-1);
    InputSimulator::TapAt({960, 540});
    RunGestures();
    EXPECT_EQ(clicked, "Low");
}

TEST_F(EventSystemTest, PointerOverGameObjectFollowsTheFingers) {
    MakeButton("Button", canvas->transform(), {200, 200}, {-400, 0});
    EventSystem* events = EventSystem::current();

    // The button is 400 left of the centre: 960 - 400 = 560. The returned finger id is needed for
    // the queries and for the release.
    int onButton = InputSimulator::HoldAt({560, 540});
    StepFrames(1);
    EXPECT_TRUE(events->IsPointerOverGameObject(onButton));
    EXPECT_TRUE(events->IsPointerOverGameObject());
    int onNothing = InputSimulator::HoldAt({1500, 540});
    StepFrames(1);
    EXPECT_FALSE(events->IsPointerOverGameObject(onNothing));
    // Without an id the question covers all fingers, so it stays true while the first one rests on
    // the button, even though the second is over nothing.
    EXPECT_TRUE(events->IsPointerOverGameObject());

    InputSimulator::ReleaseFinger(onButton);
    StepFrames(1);
    EXPECT_FALSE(events->IsPointerOverGameObject(onButton));
    // The finger still held at (1500, 540) is over nothing, and the lifted one no longer counts.
    EXPECT_FALSE(events->IsPointerOverGameObject());
    InputSimulator::ReleaseFinger(onNothing);
    StepFrames(2);
    // Data of a lifted finger is not kept, so code that reads it must expect null for an old id.
    EXPECT_EQ(events->GetPointerData(onNothing), nullptr);
}

TEST_F(EventSystemTest, ACameraCanvasIsHitThroughItsCamera) {
    GameObject* camObject = GameObject::Create("Camera");
    // The camera is moved and turned so that the test passes only if points really go through its
    // transform; at the origin, facing straight ahead, mistakes could cancel out.
    camObject->transform()->position({10, 5, -20});
    camObject->transform()->rotation(Quaternion::Euler(0, 30, 0));
    Camera* cam = camObject->AddComponent<Camera>();
    Canvas* camCanvas = MakeCanvas("CamCanvas", 1);
    camCanvas->renderMode(RenderMode::ScreenSpaceCamera);
    camCanvas->worldCamera(cam);
    Button* button = MakeButton("Button", camCanvas->transform(), {200, 100}, {300, 200});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Vector2 screen;
    ASSERT_TRUE(InputSimulator::ScreenPointOf(button->gameObject(), screen));
    // The canvas fills the camera's view, so UI units map to pixels as on an overlay.
    EXPECT_NEAR(screen.x, 1260.0f, 0.05f);
    EXPECT_NEAR(screen.y, 740.0f, 0.05f);
    // Taps the point just computed, so the click shows that the way from canvas to screen and the
    // way back through the camera agree.
    InputSimulator::TapAt(screen);
    RunGestures();
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

// Throws from its press handler, as a faulty game component might.
class ThrowingPress : public ScriptComponent, public PointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("broken press"); }
};

TEST_F(EventSystemTest, AThrowingHandlerIsReportedAndThePressStillEndsInAClick) {
    Button* play = MakeButton("Play", canvas->transform(), {200, 80});
    // Sits on the same object as the button, so both handle the press. The click further down
    // proves that the exception did not keep the press from the button.
    play->gameObject()->AddComponent<ThrowingPress>();
    int clicks = 0;
    play->onClick.AddListener([&] { ++clicks; });
    ASSERT_TRUE(InputSimulator::Tap("Canvas/Play"));
    RunGestures();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(LoggedError("Exception in a pointer event handler on \"Play\": broken press"));

    // Added after the counting listener, which therefore still runs and brings the total to 2
    // before this one throws.
    play->onClick.AddListener([] { throw std::runtime_error("broken click"); });
    ASSERT_TRUE(InputSimulator::Tap("Canvas/Play"));
    RunGestures();
    EXPECT_EQ(clicks, 2);
    // The pressed state is cleared even though a click listener threw, so the button does not stay
    // stuck down.
    EXPECT_FALSE(play->IsPressed());
    EXPECT_TRUE(LoggedError("broken click"));
}

}  // namespace

namespace {

// Records, in its frame update, the frame in which a press reached the button's handler.
class PressWatcher : public ScriptComponent, public PointerDownHandler {
public:
    int presses = 0;
    // -1 stands for not yet; frame counts are not negative.
    int pressFrame = -1, seenInUpdateFrame = -1;
    void OnPointerDown(PointerEventData&) override {
        ++presses;
        pressFrame = Time::frameCount();
    }
    void Update() override {
        // Only the first update after a press is recorded. Had the press arrived after that
        // frame's updates, the value would be a later frame than pressFrame, and the comparison in
        // the test would fail.
        if (presses > 0 && seenInUpdateFrame < 0) seenInUpdateFrame = Time::frameCount();
    }
};

TEST_F(EventSystemTest, PointerEventsArriveOncePerFrameBeforeTheFrameUpdates) {
    Image* key = MakeImage("Key", canvas->transform(), {200, 200});
    auto* watcher = key->gameObject()->AddComponent<PressWatcher>();
    StepFrames(1);
    ASSERT_TRUE(InputSimulator::PointerDown("Canvas/Key"));
    StepFrames(1, 0.1f);  // several fixed steps in this frame, one input point
    EXPECT_EQ(watcher->presses, 1);
    EXPECT_EQ(watcher->seenInUpdateFrame, watcher->pressFrame);
    // The finger stays down through these frames, so a press sent again on each frame would raise
    // the count.
    StepFrames(3, 0.1f);
    EXPECT_EQ(watcher->presses, 1) << "a held finger is pressed once";
}

}  // namespace
