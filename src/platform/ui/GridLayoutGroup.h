#pragma once
// GridLayoutGroup: places its children in a grid of equal cells.
//
//   auto& grid = content.AddComponent<GridLayoutGroup>();
//   grid.SetCellSize({200, 120});
//   grid.SetSpacing({10, 10});
//   grid.SetConstraint(GridConstraint::FixedColumnCount);
//   grid.SetConstraintCount(3);
//
// Cell counts: a fixed column (row) count c gives c columns (rows) and as many rows
// (columns) as the children need; flexible fits as many cells as the rect's width (height)
// holds, at least one: floor((size - padding + spacing + 0.001) / (cell + spacing)).
// Children fill the grid from StartCorner along StartAxis; the used block (cells x cell size
// plus spacing between) is aligned inside the padding by ChildAlignment. Every child gets
// the cell size.
// Sizes as a layout element: width min/preferred from the constraint (flexible: 1 and
// ceil(sqrt(n)) columns), height from the rows the current width gives; flexible -1.
//
// Rules: main thread only; see LayoutGroup. Derived grids may replace the two passes.

#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { Change(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { Change(_spacing, spacing); }
    GridCorner StartCorner() const { return _startCorner; }
    void SetStartCorner(GridCorner corner) { Change(_startCorner, corner); }
    GridAxis StartAxis() const { return _startAxis; }
    void SetStartAxis(GridAxis axis) { Change(_startAxis, axis); }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { Change(_constraint, constraint); }
    int ConstraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int count) { Change(_constraintCount, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    // Columns and rows the rect offers (before clamping to the child count).
    void CellCounts(int& columns, int& rows) const;
    // The lines the children fill: perLine cells each along StartAxis, in a block of
    // columns x rows cells (each at least 1, at most what the children need).
    struct UsedCells {
        bool horizontalFirst;
        int perLine;
        int columns;
        int rows;
    };
    UsedCells CellsInUse() const;
    // The extent of `cells` cells and the spacing between them on an axis.
    double BlockSize(int cells, int axis) const;

private:
    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace platform::ui
