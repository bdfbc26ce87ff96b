// Grid layout: cells filled along the start axis from the start corner, fixed column or row
// counts, the child alignment sharing spare room, and inactive children leaving no gap.
#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/EngineFixture.h"

using namespace uitest;

namespace {

class GridLayoutGroupTest : public EngineTest {
protected:
    // Five items start at 1 x 1 in a 400 x 300 grid, so a size of 100 x 50 later on can only come
    // from the layout.
    void SetUp() override {
        EngineTest::SetUp();
        RectTransform* rt = MakeRect("Grid", MakeCanvas()->transform(), {400, 300});
        grid = rt->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize({100, 50});
        grid->spacing({10, 10});
        for (int i = 0; i < 5; ++i)
            items.push_back(MakeRect("Item" + std::to_string(i), rt->transform(), {1, 1}));
    }
    // The column and row of each item, from where the layout put its centre.
    std::vector<std::pair<int, int>> Cells() {
        // Lays the grid out at once, so changed settings show without stepping a frame.
        Canvas::ForceUpdateCanvases();
        std::vector<std::pair<int, int>> out;
        for (RectTransform* item : items) {
            // Skipped items leave no placeholder, so positions in the result match those in items
            // only while all are active.
            if (!item->gameObject()->activeSelf()) continue;
            Vector2 p = item->anchoredPosition();
            // Turns a centre back into a cell by undoing the first centre (50, -25) and the step
            // of cell plus spacing (110, 60). A centre of (270, -85) gives (270 - 50) / 110 = 2
            // and (85 - 25) / 60 = 1. The numbers depend on the sizes set in SetUp and on a grid
            // packed at the upper left.
            out.emplace_back(static_cast<int>((p.x - 50) / 110),
                             static_cast<int>((-p.y - 25) / 60));
        }
        return out;
    }
    GridLayoutGroup* grid = nullptr;
    std::vector<RectTransform*> items;
};

using CellList = std::vector<std::pair<int, int>>;

TEST_F(GridLayoutGroupTest, CellsFollowTheStartAxisCornerAndConstraint) {
    struct Case {
        const char* name;
        GridLayoutGroup::Axis axis;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Constraint constraint;
        int count;
        // Pairs of column and row, item by item. Five items in 3 columns need 2 rows, so filling
        // columns first goes down two and then moves right; 2 fixed rows need 3 columns. Flexible
        // fits (400 + 10) / 110 = 3.7, so 3 columns, and starting at the lower left puts the first
        // items in row 1.
        CellList cells;
    } const cases[] = {
        {"rows of three",
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Constraint::FixedColumnCount,
         3,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        {"columns first",
         GridLayoutGroup::Axis::Vertical,
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Constraint::FixedColumnCount,
         3,
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
        {"from the upper right",
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Corner::UpperRight,
         GridLayoutGroup::Constraint::FixedColumnCount,
         3,
         {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}}},
        {"two fixed rows",
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Constraint::FixedRowCount,
         2,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        {"flexible: as many as fit",
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Corner::LowerLeft,
         GridLayoutGroup::Constraint::Flexible,
         0,
         {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}}},
    };
    // The same grid is used throughout, so each case sets all four properties and inherits none
    // from the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->startAxis(c.axis);
        grid->startCorner(c.corner);
        grid->constraint(c.constraint);
        grid->constraintCount(c.count);
        EXPECT_EQ(Cells(), c.cells);
    }
    EXPECT_EQ(items[0]->sizeDelta(), Vector2(100, 50));
}

TEST_F(GridLayoutGroupTest, AlignmentSharesSpareRoomAndInactiveChildrenLeaveNoGap) {
    grid->constraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->constraintCount(3);
    grid->childAlignment(TextAnchor::MiddleCenter);
    Canvas::ForceUpdateCanvases();
    // 3 x 100 + 2 x 10 = 320 of 400 wide, 2 x 50 + 10 = 110 of 300 high.
    EXPECT_EQ(items[0]->anchoredPosition(), Vector2(40 + 50, -95 - 25));

    grid->childAlignment(TextAnchor::UpperLeft);
    items[1]->gameObject()->SetActive(false);
    StepFrames(1);  // the frame's canvas update lays it out again
    // Item 2 moves up into column 1: 50 + 110 = 160. Item 4 is now the fourth active one and opens
    // the second row at -25 - 60 = -85.
    EXPECT_EQ(items[2]->anchoredPosition(), Vector2(160, -25));
    EXPECT_EQ(items[4]->anchoredPosition(), Vector2(50, -85));
}

}  // namespace
