/*
 * Measures a grid of equal cells and places the children in it, through passes that build on each
 * other. The height measurement counts flexible columns from the rect's current width, so the
 * width must be settled first. The horizontal placement pass only sizes the children; the vertical
 * one sets positions on both axes, since flexible rows depend on the height too. Cell counts are
 * worked out afresh from the children and the rect each time and never stored.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform::ui {
namespace {

// Rounds up for n of 0 or more: 7 children over 3 give 2 + 1 = 3, and 0 give 0. The divisor is
// never 0, because the constraint count and the fitting count are both at least 1.
int CeilDiv(int n, int d) {
    return n / d + (n % d > 0 ? 1 : 0);
}

int FittingCells(double size, double padding, double cell, double spacing) {
    // A step of zero or less would break the division, so INT_MAX stands for no limit and callers
    // must clamp it before multiplying.
    if (cell + spacing <= 0) {
        return INT_MAX;
    }
    return std::max(
        1, static_cast<int>(std::floor((size - padding + spacing + 0.001) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(RectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    switch (_constraint) {
        case GridConstraint::FixedColumnCount:
            minColumns = preferredColumns = _constraintCount;
            break;
        case GridConstraint::FixedRowCount:
            minColumns = preferredColumns = CeilDiv(n, _constraintCount);
            break;
        case GridConstraint::Flexible:
            minColumns = 1;
            // Aims at a roughly square grid: 10 children prefer ceil(3.16) = 4 columns.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
            break;
    }
    const double padding = Padding().Horizontal();
    // Every column brings a spacing, so the surplus one is taken off: 3 columns of 100 with
    // spacing 10 and padding 20 give 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * minColumns - _spacing.x,
                          padding + (_cellSize.x + _spacing.x) * preferredColumns - _spacing.x, -1,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    LayoutGroup::CalculateLayoutInputVertical();
    const int n = static_cast<int>(RectChildren().size());
    int rows = 0;
    switch (_constraint) {
        case GridConstraint::FixedColumnCount:
            rows = CeilDiv(n, _constraintCount);
            break;
        case GridConstraint::FixedRowCount:
            rows = _constraintCount;
            break;
        case GridConstraint::Flexible: {
            const int columns = FittingCells(GetRectTransform().GetRect().width,
                                             Padding().Horizontal(), _cellSize.x, _spacing.x);
            rows = columns == INT_MAX ? (n > 0 ? 1 : 0) : CeilDiv(n, columns);
            break;
        }
    }
    const double space = Padding().Vertical() + (_cellSize.y + _spacing.y) * rows - _spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : RectChildren()) {
        // The anchored position is passed back unchanged, since SetLayoutVertical sets the real
        // one.
        child->SetPlacement({0, 1}, {0, 1}, child->AnchoredPosition(), _cellSize);
    }
}

void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
    const int n = static_cast<int>(RectChildren().size());
    const Rect rect = GetRectTransform().GetRect();
    columns = 1;
    rows = 1;
    switch (_constraint) {
        case GridConstraint::FixedColumnCount:
            columns = _constraintCount;
            if (n > columns) {
                rows = CeilDiv(n, columns);
            }
            break;
        case GridConstraint::FixedRowCount:
            rows = _constraintCount;
            if (n > rows) {
                columns = CeilDiv(n, rows);
            }
            break;
        case GridConstraint::Flexible:
            columns = FittingCells(rect.width, Padding().Horizontal(), _cellSize.x, _spacing.x);
            rows = FittingCells(rect.height, Padding().Vertical(), _cellSize.y, _spacing.y);
            break;
    }
}

GridLayoutGroup::UsedCells GridLayoutGroup::CellsInUse() const {
    const int n = static_cast<int>(RectChildren().size());
    int columns = 1;
    int rows = 1;
    CellCounts(columns, rows);
    UsedCells used{_startAxis == GridAxis::Horizontal, 1, 1, 1};
    // perLine keeps the unclamped count while the block shrinks to the children. With 5 columns
    // fitting and 3 children, perLine is 5 but the block is 3 x 1, so alignment centres three
    // cells and not five.
    used.perLine = std::max(1, used.horizontalFirst ? columns : rows);
    if (used.horizontalFirst) {
        // The inner max keeps the upper bound at 1 or more without children, as std::clamp needs
        // bounds in order.
        used.columns = std::clamp(columns, 1, std::max(1, n));
        used.rows = std::clamp(rows, 1, std::max(1, CeilDiv(n, used.perLine)));
    } else {
        used.rows = std::clamp(rows, 1, std::max(1, n));
        used.columns = std::clamp(columns, 1, std::max(1, CeilDiv(n, used.perLine)));
    }
    return used;
}

double GridLayoutGroup::BlockSize(int cells, int axis) const {
    const double cell = axis == 0 ? _cellSize.x : _cellSize.y;
    const double gap = axis == 0 ? _spacing.x : _spacing.y;
    return cells * cell + (cells - 1) * gap;
}

void GridLayoutGroup::SetLayoutVertical() {
    const int n = static_cast<int>(RectChildren().size());
    if (n == 0) {
        return;
    }
    const UsedCells used = CellsInUse();
    const double startX = StartOffset(0, BlockSize(used.columns, 0));
    const double startY = StartOffset(1, BlockSize(used.rows, 1));
    const int corner = static_cast<int>(_startCorner);
    for (int i = 0; i < n; ++i) {
        int column = used.horizontalFirst ? i % used.perLine : i / used.perLine;
        int row = used.horizontalFirst ? i / used.perLine : i % used.perLine;
        // Odd corner values are the right ones, and values from 2 up the lower ones. Mirroring
        // stays inside the used block: in 3 columns, column 0 becomes 2, so a part-filled last row
        // sits at the right.
        if (corner % 2 == 1) {
            column = used.columns - 1 - column;
        }
        if (corner / 2 == 1) {
            row = used.rows - 1 - row;
        }
        RectTransform& child = *RectChildren()[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (_cellSize.x + _spacing.x) * column, _cellSize.x);
        SetChildAlongAxis(child, 1, startY + (_cellSize.y + _spacing.y) * row, _cellSize.y);
    }
}

}  // namespace platform::ui
