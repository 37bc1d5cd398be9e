/*
 * Lays children out as equal cells, row by row, and reports the space they need. A fixed count
 * settles one direction and the number of children the other, while a flexible grid takes its
 * columns from the rect's current width. Its height is therefore only right once the width has
 * been set.
 */
#include "platform/ui/GridLayout.h"

#include "platform/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Morvane::Platform {

namespace {

// Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : 0;
}

} // namespace

LayoutSizes GridLayout::CalculateSizes(int axis) const {
    int n = static_cast<int>(LayoutChildren().size());
    int count = std::max(constraintCount, 1);
    int cells = 0;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount)
            cells = count;
        else if (constraint == Constraint::FixedRowCount)
            cells = CeilDiv(n, count);
        else
            cells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    } else {
        if (constraint == Constraint::FixedColumnCount)
            cells = CeilDiv(n, count);
        else if (constraint == Constraint::FixedRowCount)
            cells = count;
        else
            cells = CeilDiv(n, std::max(CellCounts().x, 1));
    }
    // There is one gap fewer than cells: 3 cells of 100 with spacing 10 take 110 * 3 - 10 = 320,
    // plus padding.
    float space =
        padding.Along(axis) + (cellSize[axis] + spacing[axis]) * static_cast<float>(cells) - spacing[axis];
    if (cells == 0) space = padding.Along(axis);
    return {space, space, 0};
}

glm::ivec2 GridLayout::CellCounts() const {
    int n = static_cast<int>(LayoutChildren().size());
    int count = std::max(constraintCount, 1);
    glm::vec2 size = GetObject().Rect().Size();
    int columns = 1;
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        rows = std::max(1, CeilDiv(n, columns));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = std::max(1, CeilDiv(n, rows));
    } else {
        // The last column needs no gap, so one spacing is added before dividing: 320 gives 330 /
        // 110 = 3. The small extra keeps rounding from losing a column that just fits.
        float width = size.x - padding.Along(0) + spacing.x + 0.001f;
        columns = cellSize.x + spacing.x <= 0
                      ? 1
                      : std::max(1, static_cast<int>(std::floor(width / (cellSize.x + spacing.x))));
        rows = std::max(1, CeilDiv(n, columns));
    }
    return {columns, rows};
}

void GridLayout::SetChildren(int axis) {
    std::vector<Object*> children = LayoutChildren();
    if (children.empty()) return;
    int n = static_cast<int>(children.size());
    glm::ivec2 counts = CellCounts();
    int perRow = counts.x;
    // Only cells that children fill count towards the required size: 2 children in 5 columns need
    // the width of 2.
    int shownColumns = std::clamp(counts.x, 1, n);
    int shownRows = std::clamp(counts.y, 1, CeilDiv(n, perRow));
    float required = axis == 0 ? shownColumns * cellSize.x + (shownColumns - 1) * spacing.x
                               : shownRows * cellSize.y + (shownRows - 1) * spacing.y;
    float start = StartOffset(axis, required);
    for (int i = 0; i < n; ++i) {
        int cell = axis == 0 ? i % perRow : i / perRow;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], axis,
                          start + (cellSize[axis] + spacing[axis]) * static_cast<float>(cell),
                          cellSize[axis]);
    }
}

} // namespace Morvane::Platform
