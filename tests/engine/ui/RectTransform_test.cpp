// Rectangle layout: anchors, pivot, size delta and anchored position against the parent's
// rectangle, the Transform kept in step both ways, offsets and world corners.
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

class RectTransformTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = RectTransform::Create("Parent");
        parent->sizeDelta({400, 200});
    }
    RectTransform* parent = nullptr;
};

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect rect;              // expected local rectangle
    Vector2 localPosition;  // expected Transform position in the parent
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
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
        RectTransform* rt = RectTransform::Create(c.name, parent->transform());
        rt->anchorMin(c.anchorMin);
        rt->anchorMax(c.anchorMax);
        rt->pivot(c.pivot);
        rt->sizeDelta(c.sizeDelta);
        rt->anchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rt->rect(), c.rect);
        Vector3 lp = rt->transform()->localPosition();
        EXPECT_EQ(Vector2(lp.x, lp.y), c.localPosition);
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, AParentResizeMovesAnchoredChildrenAndStretchesStretchedOnes) {
    RectTransform* corner = RectTransform::Create("Corner", parent->transform());
    corner->anchorMin({1, 1});
    corner->anchorMax({1, 1});
    corner->anchoredPosition({-10, -10});
    RectTransform* fill = RectTransform::Create("Fill", parent->transform());
    fill->anchorMin({0, 0});
    fill->anchorMax({1, 1});
    fill->sizeDelta({0, 0});

    parent->sizeDelta({800, 600});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10)) << "kept relative to its anchors";
    EXPECT_EQ(corner->transform()->localPosition(), Vector3(390, 290, 0));
    EXPECT_EQ(fill->rect().size(), Vector2(800, 600));
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
    RectTransform* rt = RectTransform::Create("Child", parent->transform());
    rt->anchorMin({0, 0});
    rt->anchorMax({0, 0});
    rt->transform()->localPosition({-150, -50, 3});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(50, 50));
    EXPECT_EQ(rt->anchoredPosition3D(), Vector3(50, 50, 3));
    // Re-parenting keeps the anchored position when the world pose is not kept.
    RectTransform* other = RectTransform::Create("Other");
    other->sizeDelta({100, 100});
    rt->transform()->SetParent(other->transform(), false);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(50, 50));
    EXPECT_EQ(rt->transform()->localPosition(), Vector3(0, 0, 3));
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchorsResizeAroundTheAnchors) {
    RectTransform* rt = RectTransform::Create("Child", parent->transform());
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    rt->sizeDelta({0, 0});
    rt->offsetMin({10, 20});
    rt->offsetMax({-30, -40});
    EXPECT_EQ(rt->rect().size(), Vector2(360, 140));
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));

    RectTransform* bar = RectTransform::Create("Bar", parent->transform());
    bar->anchorMin({0, 0.5f});
    bar->anchorMax({0.5f, 0.5f});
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
    auto corners = rt->GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(920, 450, 0));   // bottom-left
    EXPECT_EQ(corners[2], Vector3(1120, 550, 0));  // top-right

    parent->localEulerAngles({0, 0, 90});
    corners = rt->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 1050, 1e-3);
    EXPECT_NEAR(corners[0].y, 420, 1e-3);
}

}  // namespace
