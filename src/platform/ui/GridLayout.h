#pragma once

#include "platform/ui/LayoutGroup.h"

#include <glm/vec2.hpp>

namespace Morvane::Platform {

// Cells of one size, filled row by row from the top-left corner.
class GridLayout : public Cloneable<GridLayout, LayoutGroup> {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.f};
    glm::vec2 spacing{0.f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    LayoutSizes CalculateSizes(int axis) const override;
    void SetChildren(int axis) override;
    // Columns and rows the children take in the current rect.
    glm::ivec2 CellCounts() const;
};

} // namespace Morvane::Platform
