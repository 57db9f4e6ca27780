/*
 * Places the children of a grid in one pass, using two start offsets per axis: one for the full
 * block and one for the last line. Each child's index becomes a column and row, which are mirrored
 * for the start corner and then turned into a position.
 */
#include "ui/layout/CenteredGridLayoutGroup.h"

#include "platform/ui/RectTransform.h"

namespace ui {

using platform::ui::RectTransform;

void CenteredGridLayoutGroup::SetLayoutVertical() {
    const int n = static_cast<int>(RectChildren().size());
    if (n == 0) {
        return;
    }
    const UsedCells used = CellsInUse();
    const bool horizontalFirst = used.horizontalFirst;
    const int line = used.perLine;
    const double fullX = StartOffset(0, BlockSize(used.columns, 0));
    const double fullY = StartOffset(1, BlockSize(used.rows, 1));

    // With 3 per line, 7 children leave 1 in the last line; 6 leave a remainder of 0, which means
    // a full line of 3.
    const int lastCount = n % line == 0 ? line : n % line;
    // The last line gets its own offset only along its direction; across it, the block's offset
    // still applies, or the line would leave its place in the grid.
    const double lastX = horizontalFirst ? StartOffset(0, BlockSize(lastCount, 0)) : fullX;
    const double lastY = horizontalFirst ? fullY : StartOffset(1, BlockSize(lastCount, 1));

    const auto cell = CellSize();
    const auto spacing = Spacing();
    const int corner = static_cast<int>(StartCorner());
    for (int i = 0; i < n; ++i) {
        const bool inLastLine = i >= n - lastCount;
        int column = horizontalFirst ? i % line : i / line;
        int row = horizontalFirst ? i / line : i % line;
        // The last line mirrors within its own cells so that it stays aligned under the
        // full lines.
        const int mirrorColumns = inLastLine && horizontalFirst ? lastCount : used.columns;
        const int mirrorRows = inLastLine && !horizontalFirst ? lastCount : used.rows;
        // Odd corner values mirror the columns, and values 2 and 3 mirror the rows. In a full line
        // of 3, column 0 becomes 2; a lone last child uses a count of 1 and stays at 0, where the
        // full count would push it two cells away.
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
