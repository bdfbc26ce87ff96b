// Rectangle layout: anchors, pivot, size delta and anchored position against the parent's
// rectangle, the Transform kept in step both ways, offsets and world corners.
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/EngineFixture.h"

namespace {

// Children in these tests hang from a parent of 400 x 200 whose pivot is at its centre, so in the
// parent's space the edges lie at x -200 and 200 and y -100 and 100. The expected local positions
// are counted from that centre: the parent's top-left corner, for instance, is (-200, 100).
class RectTransformTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = RectTransform::Create("Parent");
        parent->sizeDelta({400, 200});
    }
    RectTransform* parent = nullptr;
};

// One row of the placement table: five inputs and the two results they must give. The rectangle is
// measured from the element's own pivot, while the local position is where that pivot lies as seen
// from the parent's pivot.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect rect;              // expected local rectangle
    Vector2 localPosition;  // expected Transform position in the parent
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    // Size is the anchors' span plus the size delta, and the rectangle starts at minus pivot times
    // size. With margins, the span 400 x 200 plus (-20, -40) gives 380 x 160, starting at (-190,
    // -80). The pivot's place is the anchor point plus the anchored position: for the top-left
    // case (-200, 100) + (5, -5) = (-195, 95), and for the bottom strip y is -100 + 10 = -90.
    const LayoutCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {10, 20},
         Rect(-50, -25, 100, 50),
         {10, 20}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {100, 50},
         {5, -5},
         Rect(0, -50, 100, 50),
         {-195, 95}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -40},
         {0, 0},
         Rect(-190, -80, 380, 160),
         {0, 0}},
        {"stretched horizontally at the bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 30},
         {0, 10},
         Rect(-200, 0, 400, 30),
         {0, -90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The children of earlier rows stay under the same parent; siblings take no part in each
        // other's placement, so the rows remain independent.
        RectTransform* rt = RectTransform::Create(c.name, parent->transform());
        rt->anchorMin(c.anchorMin);
        rt->anchorMax(c.anchorMax);
        rt->pivot(c.pivot);
        rt->sizeDelta(c.sizeDelta);
        rt->anchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rt->rect(), c.rect);
        Vector3 lp = rt->transform()->localPosition();
        EXPECT_EQ(Vector2(lp.x, lp.y), c.localPosition);
        // Read last on purpose: working out the rectangle and the Transform must not feed a
        // changed value back into the anchored position.
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
    }
}

// A resize changes only what derives from the parent's rectangle: anchored position and size delta
// are the stored inputs, local position and size the results that follow.
TEST_F(RectTransformTest, AParentResizeMovesAnchoredChildrenAndStretchesStretchedOnes) {
    RectTransform* corner = RectTransform::Create("Corner", parent->transform());
    corner->anchorMin({1, 1});
    corner->anchorMax({1, 1});
    corner->anchoredPosition({-10, -10});
    RectTransform* fill = RectTransform::Create("Fill", parent->transform());
    fill->anchorMin({0, 0});
    fill->anchorMax({1, 1});
    fill->sizeDelta({0, 0});

    // The children are set up completely before this, so the new numbers can only come from the
    // parent's change passing down to them.
    parent->sizeDelta({800, 600});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10)) << "kept relative to its anchors";
    // The parent's top-right corner is now at (400, 300) from its centre, and 10 less on both axes
    // gives (390, 290). At the old size it was (190, 90).
    EXPECT_EQ(corner->transform()->localPosition(), Vector3(390, 290, 0));
    EXPECT_EQ(fill->rect().size(), Vector2(800, 600));
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
    RectTransform* rt = RectTransform::Create("Child", parent->transform());
    rt->anchorMin({0, 0});
    rt->anchorMax({0, 0});
    // Here the Transform is the input: with both anchors on the parent's bottom-left corner (-200,
    // -100), local (-150, -50) reads back as anchored (50, 50). Depth has no anchor, so z passes
    // through as 3.
    rt->transform()->localPosition({-150, -50, 3});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(50, 50));
    EXPECT_EQ(rt->anchoredPosition3D(), Vector3(50, 50, 3));
    // Re-parenting keeps the anchored position when the world pose is not kept.
    RectTransform* other = RectTransform::Create("Other");
    other->sizeDelta({100, 100});
    // The anchors now refer to a 100 x 100 parent whose bottom-left corner is (-50, -50). Adding
    // the kept (50, 50) puts the child at its centre, so the local position changes while the
    // anchored one does not.
    rt->transform()->SetParent(other->transform(), false);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(50, 50));
    EXPECT_EQ(rt->transform()->localPosition(), Vector3(0, 0, 3));
}

// A change of parent has to trigger a new anchored position even when no Transform value changes.
// An update that looked only for a different local position would miss this case and leave the
// value that belonged to the old parent.
TEST_F(RectTransformTest, ReparentingKeepingTheWorldPoseKeepsItWhenTheLocalValuesComeOutTheSame) {
    // Both parents sit at the origin: the child's local position does not change.
    RectTransform* other = RectTransform::Create("Other");
    other->sizeDelta({100, 100});
    RectTransform* rt = RectTransform::Create("Child", parent->transform());
    rt->anchorMin({0, 0});
    rt->anchorMax({0, 0});
    rt->anchoredPosition({10, 10});
    ASSERT_EQ(rt->position(), Vector3(-190, -90, 0));
    rt->transform()->SetParent(other->transform(), true);
    EXPECT_EQ(rt->position(), Vector3(-190, -90, 0));
    // The same local point (-190, -90) is now measured from the new parent's corner (-50, -50),
    // which gives (-140, -40) instead of (10, 10).
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-140, -40));
}

TEST_F(RectTransformTest, ARectangleAddedToOrRemovedFromTheParentRelaysItsChildren) {
    Canvas* canvas = uitest::MakeCanvas();
    GameObject* holder = GameObject::Create("Holder");  // no rectangle of its own yet
    // A rectangle under a plain Transform has nothing for its anchors to span. Stretched with a
    // zero size delta, it therefore has no size until the holder gets a rectangle.
    RectTransform* inner = RectTransform::Create("Inner", holder->transform());
    inner->anchorMin({0, 0});
    inner->anchorMax({1, 1});
    inner->pivot({0, 0});
    inner->sizeDelta({0, 0});
    // Under the canvas, the holder's subtree is reached by the canvas update that the later checks
    // of the Transform depend on.
    holder->transform()->SetParent(canvas->transform(), false);
    EXPECT_EQ(inner->rect().size(), Vector2(0, 0));

    // The size is checked before a frame passes, so asking the child for its rectangle must
    // already see the new component on its parent.
    RectTransform* added = RectTransform::Ensure(holder);  // 100 x 100 by default
    EXPECT_EQ(inner->rect().size(), Vector2(100, 100));
    StepFrames(1);
    // With pivot and anchors at (0, 0), the child's origin sits on the holder's bottom-left
    // corner, half of 100 to the left of and below its centre.
    EXPECT_EQ(inner->transform()->localPosition(), Vector3(-50, -50, 0)) << "the canvas update";

    // Taking the rectangle away must undo its effect: the child falls back to zero size at the
    // holder's origin and must not keep the last (-50, -50).
    Object::Destroy(added);
    StepFrames(1);
    EXPECT_EQ(inner->rect().size(), Vector2(0, 0));
    EXPECT_EQ(inner->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(inner->transform()->localPosition(), Vector3(0, 0, 0));
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchorsResizeAroundTheAnchors) {
    RectTransform* rt = RectTransform::Create("Child", parent->transform());
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    rt->sizeDelta({0, 0});
    // The minimum offset runs from the lower anchor to the bottom-left corner, the maximum from
    // the upper anchor to the top-right one. Each setter moves its own corner and must leave the
    // other in place, although both are stored through the same size delta and anchored position.
    // The size becomes 400 - 10 - 30 = 360 by 200 - 20 - 40 = 140.
    rt->offsetMin({10, 20});
    rt->offsetMax({-30, -40});
    EXPECT_EQ(rt->rect().size(), Vector2(360, 140));
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));

    RectTransform* bar = RectTransform::Create("Bar", parent->transform());
    bar->anchorMin({0, 0.5f});
    bar->anchorMax({0.5f, 0.5f});
    // The argument is the final size, so the anchors' span has to come off it. Horizontally they
    // span half of 400, and 300 - 200 leaves a size delta of 100; vertically they coincide, so the
    // delta is the full 40.
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
    EXPECT_EQ(bar->rect().size(), Vector2(300, 40));
    EXPECT_EQ(bar->sizeDelta(), Vector2(100, 40));
}

TEST_F(RectTransformTest, WorldCornersFollowTheParentsScaleAndRotation) {
    parent->transform()->position({1000, 500, 0});
    parent->localScale({2, 2, 2});
    RectTransform* rt = RectTransform::Create("Child", parent->transform());
    rt->sizeDelta({100, 50});
    rt->anchoredPosition({10, 0});
    // From the parent's centre the child's bottom-left is (10 - 50, -25) = (-40, -25). Scaled by 2
    // and moved by (1000, 500) it lands on (920, 450); the top-right (60, 25) lands on (1120,
    // 550).
    auto corners = rt->GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(920, 450, 0));   // bottom-left
    EXPECT_EQ(corners[2], Vector3(1120, 550, 0));  // top-right

    parent->localEulerAngles({0, 0, 90});
    corners = rt->GetWorldCorners();
    // A quarter turn takes the scaled offset (-80, -50) to (50, -80), hence (1050, 420). Index 0
    // remains the rectangle's own bottom-left corner however it is turned. The rotation goes
    // through floating-point trigonometry, so these checks allow a tolerance.
    EXPECT_NEAR(corners[0].x, 1050, 1e-3);
    EXPECT_NEAR(corners[0].y, 420, 1e-3);
}

// A screen canvas (1920 x 1080, a constant-size scaler) holding a panel stretched with 20-unit
// margins, an item pinned by its top-left corner to the panel's top-left (a fill stretched
// inside it) and a badge in the panel's top-right corner. Each step changes one thing; every
// rectangle is read in screen pixels (bottom-left and top-right world corners) right after the
// change and again after the next frame. The expected corners are worked out by hand.
class LayoutChangesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Canvas>();
        scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        panel = RectTransform::Create("Panel", canvas->transform());
        panel->anchorMin({0, 0});
        panel->anchorMax({1, 1});
        // The pivot is left at the centre, so a delta of -40 takes 20 from each side.
        panel->sizeDelta({-40, -40});
        item = RectTransform::Create("Item", panel->transform());
        item->anchorMin({0, 1});
        item->anchorMax({0, 1});
        item->pivot({0, 1});
        item->sizeDelta({200, 100});
        // Pivot and anchors share the top-left corner, so this is the gap between the two corners:
        // (20 + 10, 1060 - 10) = (30, 1050) on screen.
        item->anchoredPosition({10, -10});
        fill = RectTransform::Create("Fill", item->transform());
        fill->anchorMin({0, 0});
        fill->anchorMax({1, 1});
        fill->sizeDelta({0, 0});
        badge = RectTransform::Create("Badge", panel->transform());
        badge->anchorMin({1, 1});
        badge->anchorMax({1, 1});
        badge->pivot({1, 1});
        badge->sizeDelta({50, 50});
        badge->anchoredPosition({0, 0});
    }

    struct Corners {
        Vector2 bottomLeft, topRight;
    };
    // Comparing text makes a failure print the whole rectangle at once. Without a precision fmt
    // writes the shortest form that reads back as the same float, so the comparison is exact, with
    // no tolerance.
    static std::string Text(Vector2 bottomLeft, Vector2 topRight) {
        return fmt::format("({}, {}) to ({}, {})", bottomLeft.x, bottomLeft.y, topRight.x,
                           topRight.y);
    }
    static void ExpectCorners(const RectTransform* rt, const Corners& expected) {
        auto c = rt->GetWorldCorners();
        EXPECT_EQ(Text({c[0].x, c[0].y}, {c[2].x, c[2].y}),
                  Text(expected.bottomLeft, expected.topRight))
            << rt->name();
    }
    // The Transform itself, read without asking the rectangle (which would bring it in step
    // first): its pivot must be where the canvas update left it.
    static void ExpectTransformAtPivot(const RectTransform* rt, const Corners& expected) {
        // The pivot is a fraction of the rectangle on each axis. For the item as built, (30, 950)
        // + (200, 100) * (0, 1) = (30, 1050), its top-left corner.
        Vector2 at = expected.bottomLeft + (expected.topRight - expected.bottomLeft) * rt->pivot();
        Vector3 p = rt->transform()->position();
        EXPECT_EQ(fmt::format("({}, {})", p.x, p.y), fmt::format("({}, {})", at.x, at.y))
            << rt->name();
    }

    void Play(bool readAtOnce);

    RectTransform* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    RectTransform *panel = nullptr, *item = nullptr, *fill = nullptr, *badge = nullptr;
};

// Plays the steps. Read at once, the rectangles answer right after each change (and again on
// the next frame); else only the Transforms are read on the next frame, which shows what the
// canvas update laid out by itself.
void LayoutChangesTest::Play(bool readAtOnce) {
    struct Step {
        const char* name;
        std::function<void()> change;
        Corners panel, item, badge;  // the fill always covers the item
    };
    // On a 1920 x 1080 canvas the panel first measures 1880 x 1040. Shrunk by (240, 140) it is
    // 1680 x 940 and stays centred, so it starts at (120, 70). The badge is always the 50 x 50
    // square ending at the panel's top-right corner.
    const Corners panelAtFirst{{20, 20}, {1900, 1060}}, badgeAtFirst{{1850, 1010}, {1900, 1060}};
    const Corners panelShrunk{{120, 70}, {1800, 1010}}, badgeShrunk{{1750, 960}, {1800, 1010}};
    // The steps build on each other: each starts from the state the previous one left, so
    // inserting, dropping or reordering one changes the corners expected after it.
    const std::vector<Step> steps = {
        {"as built", [] {}, panelAtFirst, {{30, 950}, {230, 1050}}, badgeAtFirst},
        {"item moved",
         [&] {
             item->anchoredPosition({50, -20});
         },
         panelAtFirst,
         {{70, 940}, {270, 1040}},
         badgeAtFirst},
        {"panel resized",
         [&] {
             panel->sizeDelta({-240, -140});
         },
         panelShrunk,
         {{170, 890}, {370, 990}},
         badgeShrunk},
        {"item re-anchored to stretch across the panel's top",
         [&] {
             // The item's size delta of 200 now adds to the panel's 1680 width, giving 1880 and a
             // right edge at 170 + 1880 = 2050, beyond the panel. The left edge holds because the
             // pivot's x is 0.
             item->anchorMax({1, 1});
         },
         panelShrunk,
         {{170, 890}, {2050, 990}},
         badgeShrunk},
        {"item moved to the canvas keeping its local values",
         [&] { item->transform()->SetParent(canvas->transform(), false); },
         panelShrunk,
         {{50, 960}, {2170, 1060}},
         badgeShrunk},
        {"item moved back into the panel keeping its place on screen",
         [&] { item->transform()->SetParent(panel->transform(), true); },
         panelShrunk,
         {{50, 960}, {1930, 1060}},
         badgeShrunk},
        {"screen resized to 1280 x 720",
         [] {
             // The item came back into the panel with its size delta kept and its anchored
             // position recomputed as (50 - 120, 1060 - 1010) = (-70, 50). On the smaller screen
             // the panel's top-left is (120, 650), which puts the item's at (50, 700).
             Screen::SetResolution(1280, 720);
             Canvas::ForceUpdateCanvases();  // else the canvases see it at their next update
         },
         {{120, 70}, {1160, 650}},
         {{50, 600}, {1290, 700}},
         {{1110, 600}, {1160, 650}}},
        {"scaler doubles the canvas scale",
         [&] { scaler->scaleFactor(2); },
         {{240, 140}, {1040, 580}},
         {{100, 480}, {1300, 680}},
         {{940, 480}, {1040, 580}}},
        {"item's Transform moved directly",
         [&] {
             // At scale 2 the canvas is 640 x 360 units and the panel 400 x 220, centred on pixel
             // (640, 360). The item's pivot lands on (640 - 500, 360 + 200) = (140, 560).
             item->transform()->localPosition({-250, 100, 0});
         },
         {{240, 140}, {1040, 580}},
         {{140, 360}, {1340, 560}},
         {{940, 480}, {1040, 580}}},
        // The move above is the item's anchored position now: the new parent keeps it.
        {"item moved to the canvas again keeping its local values",
         [&] { item->transform()->SetParent(canvas->transform(), false); },
         {{240, 140}, {1040, 580}},
         {{-100, 500}, {1580, 700}},
         {{940, 480}, {1040, 580}}},
        {"item moved back into the panel while the canvas was off",
         [&] {
             auto* c = canvas->gameObject()->GetComponent<Canvas>();
             c->enabled(false);
             // A frame passes with the canvas off both before and after the change of parent. The
             // change must not be lost in that time: once the canvas is on again, its update has
             // to lay the item out against the panel.
             StepFrames(1);
             item->transform()->SetParent(panel->transform(), false);
             StepFrames(1);
             c->enabled(true);
         },
         {{240, 140}, {1040, 580}},
         {{140, 360}, {1340, 560}},
         {{940, 480}, {1040, 580}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        auto readCorners = [&](const char* when) {
            SCOPED_TRACE(when);
            ExpectCorners(panel, step.panel);
            ExpectCorners(item, step.item);
            ExpectCorners(fill, step.item);
            ExpectCorners(badge, step.badge);
        };
        step.change();
        // This read brings the rectangles in step itself, so it would hide a canvas update that
        // missed a change. The other mode leaves it out.
        if (readAtOnce) readCorners("at once");
        StepFrames(1);
        // The Transforms come first because reading the corners below would already correct them.
        ExpectTransformAtPivot(panel, step.panel);
        ExpectTransformAtPivot(item, step.item);
        ExpectTransformAtPivot(fill, step.item);
        ExpectTransformAtPivot(badge, step.badge);
        if (readAtOnce) readCorners("on the next frame");
    }
    // The panel's top-left is (-200, 110) from its centre, in units, so local (-250, 100) means
    // (-50, -10). Two further changes of parent have kept it.
    EXPECT_EQ(item->anchoredPosition(), Vector2(-50, -10)) << "read back from the Transform";
}

TEST_F(LayoutChangesTest, EveryRectangleFollowsEachChangeAtOnceAndOnTheNextFrame) {
    Play(true);
}

TEST_F(LayoutChangesTest, TheCanvasUpdateLaysOutEachChangeByItself) {
    Play(false);
}

}  // namespace
