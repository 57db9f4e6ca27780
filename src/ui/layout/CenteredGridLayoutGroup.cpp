#include "ui/layout/CenteredGridLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace ui {
namespace {

int CeilDiv(int n, int d) {
    return n / d + (n % d > 0 ? 1 : 0);
}

}  // namespace

using platform::ui::GridAxis;
using platform::ui::RectTransform;

void CenteredGridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : RectChildren()) {
        child->SetPlacement({0, 1}, {0, 1}, child->AnchoredPosition(), CellSize());
    }
}

void CenteredGridLayoutGroup::SetLayoutVertical() {
    const int n = static_cast<int>(RectChildren().size());
    if (n == 0) {
        return;
    }
    int columns = 1;
    int rows = 1;
    CellCounts(columns, rows);
    const bool horizontalFirst = StartAxis() == GridAxis::Horizontal;
    const int line = std::max(1, horizontalFirst ? columns : rows);
    int usedColumns = 0;
    int usedRows = 0;
    if (horizontalFirst) {
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, CeilDiv(n, line));
    } else {
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDiv(n, line));
    }
    const auto cell = CellSize();
    const auto spacing = Spacing();
    const auto blockSize = [&](int cells, int axis) {
        const double size = axis == 0 ? cell.x : cell.y;
        const double gap = axis == 0 ? spacing.x : spacing.y;
        return cells * size + (cells - 1) * gap;
    };
    const double fullX = StartOffset(0, blockSize(usedColumns, 0));
    const double fullY = StartOffset(1, blockSize(usedRows, 1));

    const int lastCount = n % line == 0 ? line : n % line;
    const double lastX = horizontalFirst ? StartOffset(0, blockSize(lastCount, 0)) : fullX;
    const double lastY = horizontalFirst ? fullY : StartOffset(1, blockSize(lastCount, 1));

    const int corner = static_cast<int>(StartCorner());
    for (int i = 0; i < n; ++i) {
        const bool inLastLine = i >= n - lastCount;
        int column = horizontalFirst ? i % line : i / line;
        int row = horizontalFirst ? i / line : i % line;
        // The last line mirrors within its own cells so that it stays aligned under the
        // full lines.
        const int mirrorColumns = inLastLine && horizontalFirst ? lastCount : usedColumns;
        const int mirrorRows = inLastLine && !horizontalFirst ? lastCount : usedRows;
        if (corner % 2 == 1) {
            column = mirrorColumns - 1 - column;
        }
        if (corner / 2 == 1) {
            row = mirrorRows - 1 - row;
        }
        const double x = (inLastLine ? lastX : fullX) + column * (cell.x + spacing.x);
        const double y = (inLastLine ? lastY : fullY) + row * (cell.y + spacing.y);
        RectTransform& child = *RectChildren()[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, x, cell.x);
        SetChildAlongAxis(child, 1, y, cell.y);
    }
}

}  // namespace ui
