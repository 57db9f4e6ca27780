#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform::ui {
namespace {

int CeilDiv(int n, int d) {
    return n / d + (n % d > 0 ? 1 : 0);
}

int FittingCells(double size, double padding, double cell, double spacing) {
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
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
            break;
    }
    const double padding = Padding().Horizontal();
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

void GridLayoutGroup::SetLayoutVertical() {
    const int n = static_cast<int>(RectChildren().size());
    if (n == 0) {
        return;
    }
    int columns = 1;
    int rows = 1;
    CellCounts(columns, rows);
    const bool horizontalFirst = _startAxis == GridAxis::Horizontal;
    const int perLine = horizontalFirst ? columns : rows;
    int usedColumns = 0;
    int usedRows = 0;
    if (horizontalFirst) {
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    const double blockWidth = usedColumns * _cellSize.x + (usedColumns - 1) * _spacing.x;
    const double blockHeight = usedRows * _cellSize.y + (usedRows - 1) * _spacing.y;
    const double startX = StartOffset(0, blockWidth);
    const double startY = StartOffset(1, blockHeight);
    const int corner = static_cast<int>(_startCorner);
    for (int i = 0; i < n; ++i) {
        int column = horizontalFirst ? i % perLine : i / perLine;
        int row = horizontalFirst ? i / perLine : i % perLine;
        if (corner % 2 == 1) {
            column = usedColumns - 1 - column;
        }
        if (corner / 2 == 1) {
            row = usedRows - 1 - row;
        }
        RectTransform& child = *RectChildren()[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (_cellSize.x + _spacing.x) * column, _cellSize.x);
        SetChildAlongAxis(child, 1, startY + (_cellSize.y + _spacing.y) * row, _cellSize.y);
    }
}

}  // namespace platform::ui
