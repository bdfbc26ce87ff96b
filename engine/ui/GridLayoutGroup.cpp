/*
 * Lays out a grid's children and keeps the list of enabled grids. Arrange does the work in one
 * pass: it collects the children, settles the column and row counts, aligns the block in the
 * padded rectangle, then places each child through PlaceAlongAxis. It runs on enabling and from
 * both SetLayout calls; the property setters only store, so a change shows at the next run.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/LiveList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

namespace {

engine::detail::LiveList<GridLayoutGroup>& Enabled() {
    static engine::detail::LiveList<GridLayoutGroup> list;
    return list;
}

int CeilDiv(int a, int b) {
    // Rounds up: 7 children in 3 columns give (7 + 3 - 1) / 3 = 3 rows.
    return b > 0 ? (a + b - 1) / b : 0;
}

// Puts a cell `size` long at `pos` from the top-left corner of the parent along one axis.
// Only what changes is written: every write re-lays the child's own children.
void PlaceAlongAxis(RectTransform* rt, int axis, float pos, float size) {
    // With both anchors on one point, sizeDelta is the size itself, whatever the parent's size.
    const Vector2 topLeft{0.0f, 1.0f};
    if (rt->anchorMin() != topLeft) rt->anchorMin(topLeft);
    if (rt->anchorMax() != topLeft) rt->anchorMax(topLeft);
    Vector2 sd = rt->sizeDelta();
    if (sd[axis] != size) {
        sd[axis] = size;
        rt->sizeDelta(sd);
    }
    Vector2 p = rt->anchoredPosition();
    Vector2 pivot = rt->pivot();
    // Positions refer to the pivot and y grows upwards, hence the negation: pos 20, size 100 and
    // pivot 0.5 give 70 on x and -70 on y.
    float want = axis == 0 ? pos + size * pivot.x : -pos - size * (1.0f - pivot.y);
    if (p[axis] != want) {
        p[axis] = want;
        rt->anchoredPosition(p);
    }
}

}  // namespace

std::vector<GridLayoutGroup*> GridLayoutGroup::EnabledGrids() {
    return Enabled().Items();
}

void GridLayoutGroup::Awake() {
    RectTransform::Ensure(gameObject());
    engine::detail::EnsureUIModule();
}

void GridLayoutGroup::OnEnable() {
    Enabled().Add(this);
    Arrange();
}

void GridLayoutGroup::OnDisable() {
    Enabled().Remove(this);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Both axes are placed here too, so a following SetLayoutVertical finds little or nothing to
    // write.
    Arrange();
}
void GridLayoutGroup::SetLayoutVertical() {
    Arrange();
}

void GridLayoutGroup::Arrange() {
    RectTransform* self = RectTransform::Ensure(gameObject());
    std::vector<RectTransform*> children;
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* c = t->GetChild(i);
        // Inactive children and those without a RectTransform take no cell, so the later ones
        // close up. The child's own flag is tested, not that of its parents.
        if (!c->gameObject()->activeSelf()) continue;
        if (auto* rt = c->GetComponent<RectTransform>()) children.push_back(rt);
    }
    const int n = static_cast<int>(children.size());
    // Past this point n is at least 1, which the clamps below need for their upper bounds.
    if (n == 0) return;

    Rect r = self->rect();
    Vector2 cell = cellSize_, space = spacing_;
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        cellsY = CeilDiv(n, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        cellsX = CeilDiv(n, cellsY);
    } else {
        // n cells have only n - 1 gaps, so one gap is added to the room: 320 wide with cells of
        // 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a cell that
        // fits exactly.
        auto fit = [](float room, float cellLen, float gap) {
            float step = cellLen + gap;
            return step <= 0.0f
                       ? 1
                       : std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / step)));
        };
        cellsX = fit(r.width - static_cast<float>(padding_.horizontal()), cell.x, space.x);
        cellsY = fit(r.height - static_cast<float>(padding_.vertical()), cell.y, space.y);
    }

    int perMainAxis, countX, countY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only the columns in use, so that alignment and corner flips ignore empty ones: 2
        // children with 3 fixed columns give countX 2.
        countX = std::clamp(cellsX, 1, n);
        countY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        countY = std::clamp(cellsY, 1, n);
        countX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
    }

    // Surplus room is shared out by the child alignment (left/centre/right, upper/middle/lower).
    Vector2 required{
        static_cast<float>(countX) * cell.x + static_cast<float>(countX - 1) * space.x,
        static_cast<float>(countY) * cell.y + static_cast<float>(countY - 1) * space.y};
    int align = static_cast<int>(childAlignment_);
    // align % 3 is the column of the anchor and align / 3 its row; times 0.5 they give 0, half or
    // all of the surplus. With 80 to spare, UpperCenter shifts by 40.
    float startX = static_cast<float>(padding_.left) +
                   (r.width - required.x - static_cast<float>(padding_.horizontal())) *
                       static_cast<float>(align % 3) * 0.5f;
    float startY = static_cast<float>(padding_.top) +
                   (r.height - required.y - static_cast<float>(padding_.vertical())) *
                       static_cast<float>(align / 3) * 0.5f;

    int corner = static_cast<int>(startCorner_);
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Odd corners are the right ones, 2 and 3 the lower ones; with 3 columns, x 0 becomes 2.
        if (corner % 2 == 1) x = countX - 1 - x;
        if (corner / 2 == 1) y = countY - 1 - y;
        PlaceAlongAxis(children[i], 0, startX + (cell.x + space.x) * static_cast<float>(x), cell.x);
        PlaceAlongAxis(children[i], 1, startY + (cell.y + space.y) * static_cast<float>(y), cell.y);
    }
}
