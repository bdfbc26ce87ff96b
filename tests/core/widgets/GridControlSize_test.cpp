// Grids by anchors: rows with a centred last row and skipped inactive children, columns, an
// empty grid and the guards against a zero count or content size.
#include <vector>

#include "core/widgets/GridControlSize.h"
#include "tests/support/EngineFixture.h"

namespace {

using VQ_Library::Common::GridControlSize;

// Lays out children with GridControlSize and compares anchors, offsets and the grid's own size
// with values worked out by hand. The fixture uses a 1000 by 800 parent and different spacings and
// margins on each side, so that a mixed-up field changes a result. Tests set the count and mode,
// create children, call ResetAllItems and read the rectangles back. Positions along a line of
// items are anchor fractions, while those across lines are offsets in units.
class GridControlSizeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = RectTransform::Create("Parent");
        parent->sizeDelta({1000, 800});
        RectTransform* own = RectTransform::Create("Grid", parent->transform());
        grid = own->gameObject()->AddComponent<GridControlSize>();
        grid->mainParent = parent;
        grid->widthItem = 100;
        grid->heightItem = 50;
        grid->spaceOfRow = 10;
        grid->spaceOfCol = 20;
        grid->topDistance = 5;
        grid->botDistance = 7;
        grid->leftDistance = 3;
        grid->rightDistance = 4;
    }
    // n children; those listed in `inactive` are deactivated.
    std::vector<RectTransform*> Children(int n, std::vector<int> inactive = {}) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) {
            out.push_back(RectTransform::Create("Item", grid->transform()));
            for (int j : inactive)
                if (j == i) out.back()->gameObject()->SetActive(false);
        }
        return out;
    }
    RectTransform* Own() { return grid->GetComponent<RectTransform>(); }

    RectTransform* parent = nullptr;
    GridControlSize* grid = nullptr;
};

TEST_F(GridControlSizeTest, RowsSkipInactiveChildrenAndCentreThePartialLastRow) {
    grid->numberOfItemInRow = 3;
    grid->isAlignmentCenter = true;
    // Item 2 is inactive and takes no cell, so five items form a row of three and a row of two.
    std::vector<RectTransform*> items = Children(6, {2});
    grid->ResetAllItems();
    // first anchor 0 + 50 / (1000 - 0), step (1 - 0.1) / 2, last row of two from 0.275.
    const std::vector<RectTransform*> active{items[0], items[1], items[3], items[4], items[5]};
    // The full row steps by 0.45 from 0.05. The last row lacks one item, so it starts half a step
    // later, at 0.05 + 0.225 = 0.275.
    const float xs[] = {0.05f, 0.5f, 0.95f, 0.275f, 0.725f};
    // The first row's centre lies topDistance plus half an item down, 5 + 25 = 30. The next is one
    // item plus one gap lower, 30 + 60 = 90.
    const float ys[] = {-30, -30, -30, -90, -90};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(active[i]->anchorMin().x, xs[i], 1e-5f) << i;
        // Equal anchors keep the item's size independent of the parent's.
        EXPECT_EQ(active[i]->anchorMin(), active[i]->anchorMax());
        EXPECT_FLOAT_EQ(active[i]->anchorMin().y, 1.0f);
        EXPECT_NEAR(active[i]->anchoredPosition().y, ys[i], 1e-4f) << i;
    }
    EXPECT_NEAR((items[4]->anchorMin().x + items[5]->anchorMin().x) / 2, 0.5f, 1e-5f);
    EXPECT_EQ(Own()->pivot(), Vector2(0.5f, 1.0f));
    EXPECT_EQ(Own()->anchorMin(), Vector2(0.0f, 1.0f));
    EXPECT_EQ(Own()->anchorMax(), Vector2(1.0f, 1.0f));
    // (10 + 50) x 2 - 10 + 5 + 7
    EXPECT_NEAR(Own()->sizeDelta().y, 122.0f, 1e-4f);
    // lastRow is an index counted from 0, so two rows give 1.
    EXPECT_EQ(grid->lastRow, 1);

    grid->isAlignmentCenter = false;
    grid->ResetAllItems();
    // A second layout of the same children starts afresh: without centring, the short row begins
    // at the first column again.
    EXPECT_NEAR(items[4]->anchorMin().x, 0.05f, 1e-5f);
}

TEST_F(GridControlSizeTest, ColumnsFlowFromTheLeft) {
    grid->isVertical = false;
    grid->numberOfItemInCol = 2;
    grid->heighOfContent = 300;
    grid->isConstHeigh = true;
    std::vector<RectTransform*> items = Children(3);
    grid->ResetAllItems();
    // first anchor 25 / (800 - 300) = 0.05, step 0.9.
    EXPECT_NEAR(items[0]->anchorMin().y, 0.95f, 1e-5f);
    EXPECT_NEAR(items[1]->anchorMin().y, 0.05f, 1e-5f);
    EXPECT_NEAR(items[2]->anchorMin().y, 0.95f, 1e-5f);
    EXPECT_FLOAT_EQ(items[2]->anchorMin().x, 0.0f);
    // Half an item, one column step of 100 + 20, and leftDistance.
    EXPECT_NEAR(items[2]->anchoredPosition().x, 50 + 120 + 3, 1e-4f);
    EXPECT_NEAR(Own()->sizeDelta().x, 120 * 2 - 20 + 3 + 4, 1e-4f);
    // The size is relative to the parent's height: 800 - 500 leaves the 300 asked for.
    EXPECT_NEAR(Own()->sizeDelta().y, 300 - 800, 1e-4f);
    EXPECT_EQ(Own()->pivot(), Vector2(0.0f, 0.5f));
}

TEST_F(GridControlSizeTest, NoActiveChildGivesAnEmptyGrid) {
    Children(2, {0, 1});
    grid->ResetAllItems();
    // The row formula with zero rows would give 0 - 10 + 5 + 7 = 2, so an empty grid has to be
    // handled separately.
    EXPECT_EQ(Own()->sizeDelta(), Vector2(0.0f, 0.0f));
}

TEST_F(GridControlSizeTest, AZeroCountLaysNothingOutAndAZeroContentSizeDividesNothing) {
    std::vector<RectTransform*> items = Children(2);
    // A recognisable position, so that any layout done despite the zero count would show.
    items[0]->anchoredPosition({7, 7});
    grid->numberOfItemInRow = 0;
    grid->ResetAllItems();
    EXPECT_TRUE(LoggedError("needs at least 1 item per row"));
    EXPECT_EQ(items[0]->anchoredPosition(), Vector2(7, 7));

    grid->numberOfItemInRow = 2;
    grid->marginAnchor = 0.1f;
    grid->widthOfContent = 1000;  // the parent's width: nothing left to divide by
    grid->ResetAllItems();
    // Without the half-item share, the first anchor is just the margin, 0.1, and the step is (1 -
    // 0.2) / 1 = 0.8, which puts the second at 0.9.
    EXPECT_NEAR(items[0]->anchorMin().x, 0.1f, 1e-5f);
    EXPECT_NEAR(items[1]->anchorMin().x, 0.9f, 1e-5f);
}

}  // namespace
