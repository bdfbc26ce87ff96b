// GridLayoutGroup: places the active children of its rectangle in a grid of equal cells,
// filled row by row or column by column from a start corner; the column or row count is
// fixed or follows the rectangle's size. Depends on RectTransform.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/runtime/ScriptComponent.h"

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Where a group's content sits in its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class GridLayoutGroup final : public ScriptComponent {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    RectOffset padding() const { return padding_; }
    void padding(RectOffset value) { padding_ = value; }
    Vector2 cellSize() const { return cellSize_; }
    void cellSize(Vector2 value) { cellSize_ = value; }
    Vector2 spacing() const { return spacing_; }
    void spacing(Vector2 value) { spacing_ = value; }
    Corner startCorner() const { return startCorner_; }
    void startCorner(Corner value) { startCorner_ = value; }
    // Horizontal fills a row before the next one; Vertical a column.
    Axis startAxis() const { return startAxis_; }
    void startAxis(Axis value) { startAxis_ = value; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void childAlignment(TextAnchor value) { childAlignment_ = value; }
    Constraint constraint() const { return constraint_; }
    void constraint(Constraint value) { constraint_ = value; }
    // Columns (FixedColumnCount) or rows (FixedRowCount); at least 1.
    int constraintCount() const { return constraintCount_; }
    void constraintCount(int value) { constraintCount_ = value < 1 ? 1 : value; }

    // Places the children now; the engine does it at every canvas update.
    void SetLayoutHorizontal();
    void SetLayoutVertical();

    static std::vector<GridLayoutGroup*> EnabledGrids();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Arrange();

    RectOffset padding_;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};
